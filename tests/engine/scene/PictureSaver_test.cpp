/*
 * Saves pictures through the shared PictureSaver and checks the files, the outcomes told and, in
 * several tests, the exact frame of the telling. The saver is put in its InSlices mode, where the
 * work advances as the director runs frames, so a test can step it with runFrame and count. The
 * fixture's save notes frame and outcome in two vectors. An outcome is due in the asking frame
 * plus the number of slices plus one, and one frame later still when a render texture has to be
 * read back first. Files are decoded before they are compared, so pixels count and compressed
 * bytes do not.
 */
#include "engine/scene/PictureSaver.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Saver = eng::PictureSaver;

// The odd width makes an RGB row 23 * 3 = 69 bytes and an RGB565 row 46, neither a multiple of 4,
// so row padding that is handled wrongly shows as shifted pixels.
constexpr int kWidth = 23;
// Two slices and a few rows over, so that slices end inside the picture.
constexpr int kHeight = 2 * Saver::kRowsPerSlice + 5;

// Pixels that neither filter nor compress away, with varied alpha.
eng::Image* patterned(int width, int height, eng::Image::Format format) {
    const int channels = format == eng::Image::Format::RGBA8 ? 4 : 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Neighbouring bytes jump about: 0, 138, 25, 163. The second term adds 31 more after each
        // run of 97 bytes, so byte 97 is 114 and not 83. Values end at 250, so no RGBA pixel is
        // fully opaque.
        pixels[i] = static_cast<std::uint8_t>((i * 7919 + i / 97 * 31) % 251);
    }
    return eng::Image::createWithPixels(std::move(pixels), width, height, format, false);
}

std::vector<std::uint8_t> decodedFile(const std::string& path) {
    const eng::Image* image = eng::Image::createWithFile(path);
    // An unreadable file gives an empty vector, so two results that are equal prove something only
    // when one is known not to be empty.
    return image ? image->getData() : std::vector<std::uint8_t>{};
}

// Pictures saved in slices, frame by frame, on a clean director; drawn ones in a GL context.
class PictureSaverTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        test::HeadlessGLTest::SetUp();
        eng::Director::getInstance()->reset();
        // In this mode the slices are done in the frames that the test runs itself, which makes
        // the frame counts below exact.
        saver()->setMode(Saver::Mode::InSlices);
    }
    void TearDown() override {
        // Waiting callbacks hold this fixture's address, so they are dropped before it is
        // destroyed. The mode is put back because the saver is shared with whatever runs next.
        saver()->forgetAll();
        saver()->setMode(Saver::Mode::Worker);
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::drain();
    }
    static Saver* saver() { return Saver::getInstance(); }
    static unsigned int frame() { return eng::Director::getInstance()->getTotalFrames(); }
    static void runFrame() { eng::Director::getInstance()->mainLoop(1.0f / 60.0f); }

    // Saves and notes the frame that hears the outcome.
    void save(eng::Image* image, const std::string& path, bool withAlpha = true) {
        // The callback runs after this method has returned and reaches the vectors through this.
        // Each telling adds one entry to both; the tests that check a vector's whole content in
        // several cases clear it at the start of a case.
        saver()->save(image, path, withAlpha, eng::Image::PngCompression::Small, [this](bool saved) {
            toldInFrame.push_back(frame());
            outcomes.push_back(saved);
        });
    }
    // Frames run until the saver is idle; false if it never is.
    bool runUntilTold() {
        // The cap turns a saver that never finishes into a failed assertion instead of an endless
        // loop.
        for (int frames = 0; frames < 1000 && saver()->busy(); ++frames) {
            runFrame();
        }
        return !saver()->busy();
    }

    test::TempDir dir;
    std::vector<unsigned int> toldInFrame;
    std::vector<bool> outcomes;
};

TEST_F(PictureSaverTest, APictureSavedInSlicesIsThePictureSavedAtOnce) {
    using Format = eng::Image::Format;
    const struct {
        const char* name;
        Format format;
        bool withAlpha;
    } cases[] = {{"RGBA", Format::RGBA8, true},
                 {"RGBA without alpha", Format::RGBA8, false},
                 {"RGB", Format::RGB8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Image* image = patterned(kWidth, kHeight, c.format);
        // The cases share both paths, so the second and third also write over files that already
        // exist.
        const std::string atOnce = dir.path() + "/at-once.png";
        const std::string inSlices = dir.path() + "/in-slices.png";
        ASSERT_TRUE(image->saveToFile(atOnce, c.withAlpha));
        save(image, inSlices, c.withAlpha);
        ASSERT_TRUE(runUntilTold());
        EXPECT_TRUE(outcomes.back());
        const std::vector<std::uint8_t> expected = decodedFile(atOnce);
        // Without this check two unreadable files would both decode to nothing and compare as
        // equal.
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(decodedFile(inSlices) == expected);
    }
}

TEST_F(PictureSaverTest, TheOutcomeComesTheFrameAfterTheLastSliceAndTheFileOnlyThen) {
    const struct {
        const char* name;
        int height;
        bool givenByAFrameCallback;
    } cases[] = {
        {"one row", 1, false},
        {"exactly one slice", Saver::kRowsPerSlice, false},
        {"one row over a slice", Saver::kRowsPerSlice + 1, false},
        {"three slices", kHeight, false},
        {"asked from inside a frame's update", kHeight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toldInFrame.clear();
        const std::string path = dir.path() + "/" + c.name + ".png";
        // The reference keeps the picture alive through the frames run below, since its pixels are
        // compared after the save is over.
        const eng::RefPtr<eng::Image> image(patterned(kWidth, c.height, eng::Image::Format::RGBA8));
        runFrame();
        const unsigned int asked = frame();
        if (c.givenByAFrameCallback) {
            // The lambda takes image and path by reference, which holds because the runFrame below
            // calls it while both are in scope. asked was read before that frame, and the outcome
            // is still expected at the same distance from it.
            eng::Director::getInstance()->getScheduler()->schedule([&](float) { save(image.get(), path); },
                                                                   this, 0.0f, 0, 0.0f, false, "ask");
            runFrame();
        } else {
            save(image.get(), path);
        }
        // Division rounded up: one row or exactly one slice gives 1, one row more gives 2, kHeight
        // gives 3. The outcome is then due 2, 3 or 4 frames after asked.
        const int slices = (c.height + Saver::kRowsPerSlice - 1) / Saver::kRowsPerSlice;
        while (toldInFrame.empty() && frame() < asked + 100) {
            // Until the outcome is told nothing may stand at the final path, so whoever looks
            // there cannot pick up a half-written picture.
            EXPECT_FALSE(fs::exists(path)) << "frame " << frame() - asked;
            runFrame();
        }
        ASSERT_EQ(toldInFrame.size(), 1u);
        EXPECT_EQ(toldInFrame[0], asked + slices + 1);
        EXPECT_EQ(decodedFile(path), image->getData());
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
}

TEST_F(PictureSaverTest, PicturesAreToldInTheOrderGivenEachStartingAfterTheLastIsTold) {
    const int slices = (kHeight + Saver::kRowsPerSlice - 1) / Saver::kRowsPerSlice;
    const unsigned int asked = frame();
    save(patterned(kWidth, kHeight, eng::Image::Format::RGBA8), dir.path() + "/first.png");
    save(patterned(kWidth, kHeight, eng::Image::Format::RGB8), dir.path() + "/second.png");
    ASSERT_TRUE(runUntilTold());
    // Three slices and the telling take four frames a picture, so the outcomes fall in asked + 4
    // and asked + 8. A second picture started while the first was under way would be told sooner.
    EXPECT_EQ(toldInFrame, (std::vector<unsigned int>{asked + slices + 1, asked + 2 * (slices + 1)}));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
}

TEST_F(PictureSaverTest, AFailedWriteIsToldAsAFailureAndLeavesNoFile) {
    const std::string inTheWay = dir.path() + "/a-folder.png";
    fs::create_directory(inTheWay);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {{"the folder is gone", dir.path() + "/gone/picture.png"},
                 {"a folder holds the name", inTheWay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        test::LogCapture log;
        save(patterned(kWidth, kHeight, eng::Image::Format::RGBA8), c.path);
        ASSERT_TRUE(runUntilTold());
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_TRUE(log.contains({"PictureSaver: cannot write", c.path}));
        // Asks for a regular file and not for mere existence, because in the second case the
        // folder of that name is still there.
        EXPECT_FALSE(fs::is_regular_file(c.path));
        EXPECT_FALSE(fs::exists(c.path + ".tmp"));
    }
}

// finishAll is what a caller uses to hear now; forgetAll what a new game uses to hear nothing.
TEST_F(PictureSaverTest, FinishingOrForgettingHalfWayWritesTheWholePicture) {
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "finishAll" : "forgetAll");
        outcomes.clear();
        const std::string path = dir.path() + (told ? "/finished.png" : "/forgotten.png");
        const eng::RefPtr<eng::Image> image(patterned(kWidth, kHeight, eng::Image::Format::RGBA8));
        save(image.get(), path);
        // Two frames leave the picture unfinished, as its three slices would be told only in the
        // fourth.
        runFrame();
        runFrame();
        told ? saver()->finishAll() : saver()->forgetAll();
        EXPECT_FALSE(saver()->busy());
        // forgetAll silences the callback but does not abandon the picture: the file compared
        // below has to be complete in both cases.
        EXPECT_EQ(outcomes, told ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(decodedFile(path), image->getData());
        runFrame();
        EXPECT_EQ(outcomes.size(), told ? 1u : 0u) << "told again later";
    }
}

// The share pop-up's way: a 16-bit texture drawn in one frame, read back in the next.
TEST_F(PictureSaverTest, ADrawnPictureIsReadBackAFrameLaterAndWrittenAsDrawn) {
    const int slices = (kHeight + Saver::kRowsPerSlice - 1) / Saver::kRowsPerSlice;
    const struct {
        const char* name;
        bool topRowFirst;
        bool finishedAtOnce;
    } cases[] = {{"top row first", true, false},
                 {"bottom row first", false, false},
                 {"finished in the frame that asks", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toldInFrame.clear();
        const std::string path = dir.path() + "/" + c.name + ".png";
        eng::RenderTexture* picture =
            eng::RenderTexture::create(kWidth, kHeight, eng::Texture2D::PixelFormat::RGB565);
        ASSERT_NE(picture, nullptr);
        eng::Sprite* drawing = eng::Sprite::createWithTexture(
            eng::Texture2D::createWithImage(patterned(kWidth, kHeight, eng::Image::Format::RGB8)));
        drawing->setAnchorPoint({0, 0});
        picture->drawNode(drawing);
        const unsigned int asked = frame();
        saver()->saveRendered(picture, c.topRowFirst, path, true, eng::Image::PngCompression::Small,
                              [this](bool saved) {
                                  toldInFrame.push_back(frame());
                                  outcomes.push_back(saved);
                              });
        // The expected pixels come from the target and not from the pattern, because RGB565 keeps
        // just 5, 6 and 5 bits of a colour. Nothing is drawn between the request and this read, so
        // both see the same picture.
        const eng::RefPtr<eng::Image> drawn(picture->newImage(c.topRowFirst));
        if (c.finishedAtOnce) {
            saver()->finishAll();
            // finishAll waits for no further frame: the read-back, the slices and the telling all
            // happen in the frame that asks.
            EXPECT_EQ(toldInFrame, std::vector<unsigned int>{asked});
        } else {
            ASSERT_TRUE(runUntilTold());
            // The read-back takes a frame of its own before the three slices, so the outcome comes
            // in asked + 5 instead of asked + 4.
            EXPECT_EQ(toldInFrame, std::vector<unsigned int>{asked + slices + 2});
        }
        EXPECT_TRUE(outcomes.back());
        EXPECT_TRUE(decodedFile(path) == drawn->getData());
    }
}

} // namespace
