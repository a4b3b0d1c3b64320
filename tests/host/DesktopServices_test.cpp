#include "DesktopServices.hpp"
#include "UserDirectories.hpp"
#include "engine/platform/HostBridge.hpp"
#include "platform/VexJni.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopServices::registerAll(dir.path() + "/content", pictures(), DesktopServices::Openers::LogOnly,
                                     [this] { ++quits; });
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

// A stand-in mail program on the PATH that writes the arguments it was given, one a line.
class MailProgramTest : public DesktopServicesTest {
protected:
    void SetUp() override {
        DesktopServicesTest::SetUp();
        std::filesystem::create_directories(dir.path() + "/bin");
        const std::string program = dir.path() + "/bin/xdg-email";
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " << received() << ".part\n"
                               << "mv " << received() << ".part " << received() << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir.path() + "/bin:" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        DesktopServicesTest::TearDown();
    }
    std::string received() const { return dir.path() + "/received.txt"; }
    // The program's arguments, waiting up to 5 s for it to run; empty when it never ran.
    std::vector<std::string> argumentsReceived(int waitMilliseconds) const {
        for (int waited = 0; !std::filesystem::exists(received()) && waited < waitMilliseconds; waited += 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::vector<std::string> lines;
        std::ifstream file(received());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::string savedPath;
};

TEST_F(MailProgramTest, TheMailComposerGetsThePictureAsOneArgumentAndHeadlessRunsOnlyLogIt) {
    // A name a shell would split and expand; as one argument it arrives as it is.
    const std::string picture = dir.path() + "/my drink; $(touch ran).png";
    std::ofstream(picture) << "png";
    struct Case {
        DesktopServices::Openers openers;
        std::string path;
        bool mailOpens;
        std::string logged;
    };
    const Case cases[] = {
        {DesktopServices::Openers::Start, picture, true, ""},
        {DesktopServices::Openers::LogOnly, picture, false, "E-mail: the picture to send is at " + picture},
        {DesktopServices::Openers::Start, dir.path() + "/never-saved.png", false, "there is no picture"},
        {DesktopServices::Openers::Start, "", false, "there is no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.openers == DesktopServices::Openers::Start ? " (window)" : " (headless)"));
        std::filesystem::remove(received());
        DesktopServices::registerAll(dir.path() + "/content", pictures(), c.openers, [] {});
        test::LogCapture log;
        VexJni::getInstance()->shareToEmail(c.path.c_str());
        const std::vector<std::string> arguments = argumentsReceived(c.mailOpens ? 5000 : 200);
        if (c.mailOpens) {
            EXPECT_EQ(arguments, (std::vector<std::string>{"--subject", "My Bramblo drink", "--attach", picture}));
        } else {
            EXPECT_TRUE(arguments.empty());
            EXPECT_TRUE(log.contains({c.logged})) << c.logged;
        }
    }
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
