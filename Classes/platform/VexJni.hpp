#pragma once

#include "vex/Singleton.hpp"

#include <string>

// Calls the host activity's platform services (share, rate, parents' page, leaving the app, the
// photo file name, the gallery, e-mail). Each service is looked up by method name and signature;
// where the host does not offer it, the call does nothing.
class VexJni : public vex::Singleton<VexJni> {
public:
    static constexpr const char* kHostActivityClass = "org/bramblo/game/AppActivity";

    void share();
    void comment();
    void showParentsMail();
    void ExitAD();
    // The file name the host chooses for a saved picture; "" without an answer.
    std::string getCaptureImgPath();
    // Makes the saved picture visible in the device's gallery.
    void FlushCapturePicture(const char* path);
    void shareToEmail(const char* path);
};
