/*
 * Runs the game's platform calls against the desktop services, registered in a temporary folder,
 * and checks the log, the files and the quit callback. Further tests cover the same calls with no
 * host registered and the lookup of user folders from the environment.
 */
#include "DesktopServices.hpp"
#include "UserDirectories.hpp"
#include "engine/platform/HostBridge.hpp"
#include "platform/VexJni.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback captures the fixture, so the bridge is cleared in TearDown before the
        // counter it writes to is gone.
        DesktopServices::registerAll(dir.path() + "/content", pictures(), [this] { ++quits; });
    }
    void TearDown() override { eng::HostBridge::clear(); }

    std::string pictures() const { return dir.path() + "/Pictures/Bramblo"; }

    test::TempDir dir;
    int quits = 0;
};

TEST_F(DesktopServicesTest, TheGameReachesTheDesktopServicesByNameAndSignature) {
    test::LogCapture log;
    VexJni::getInstance()->share();
    VexJni::getInstance()->comment();
    EXPECT_TRUE(log.contains({"Share"}));
    EXPECT_TRUE(log.contains({"Rate"}));
    EXPECT_EQ(quits, 0);
    VexJni::getInstance()->ExitAD();
    EXPECT_EQ(quits, 1);

    const std::string picture = VexJni::getInstance()->getCaptureImgPath();
    // Comparing the first pictures().size() characters tests that the path starts with the
    // pictures folder; the file name after it is left open.
    EXPECT_EQ(picture.compare(0, pictures().size(), pictures()), 0) << picture;
    VexJni::getInstance()->FlushCapturePicture(picture.c_str());
    EXPECT_TRUE(log.contains({"FlushCapturePicture isHaved = true"}));
    EXPECT_TRUE(log.contains({"saved at", picture}));
}

TEST_F(DesktopServicesTest, PictureNamesNeverReuseAFile) {
    const std::string first = DesktopServices::newPicturePath(dir.path());
    // The temporary stream creates and closes the file within this statement. The first name must
    // be taken on disk before the second is requested.
    std::ofstream(first) << "taken";
    const std::string second = DesktopServices::newPicturePath(dir.path());
    EXPECT_NE(first, second);
    EXPECT_NE(second.find(".png"), std::string::npos);
}

// With an empty bridge, calls must fall through quietly: a path comes back empty and a flush logs
// that no service was found.
TEST(VexJniWithoutHost, MissingServicesDoNothing) {
    eng::HostBridge::clear();
    test::LogCapture log;
    VexJni::getInstance()->share();
    EXPECT_EQ(VexJni::getInstance()->getCaptureImgPath(), "");
    VexJni::getInstance()->FlushCapturePicture("/tmp/x.png");
    EXPECT_TRUE(log.contains({"FlushCapturePicture isHaved = false, end"}));
}

TEST(UserDirectories, FollowTheXdgSettings) {
    test::TempDir home;
    ::setenv("XDG_DATA_HOME", (home.path() + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.path() + "/config").c_str(), 1);
    ::setenv("HOME", home.path().c_str(), 1);
    EXPECT_EQ(UserDirectories::dataDirectory(), home.path() + "/data/bramblo");
    EXPECT_EQ(UserDirectories::picturesDirectory(), home.path() + "/Pictures/Bramblo");
    // Until this file exists the folder falls back to Pictures under HOME. Afterwards the second
    // call must give the new one, so the answer can't be kept from the first, and $HOME inside the
    // value has to be expanded.
    std::filesystem::create_directories(home.path() + "/config");
    std::ofstream(home.path() + "/config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(UserDirectories::picturesDirectory(), home.path() + "/Bilder/Bramblo");
}

} // namespace
