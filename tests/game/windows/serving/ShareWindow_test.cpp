/*
 * Opens the share pop-up over the photo step, a cooking step or a bare menu, and checks the
 * composed picture, the saved file, the messages, the sounds and the ways of closing. The desktop
 * host's services write into a temporary folder, so a tap runs the whole path from the composed
 * texture through PictureSaver to a file the tests read back. The helper tap() waits for the
 * writing to finish; the ShareSavingLater tests tap through the driver instead, to see the frames
 * in between. Tests replace single host methods after SetUp, and TearDown clears them all.
 */
#include "AppDelegate.hpp"
#include "DesktopServices.hpp"
#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "WindowType.hpp"
#include "data/MessageTbl.hpp"
#include "data/Player.hpp"
#include "engine/events/NotificationCenter.hpp"
#include "engine/platform/HostBridge.hpp"
#include "engine/scene/PictureSaver.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/Text.hpp"
#include "platform/VexJni.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/Pictures.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/serving/PhotoWindow.hpp"
#include "windows/serving/ShareWindow.hpp"

#include "ServedPlay.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPhotoButtons[] = {"Button_Return", "Button_Next", "Button_Eat", "Button_Camera"};
constexpr int kPhotoScene = 14;
// RGB565 keeps 5 or 6 bits a channel.
constexpr int k565Tolerance = 9;

// The photo step as a child reaches it, with the desktop host's services on a fresh pictures
// folder (headless: no program is started).
class ShareWindowTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // As the first scene does.
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SHARE);
        // The outcome of a save appears in a message box, so its images are needed too.
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MESSAGE_BOX);
        registerHost(pictures());
        // The callback holds this fixture's address, so TearDown has to remove it before the
        // fixture goes away.
        eng::NotificationCenter::getInstance()->addObserver(this, ShareWindow::kCloseMessage,
                                                            [this](eng::Ref*) { ++closeNotices; });
    }
    void TearDown() override {
        // Removed first, so that closing the windows during teardown cannot count any more
        // notices.
        eng::NotificationCenter::getInstance()->removeObserver(this, ShareWindow::kCloseMessage);
        test::GameFixture::TearDown();
        play.reset();
        // Handlers registered by a test may refer to its local counters, so none may stay for the
        // next test.
        eng::HostBridge::clear();
        // The resolution is shared by the whole program and ShareScreens changes it, so the next
        // test gets the 640 by 960 design back.
        AppDelegate::fitDesignResolution(640, 960);
    }

    // A later call takes the place of the earlier registration, which lets a test switch to
    // another folder. With LogOnly an e-mail leaves a line in the log, and the tests look for that
    // line.
    void registerHost(const std::string& folder) {
        DesktopServices::registerAll(dir.path() + "/content", folder, DesktopServices::Openers::LogOnly,
                                     [] {});
    }
    // Kept out of SetUp because some tests first change the screen size or the host, and others
    // never visit the photo step.
    void enterPhotoStep() {
        play = std::make_unique<test::ServedPlay>();
        Player::getInstance()->setSuckerFileName("UI/Sucker/ui_item_xiguan_4.png");
        SceneManager::getInstance()->showScene(kPhotoScene);
        driver.step();
        photo = dynamic_cast<PhotoWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_PHOTO));
        ASSERT_NE(photo, nullptr);
    }
    // Taps the camera and waits for the flash to end and the pop-up to open.
    void openFromCamera() {
        driver.tapNode(photoWidget("Button_Camera"));
        // 60 frames are a full second, while the flash and the pause after it take about 0.4 s.
        ASSERT_TRUE(driver.runUntil([this] { return share() != nullptr; }, 60));
    }
    // Looks the pop-up up anew at each call and gives null once it has closed, so tests can wait
    // on it. A test that needs a closed pop-up has to hold its own reference.
    static ShareWindow* share() {
        return dynamic_cast<ShareWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SHARE));
    }
    eng::ui::Widget* photoWidget(const std::string& name) const { return test::widgetIn(photo, name); }
    // Taps, then waits for a picture being written and takes its outcome.
    void tap(const std::string& name) {
        driver.tapNode(test::widgetIn(share(), name));
        eng::PictureSaver::getInstance()->finishAll();
    }
    // The text of the message box on the screen, "" without one.
    static std::string message() {
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren()) {
            auto* box = dynamic_cast<MessageBoxWindow*>(child);
            // An inactive box may still be a child of the scene while it leaves; it does not count
            // as a message.
            if (box && box->isBtnActive()) {
                auto* text = dynamic_cast<eng::ui::Text*>(test::widgetIn(box, "Label_Text"));
                // A box without its label gives "?", which differs from the "" for no box at all,
                // so a test that expects silence still fails.
                return text ? text->getString() : "?";
            }
        }
        return "";
    }
    // Waits for the box to settle, then taps its OK as a child would.
    void dismissMessage() {
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* box = dynamic_cast<MessageBoxWindow*>(child); box && box->isBtnActive()) {
                // 20 frames on either side of the tap let the box finish arriving before it and
                // leaving after it.
                driver.step(20);
                driver.tapNode(test::widgetIn(box, "Button_Ok"));
                driver.step(20);
                // Returns at once, because the tap may have changed the list of children this loop
                // runs over. Without an active box the method does nothing, so it can follow a tap
                // that shows no message.
                return;
            }
        }
    }
    // Taps each button and checks the message it brings up, then closes the message.
    void tapEach(std::initializer_list<const char*> buttons, int expectedMessage) {
        for (const char* button : buttons) {
            tap(button);
            EXPECT_EQ(message(), text(expectedMessage)) << button;
            // Without this the next round could read the old box and pass on its text.
            dismissMessage();
        }
    }
    // Messages are compared through the table by their number, so a change of wording breaks no
    // test.
    static std::string text(int id) { return MessageTbl::getInstance()->getStringByID(id); }
    std::string pictures() const { return dir.path() + "/Pictures/Bramblo"; }
    std::vector<std::string> savedFiles() const {
        std::vector<std::string> files;
        // A folder that was never created counts as no files; iterating over it would throw.
        if (fs::is_directory(pictures())) {
            for (const auto& entry : fs::directory_iterator(pictures())) {
                files.push_back(entry.path().string());
            }
        }
        // The file system lists entries in no fixed order, so they are sorted to make the indexes
        // below dependable.
        std::sort(files.begin(), files.end());
        return files;
    }

    // Each test has its own folder, which is why the tests can expect an exact number of files.
    test::TempDir dir;
    std::unique_ptr<test::ServedPlay> play;
    PhotoWindow* photo = nullptr;
    int closeNotices = 0;
};

// The composed picture as the saved file must show it: the share texture holds it upside down.
eng::Image* upright(ShareWindow* window) {
    // The photo step's own picture is read with true instead, and the two then have their rows in
    // the same order. The caller owns the new image; the tests put it straight into a RefPtr.
    return window->getShareTexture()->newImage(/* flipped = */ false);
}

// A point of a picture counted from its top-left corner, the way the saved file stores it.
eng::Color4B topLeftPixel(const eng::Image* picture, int x, int y) {
    return picture->getPixel(x, y);
}

// How often the gallery was told of a saved picture.
int galleryCalls(const test::LogCapture& log) {
    int calls = 0;
    for (const std::string& line : log.lines()) {
        // The whole line has to match, so each counted line stands for one successful notice.
        calls += line == "FlushCapturePicture isHaved = true" ? 1 : 0;
    }
    return calls;
}

std::string bytesOf(const std::string& path) {
    // Binary mode keeps line-end bytes unchanged on Windows. A file that cannot be opened gives an
    // empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool nearRgb(const eng::Color4B& a, const eng::Color4B& b, int tolerance) {
    // Both alphas are set to 255, so only the colours decide: (10, 20, 30, 0) and (10, 20, 30,
    // 255) count as equal.
    return test::nearColor({a.r, a.g, a.b, 255}, {b.r, b.g, b.b, 255}, tolerance);
}

// The mean difference of the RGB channels between a patch of `picture` at `origin` (from the
// top left) and all of `patch`, read upright or turned upside down.
double meanDifference(const eng::Image* picture, const eng::Vec2& origin, const eng::Image* patch,
                      bool turned) {
    double total = 0;
    int count = 0;
    for (int y = 0; y < patch->getHeight(); ++y) {
        for (int x = 0; x < patch->getWidth(); ++x) {
            // Turned, the rows are taken from the other end: in a patch 100 high, row 0 is
            // compared with row 99. The columns stay as they are.
            const eng::Color4B expected = patch->getPixel(x, turned ? patch->getHeight() - 1 - y : y);
            if (expected.a < 255) {
                continue; // the logo's rounded edge lets the picture through
            }
            const eng::Color4B seen =
                picture->getPixel(static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y);
            total +=
                std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b);
            // Three channels a pixel, so one pixel that is off by 3, 6 and 9 gives 18 / 3 = 6.
            count += 3;
        }
    }
    // With no opaque pixel there is nothing to compare. The huge value then makes the check for an
    // upright logo fail instead of passing on nothing.
    return count ? total / count : 1e9;
}

struct Screen {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must
    // differ from case to case.
    const char* name;
    int width, height;
};

// GoogleTest finds this through the argument's namespace, so it has to stand beside Screen.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class ShareScreens : public ShareWindowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ShareScreens, TheSavedPictureIsTheStepWithTheLogoUprightAtTheWindowsSize) {
    // Sets the design size the next line reads, and comes before the photo step is built, so that
    // the step is laid out for this screen.
    AppDelegate::fitDesignResolution(GetParam().width, GetParam().height);
    view->setDesignResolutionSize(designWidth, designHeight, eng::ResolutionPolicy::SHOW_ALL);
    enterPhotoStep();
    openFromCamera();
    ShareWindow* window = share();
    tap("Button_photos");
    EXPECT_EQ(message(), text(ShareWindow::kSavedMessage));
    // Has to be fatal, because the next line takes the first entry.
    ASSERT_EQ(savedFiles().size(), 1u);
    EXPECT_EQ(savedFiles()[0], window->getCapturePath());

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    eng::RefPtr<eng::Image> saved(eng::Image::createWithFile(window->getCapturePath()));
    ASSERT_NE(saved.get(), nullptr);
    ASSERT_EQ(saved->getWidth(), width);
    ASSERT_EQ(saved->getHeight(), height);
    eng::RefPtr<eng::Image> composed(upright(window));
    int opaque = 0;
    int matching = 0;
    // Every seventh pixel in both directions is enough to find a shift, a flip or a wrong scale,
    // and keeps the largest screen quick.
    for (int y = 0; y < height; y += 7) {
        for (int x = 0; x < width; x += 7) {
            opaque += topLeftPixel(saved.get(), x, y).a == 255 ? 1 : 0;
            matching +=
                nearRgb(topLeftPixel(saved.get(), x, y), topLeftPixel(composed.get(), x, y), k565Tolerance);
        }
    }
    // The division rounds up, as the loops also visit the last partial step: 640 by 960 gives 92 *
    // 138 = 12696 samples.
    const int samples = ((width + 6) / 7) * ((height + 6) / 7);
    EXPECT_EQ(opaque, samples);
    EXPECT_EQ(matching, samples) << "the file differs from the panel's picture";

    // The logo reads upright at its place: (150, 400) from the middle, scaled like the screen.
    auto* logo = eng::ui::ImageView::create("logo.png", eng::ui::Widget::TextureResType::PLIST);
    const eng::Size logoSize = logo->getContentSize();
    // Half its own size from the corner, so the logo exactly fills the small picture it is
    // rendered into.
    logo->setPosition(logoSize.width / 2, logoSize.height / 2);
    eng::RefPtr<eng::Image> logoAlone(
        test::renderNode(logo, static_cast<int>(logoSize.width), static_cast<int>(logoSize.height)));
    // Counted from the top left like the saved file. On the 640 by 960 screen the logo's middle
    // lies at (320 + 150, 480 + 400) = (470, 880), near the bottom edge.
    const eng::Rect logoBox(visible.width / 2 + ShareWindow::kLogoX * screenScaleW - logoSize.width / 2,
                            visible.height / 2 + ShareWindow::kLogoY * screenScaleH - logoSize.height / 2,
                            logoSize.width, logoSize.height);
    EXPECT_LT(meanDifference(saved.get(), logoBox.origin, logoAlone.get(), false), 12.0);
    // The second half of the proof: a blurred or nearly even patch could match both ways, so the
    // turned logo also has to match badly.
    EXPECT_GT(meanDifference(saved.get(), logoBox.origin, logoAlone.get(), true), 30.0)
        << "the logo is upside down";

    // Where the step's buttons are, the picture shows what lies under them.
    eng::RefPtr<eng::RenderTexture> stepPicture(photo->getPictureRender());
    eng::RefPtr<eng::Image> withoutButtons(stepPicture->newImage(true));
    // Shows what each spot would look like with its button, so the loop can tell a missing button
    // from one that is present.
    eng::RefPtr<eng::Image> withButtons(test::renderNode(photo->getMLayout(), width, height));
    for (const char* name : kPhotoButtons) {
        const eng::Vec2 centre = photoWidget(name)->convertToWorldSpaceAR({0, 0});
        const int x = static_cast<int>(centre.x);
        // World heights count from the bottom and picture rows from the top. On a screen 960 high,
        // a button at height 112 lies in row 960 - 1 - 112 = 847.
        const int y = height - 1 - static_cast<int>(centre.y);
        // On the design screen Eat, at (440, 112), falls into this box, where the logo covers it
        // and neither comparison would mean anything.
        if (logoBox.containsPoint({static_cast<float>(x), static_cast<float>(y)})) {
            continue; // under the logo either way
        }
        EXPECT_TRUE(
            nearRgb(topLeftPixel(saved.get(), x, y), topLeftPixel(withoutButtons.get(), x, y), k565Tolerance))
            << name;
        EXPECT_FALSE(nearRgb(topLeftPixel(saved.get(), x, y), topLeftPixel(withButtons.get(), x, y), 8))
            << name << " shows in the picture";
    }

    eng::Node* shown = window->getPhotoPanel()->getChildByTag(ShareWindow::kShownPictureTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getBoundingBox().size, window->getPhotoPanel()->getContentSize());
}

// The three shapes differ in width to height: 0.67 for the design, 0.75 for a wider screen and
// 0.49 for a taller one. The last argument turns each name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Screens, ShareScreens,
                         ::testing::Values(Screen{"Design", 640, 960}, Screen{"Widened", 768, 1024},
                                           Screen{"Heightened", 1440, 2960}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShareWindowTest, OpeningAgainComposesAnewWithWhatChangedOnScreen) {
    enterPhotoStep();
    openFromCamera();
    // Read out before the pop-up closes, as the texture belongs to it.
    eng::RefPtr<eng::Image> first(upright(share()));
    tap("Button_close");
    // The shrink takes about 30 frames, so 40 leave some room. The camera is tapped again only
    // once the old pop-up is gone, or openFromCamera() would find that one.
    ASSERT_TRUE(driver.runUntil([] { return share() == nullptr; }, 40));
    eng::Node* cup = photoWidget("Image_Glass");
    // Hiding a node of the step is a change only a newly composed picture can show; a kept one
    // would still have the cup.
    cup->setVisible(false);
    openFromCamera();
    eng::RefPtr<eng::Image> second(upright(share()));
    const eng::Vec2 centre = cup->convertToWorldSpaceAR({0, 0});
    const int x = static_cast<int>(centre.x);
    const int y = second->getHeight() - 1 - static_cast<int>(centre.y);
    EXPECT_FALSE(test::nearColor(first->getPixel(x, y), second->getPixel(x, y), 8)) << "the cup still shows";
}

// Taps on the pop-up's buttons, each followed by what the child sees.
struct TapCase {
    const char* name;
    // Needs as many entries as the list of messages, since both are read with the same index.
    std::vector<const char*> buttons;
    std::vector<int> messages; // per tap: the message shown, 0 for none
    // Whether the log must say that the saved file was handed to the e-mail program.
    bool handedOver;
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class ShareTaps : public ShareWindowTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ShareTaps, OnePictureIsSavedPerOpening) {
    enterPhotoStep();
    openFromCamera();
    test::LogCapture log;
    for (std::size_t i = 0; i < GetParam().buttons.size(); ++i) {
        tap(GetParam().buttons[i]);
        const int expected = GetParam().messages[i];
        // Number 0 stands for no box at all, which message() reports as "".
        EXPECT_EQ(message(), expected ? text(expected) : "") << "tap " << i + 1;
        dismissMessage();
    }
    ASSERT_EQ(savedFiles().size(), 1u);
    EXPECT_EQ(share()->getCapturePath(), savedFiles()[0]);
    EXPECT_TRUE(share()->isSaved());
    // Both cases tap twice, yet there is one file and one notice to the gallery: the second tap
    // uses the picture already saved.
    EXPECT_EQ(galleryCalls(log), 1);
    EXPECT_EQ(log.contains({"E-mail: the picture to send is at " + savedFiles()[0]}), GetParam().handedOver);
}

// In EmailThenPhotos the first tap saves and hands the file over without a message, and the second
// only reports it as saved. PhotosTwice reports it both times and must leave no e-mail line.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ShareTaps,
    ::testing::Values(TapCase{"PhotosTwice", {"Button_photos", "Button_photos"}, {2, 2}, false},
                      TapCase{"EmailThenPhotos", {"Button_email", "Button_photos"}, {0, 2}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShareWindowTest, InACookingStepThePictureHoldsTheStepAndNotTheOverlay) {
    SceneManager::getInstance()->showScene(4);
    driver.step(2);
    WindowsManager* windows = WindowsManager::getInstance();
    // Makes sure the menu overlay is really open, as the test would prove nothing without it.
    ASSERT_NE(windows->findWindow(EWINDOW_TYPE_MENU), nullptr);
    WindowBase* step = windows->findWindow(EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL);
    ASSERT_NE(step, nullptr);
    // Opened directly, since this step is reached without the photo step's camera.
    windows->showWindow(EWINDOW_TYPE_SHARE);
    eng::RefPtr<eng::Image> composed(upright(share()));
    // Asks the step for its picture by itself. The composed one has to equal it, which shows that
    // the step was chosen and not the menu.
    eng::RefPtr<eng::RenderTexture> stepPicture(step->getPictureRender());
    eng::RefPtr<eng::Image> expected(stepPicture->newImage(true));
    // Below the logo's band the picture is the step's own, overlay or not.
    int differing = 0;
    // The logo starts at row 818 on this screen, so stopping before row 780 keeps clear of it. The
    // loops visit 156 * 128 = 19968 points, and not one may differ.
    for (int y = 0; y < 780; y += 5) {
        for (int x = 0; x < 640; x += 5) {
            differing += test::nearColor(composed->getPixel(x, y), expected->getPixel(x, y), 8) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(ShareWindowTest, WithNoWindowOfferingAPictureOnlyTheLogoShows) {
    WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_MENU);
    WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_SHARE);
    eng::RefPtr<eng::Image> composed(upright(share()));
    int painted = 0;
    for (int y = 0; y < composed->getHeight(); y += 4) {
        for (int x = 0; x < composed->getWidth(); x += 4) {
            // The logo's box around its middle at (470, 880), 160 to either side and 62 up and
            // down.
            const bool inLogo = x >= 310 && x <= 630 && y >= 818 && y <= 942;
            const bool clear = composed->getPixel(x, y).a == 0;
            EXPECT_TRUE(inLogo || clear) << x << ", " << y;
            painted += clear ? 0 : 1;
        }
    }
    // The grid has 80 * 31 = 2480 points inside the box. Asking for more than 1500 proves that the
    // logo was drawn, with room for its clear edges.
    EXPECT_GT(painted, 1500);
}

TEST_F(ShareWindowTest, TheBackKeyClosesAtOnceQuietlyAndOnlyOnce) {
    enterPhotoStep();
    openFromCamera();
    // Keeps the closed pop-up alive so that a late key can still be sent to it below.
    eng::RefPtr<ShareWindow> first(share());
    driver.pressBack();
    driver.step();
    // One frame is enough, where the close button takes a shrink of about 30.
    EXPECT_EQ(share(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    // The back key posts no close message, and so the photo step does not start its wobble again
    // either.
    EXPECT_EQ(closeNotices, 0);
    EXPECT_EQ(photo->getCameraButton()->getNumberOfRunningActions(), 0u) << "the wobble restarted";
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kPhotoScene);
    EXPECT_TRUE(photo->isBtnActive());
    openFromCamera();
    // The first pop-up is already closed. If its handler acted again, it would take the new pop-up
    // away, as the manager finds both by the same type.
    first->onKeyReleased(eng::KeyCode::Back, nullptr);
    EXPECT_NE(share(), nullptr) << "the closed pop-up's back key closed the new one";
}

TEST_F(ShareWindowTest, CloseShrinksWithABackInEaseThenLeavesAndTheWobbleRestartsOnce) {
    enterPhotoStep();
    openFromCamera();
    eng::RefPtr<ShareWindow> window(share());
    tap("Button_close");
    EXPECT_TRUE(window->isClosing());
    // Three more attempts follow while the pop-up shrinks: the callback itself, another tap and
    // the back key. None of them may start the closing over or cut it short.
    window->btnShareCloseCallBack();
    tap("Button_close");
    driver.pressBack();
    // 2 frames of the shrink have passed; a back-in ease first grows a little, then shrinks.
    int frames = 2;
    float largest = 0.0f;
    float last = 1.0f;
    while (share() && frames < 60) {
        // Read before the frame is run, so after the loop this holds the scale from the last frame
        // in which the pop-up was still there.
        last = window->getScale();
        largest = std::max(largest, last);
        driver.step();
        ++frames;
    }
    // A back-in ease with the usual overshoot first runs about a tenth the wrong way. From 1 down
    // to 0.2 that gives a peak near 1 + 0.8 * 0.1 = 1.08.
    EXPECT_GT(largest, 1.05f);
    EXPECT_LT(last, 0.35f) << "a frame before the end the back-in ease is nearly down to 0.2";
    EXPECT_GE(last, 0.2f);
    EXPECT_NEAR(frames, 30, 1) << "the shrink lasts 0.5 s";
    // The back key pressed during the shrink must not reach the photo step either, which would
    // have gone back to scene 13.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kPhotoScene);
    EXPECT_EQ(window->getParent(), nullptr);
    // Four attempts to close, one notice.
    EXPECT_EQ(closeNotices, 1);
    EXPECT_EQ(photo->getCameraButton()->getNumberOfRunningActions(), 1u);
    // Posts the message once more by hand: a step that already wobbles must not add a second
    // action.
    eng::NotificationCenter::getInstance()->postNotification(ShareWindow::kCloseMessage);
    EXPECT_EQ(photo->getCameraButton()->getNumberOfRunningActions(), 1u) << "two wobbles at once";
}

TEST_F(ShareWindowTest, AHostWithoutANameSavesNothingSaysSoAndIsAskedAgain) {
    int asked = 0;
    int gallery = 0;
    // Takes the place of the desktop service registered in SetUp. The empty name it returns means
    // that the host has no place for the picture.
    eng::HostBridge::registerStaticMethod(VexJni::kHostActivityClass, "getCaptureImgPath",
                                          "()Ljava/lang/String;", [&asked](const auto&) {
                                              ++asked;
                                              return std::optional<std::string>("");
                                          });
    eng::HostBridge::registerStaticMethod(VexJni::kHostActivityClass, "flushCameraEnviroment",
                                          "(Ljava/lang/String;)V", [&gallery](const auto&) {
                                              ++gallery;
                                              return std::nullopt;
                                          });
    enterPhotoStep();
    openFromCamera();
    test::LogCapture log;
    tapEach({"Button_photos", "Button_email"}, ShareWindow::kNotSavedMessage);
    // A failed attempt is not remembered: each of the two taps asks the host again.
    EXPECT_EQ(asked, 2);
    // The gallery may hear only of pictures that were written.
    EXPECT_EQ(gallery, 0);
    EXPECT_TRUE(share()->getCapturePath().empty());
    EXPECT_FALSE(log.contains({"E-mail"}));
    EXPECT_TRUE(savedFiles().empty());
}

TEST_F(ShareWindowTest, AnUnwritableFolderSaysSoAndALaterTapSavesOnceItIsWritable) {
    const std::string blocked = dir.path() + "/blocked";
    // An ordinary file bears the folder's name, so no folder can be made below it. This fails
    // whatever rights the user running the tests has. The stream is closed at the end of the
    // statement.
    std::ofstream(blocked) << "a file where the folder should be";
    registerHost(blocked + "/Bramblo");
    enterPhotoStep();
    openFromCamera();
    test::LogCapture log;
    tapEach({"Button_email", "Button_photos"}, ShareWindow::kNotSavedMessage);
    EXPECT_FALSE(log.contains({"FlushCapturePicture"}));
    EXPECT_FALSE(log.contains({"E-mail"}));
    EXPECT_TRUE(share()->getCapturePath().empty());

    // With the file out of the way the folder can be created, and the same pop-up saves without
    // being opened again.
    fs::remove(blocked);
    tap("Button_photos");
    EXPECT_EQ(message(), text(ShareWindow::kSavedMessage));
    EXPECT_EQ(fs::path(share()->getCapturePath()).parent_path(), fs::path(blocked + "/Bramblo"));
    EXPECT_TRUE(fs::exists(share()->getCapturePath()));
}

TEST_F(ShareWindowTest, TwoPopUpsSavingInTheSameSecondWriteTwoFiles) {
    enterPhotoStep();
    openFromCamera();
    tap("Button_photos");
    dismissMessage();
    ASSERT_EQ(savedFiles().size(), 1u);
    const std::string first = share()->getCapturePath();
    // The contents are kept as well as the name, because an overwritten file would still exist
    // under the old name.
    const std::string firstBytes = bytesOf(first);
    // The back key closes within a frame, so the second save follows the first with little delay.
    driver.pressBack();
    driver.step();
    // Makes the second picture differ from the first, so that overwriting would show in the bytes.
    photoWidget("Image_Sucker")->setVisible(false);
    openFromCamera();
    tap("Button_photos");
    const std::vector<std::string> files = savedFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0], files[1]);
    EXPECT_NE(share()->getCapturePath(), first);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole picture files.
    EXPECT_TRUE(bytesOf(first) == firstBytes) << "the first picture was overwritten";
    for (const std::string& file : files) {
        // Loading both files proves that each is a complete picture and not just a reserved name.
        EXPECT_NE(eng::RefPtr<eng::Image>(eng::Image::createWithFile(file)).get(), nullptr) << file;
    }
}

TEST_F(ShareWindowTest, TheCameraSoundPlaysOncePerOpeningAndEveryPressClicks) {
    enterPhotoStep();
    const std::string camera = SoundMapping::getSoundPath(39);
    const std::string click = SoundMapping::getSoundPath(4);
    // Only sounds played after the mark are counted, so it is set before the tap.
    std::size_t mark = audio->mark();
    openFromCamera();
    EXPECT_EQ(played(mark, camera), 1u);
    for (const char* button : {"Button_photos", "Button_email", "Button_close"}) {
        // A new mark for each button leaves out whatever the OK of the previous message box
        // played.
        mark = audio->mark();
        tap(button);
        EXPECT_EQ(played(mark, click), 1u) << button;
        dismissMessage();
    }
    // The last button in the list was Close. The pop-up has to be gone before the camera is tapped
    // again, or the wait for a new one would end at once.
    ASSERT_TRUE(driver.runUntil([] { return share() == nullptr; }, 40));
    mark = audio->mark();
    openFromCamera();
    EXPECT_EQ(played(mark, camera), 1u);
}

TEST_F(ShareWindowTest, ThePopUpSwallowsTapsMeantForTheStepUnderIt) {
    enterPhotoStep();
    openFromCamera();
    // Each of these would show if it got through: Eat leads to scene 15, Next to 0 and Return to
    // 13.
    for (const char* name : {"Button_Eat", "Button_Next", "Button_Return", "Button_Camera"}) {
        driver.tapNode(photoWidget(name));
        driver.step(2);
        EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kPhotoScene) << name;
        EXPECT_NE(share(), nullptr) << name;
    }
}

} // namespace

// Where the host asks the picture to go, how it is written, and what the child sees once it is.
struct LaterCase {
    const char* name;
    // When false, the host names a file in a folder that does not exist, so the write itself fails
    // although there is a name.
    bool writable;
    int message;
    eng::PictureSaver::Mode mode;
};

void PrintTo(const LaterCase& c, std::ostream* out) {
    *out << c.name;
}

class ShareSavingLater : public ShareWindowTest, public ::testing::WithParamInterface<LaterCase> {
protected:
    // Sets up one case and returns the path the picture should get. It has to be called before the
    // first tap on a save button, as that is when the host is asked.
    std::string givePath() {
        eng::PictureSaver::getInstance()->setMode(GetParam().mode);
        const std::string path =
            GetParam().writable ? pictures() + "/later.png" : dir.path() + "/gone/later.png";
        // The host method that names the file is replaced below, so the folder is made here. The
        // folder "gone" is left out on purpose.
        fs::create_directories(pictures());
        // The callback keeps its own copy of the path, because it is called after this method has
        // returned.
        eng::HostBridge::registerStaticMethod(
            VexJni::kHostActivityClass, "getCaptureImgPath", "()Ljava/lang/String;",
            [path](const auto&) { return std::optional<std::string>(path); });
        return path;
    }
    // Frames go on until the picture is written, however long the disk takes.
    bool written() {
        // Sleeping gives a worker thread real time, and the frame lets the saver go on and deliver
        // its outcome. The loop is limited to 10000 rounds of at least 1 ms each.
        for (int waited = 0; waited < kMostWaitMilliseconds && eng::PictureSaver::getInstance()->busy();
             ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver.step();
        }
        // False when the limit ran out first, which the tests treat as fatal.
        return !eng::PictureSaver::getInstance()->busy();
    }
    static constexpr int kMostWaitMilliseconds = 10000;
};

TEST_P(ShareSavingLater, TheTapsFrameOnlyStartsTheWriteAndALaterFrameShowsTheOutcome) {
    const std::string path = givePath();
    enterPhotoStep();
    openFromCamera();
    // Goes through the driver, as tap() would wait for the write and hide the state in between.
    driver.tapNode(test::widgetIn(share(), "Button_photos"));
    EXPECT_TRUE(share()->isSaving());
    EXPECT_EQ(message(), "") << "nothing is shown in the frame of the tap";
    ASSERT_TRUE(written());
    // The flag has to fall after a failed write too, or the pop-up would stay busy.
    EXPECT_FALSE(share()->isSaving());
    EXPECT_EQ(message(), text(GetParam().message));
    EXPECT_EQ(share()->isSaved(), GetParam().writable);
    EXPECT_EQ(fs::exists(path), GetParam().writable);
}

TEST_P(ShareSavingLater, APopUpClosedWhileWritingShowsNothingAndStillTellsTheGallery) {
    const std::string path = givePath();
    enterPhotoStep();
    openFromCamera();
    test::LogCapture log;
    driver.tapNode(test::widgetIn(share(), "Button_email"));
    // Closes the pop-up while the picture is still on its way, so the outcome arrives with nobody
    // left to show it.
    driver.pressBack();
    ASSERT_TRUE(written());
    // One more frame gives a late message box the chance to appear before its absence is checked.
    driver.step();
    EXPECT_EQ(share(), nullptr);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(fs::exists(path), GetParam().writable);
    // The file exists whether or not the pop-up does, so the gallery is still told. The e-mail is
    // dropped with the pop-up that asked for it.
    EXPECT_EQ(log.contains({"FlushCapturePicture"}), GetParam().writable);
    EXPECT_FALSE(log.contains({"E-mail"}));
}

TEST_P(ShareSavingLater, ATapBeforeThePictureIsReadBackTakesNoSecondOne) {
    const std::string path = givePath();
    enterPhotoStep();
    openFromCamera();
    test::LogCapture log;
    driver.tapNode(test::widgetIn(share(), "Button_photos"));
    // In the tap's own frame, before the drawn picture is read back.
    share()->btnEmailCallBack();
    ASSERT_TRUE(written());
    driver.step();
    EXPECT_EQ(message(), text(GetParam().message));
    EXPECT_EQ(fs::exists(path), GetParam().writable);
    // Two presses led to one write, so the gallery is told once, or not at all when the write
    // failed.
    EXPECT_EQ(galleryCalls(log), GetParam().writable ? 1 : 0);
    // The second press is not lost: the e-mail gets the same file once it has been written.
    EXPECT_EQ(log.contains({"E-mail: the picture to send is at " + path}), GetParam().writable);
}

using Mode = eng::PictureSaver::Mode;
// Both outcomes run in both modes, so writing on a worker and writing in slices have to look the
// same to the child. Four cases and three tests make twelve runs.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShareSavingLater,
    ::testing::Values(LaterCase{"Written", true, ShareWindow::kSavedMessage, Mode::Worker},
                      LaterCase{"FolderGone", false, ShareWindow::kNotSavedMessage, Mode::Worker},
                      LaterCase{"WrittenInSlices", true, ShareWindow::kSavedMessage, Mode::InSlices},
                      LaterCase{"FolderGoneInSlices", false, ShareWindow::kNotSavedMessage, Mode::InSlices}),
    [](const auto& info) { return info.param.name; });
