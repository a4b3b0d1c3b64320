#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Image.hpp"

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace eng {

// Writes pictures as PNG files without holding up the frame: the encoding and the file write run
// on a worker thread and each outcome comes back on the main thread in a later frame. Where there
// are no threads (the web build) it writes at once, in the caller's frame.
class PictureSaver {
public:
    enum class Mode { Worker, AtOnce };
    // Runs on the main thread with the outcome; a failure is logged before.
    using Done = std::function<void(bool saved)>;

    static PictureSaver* getInstance();

    void setMode(Mode mode) { _mode = mode; }
    Mode getMode() const { return _mode; }

    // Writes the image (held until written) at the full path; the folder must exist.
    void save(Image* image, const std::string& fullPath, bool withAlpha, Image::PngCompression compression,
              Done done);
    // True while a picture given is not written or its outcome not yet told.
    bool busy() const { return !_jobs.empty(); }
    // Waits for every picture given and tells each outcome now.
    void finishAll();
    // Waits for every picture given and tells no one: for starting the game again.
    void forgetAll();

private:
    struct Job {
        RefPtr<Image> image;
        std::string fullPath;
        // Empty once written, else what failed.
        std::future<std::string> problem;
        Done done;
    };

    PictureSaver() = default;
    static std::string write(const Image* image, const std::string& fullPath, bool withAlpha,
                             Image::PngCompression compression);
    static void tell(Job& job, const std::string& problem);
    void deliverFinished();

    Mode _mode = Mode::Worker;
    std::vector<Job> _jobs;
};

} // namespace eng
