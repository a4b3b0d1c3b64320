// A picture file packed into a loaded sheet under its own path draws from the sheet, texel for
// texel as the file draws; a file the sheet does not pack still loads from the file.
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ImageView.hpp"
#include "support/ContentDir.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Color4B;

constexpr int kPictureW = 10, kPictureH = 8;
constexpr int kSheetSide = 32;
// The picture's visible box (columns 2-7, rows 1-4, top row first) is stored with one transparent
// pixel round it, as the content pipeline packs picture files: the box (1, 0, 8, 6) at (5, 9),
// extruded by one pixel. An opaque red block sits just past the extrusion.
constexpr int kStoredX = 5, kStoredY = 9, kStoredW = 8, kStoredH = 6, kTrimX = 1, kTrimY = 0;
const Color4B kClear{0, 0, 0, 0}, kRed{230, 20, 20, 255};

Color4B visibleTexel(int x, int y) {
    // Half-transparent corners show whether both paths blend the same.
    const bool corner = (x == 2 || x == 7) && (y == 1 || y == 4);
    return {std::uint8_t(40 + 30 * x), std::uint8_t(60 + 35 * y), 200, std::uint8_t(corner ? 128 : 255)};
}

Color4B pictureTexel(int x, int y) {
    return x >= 2 && x <= 7 && y >= 1 && y <= 4 ? visibleTexel(x, y) : kClear;
}

std::string pngOf(int width, int height, const std::function<Color4B(int, int)>& texel) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = texel(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    const std::vector<std::uint8_t> png =
        eng::Image::createWithPixels(std::move(pixels), width, height, eng::Image::Format::RGBA8, false)
            ->encodePng(true);
    return std::string(png.begin(), png.end());
}

Color4B sheetTexel(int x, int y) {
    if (y >= kStoredY + kStoredH + 3) {
        return kRed;
    }
    const int column = std::clamp(x - kStoredX, -1, kStoredW), row = std::clamp(y - kStoredY, -1, kStoredH);
    if (x < kStoredX - 1 || x > kStoredX + kStoredW || y < kStoredY - 1 || y > kStoredY + kStoredH) {
        return kClear;
    }
    return pictureTexel(kTrimX + std::clamp(column, 0, kStoredW - 1), kTrimY + std::clamp(row, 0, kStoredH - 1));
}

std::string sheetPlist() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>Pics/dot.png</key><dict><key>frame</key><string>{{5,9},{8,6}}</string>"
           "<key>offset</key><string>{0,1}</string><key>rotated</key><false/>"
           "<key>sourceColorRect</key><string>{{1,0},{8,6}}</string><key>sourceSize</key><string>{10,8}</string>"
           "</dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>sheet.png</string><key>size</key><string>{32,32}</string>"
           "</dict></dict></plist>\n";
}

class PackedPictureTest : public test::UiDrawingTest {
protected:
    void SetUp() override {
        UiDrawingTest::SetUp();
        content = std::make_unique<test::ContentDir>();
        content->write("Pics/dot.png", pngOf(kPictureW, kPictureH, pictureTexel));
        content->write("Pics/other.png", pngOf(kPictureW, kPictureH, pictureTexel));
        content->write("Pics/sheet.png", pngOf(kSheetSide, kSheetSide, sheetTexel));
        content->write("Pics/sheet.plist", sheetPlist());
    }

    // Made after the fixture atlas is loaded from the fixtures' folder.
    std::unique_ptr<test::ContentDir> content;
};

// Ways the engine shows a picture file by name, placed at a fractional point and scale so that
// every drawn pixel filters between texels.
const struct Shower {
    const char* what;
    std::function<eng::Node*(const std::string&)> show;
} kShowers[] = {
    {"ImageView", [](const std::string& name) -> eng::Node* { return eng::ui::ImageView::create(name); }},
    {"Sprite::create", [](const std::string& name) -> eng::Node* { return eng::Sprite::create(name); }},
    {"Sprite::setTexture",
     [](const std::string& name) -> eng::Node* {
         eng::Sprite* sprite = eng::Sprite::create("Pics/other.png");
         sprite->setTexture(name);
         return sprite;
     }},
};

eng::Image* shot(const Shower& shower, const std::string& name, float scale) {
    eng::Node* node = shower.show(name);
    node->setScale(scale);
    node->setPosition(12.3f, 9.7f);
    return test::renderNode(node, 24, 20);
}

TEST_F(PackedPictureTest, APackedFileDrawsTheTexelsOfTheLooseFile) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    for (const Shower& shower : kShowers) {
        for (const float scale : {1.0f, 0.5f, 1.7f}) {
            SCOPED_TRACE(std::string(shower.what) + " at scale " + std::to_string(scale));
            textures->removeTextureForKey("Pics/dot.png");
            ASSERT_TRUE(frames->addSpriteFramesWithFile("Pics/sheet.plist"));
            const eng::Image* packed = shot(shower, "Pics/dot.png", scale);
            EXPECT_EQ(textures->getTextureForKey("Pics/dot.png"), nullptr) << "the sheet is drawn, not the file";
            frames->removeSpriteFramesFromFile("Pics/sheet.plist");
            const eng::Image* loose = shot(shower, "Pics/dot.png", scale);
            EXPECT_TRUE(packed->getData() == loose->getData());
            EXPECT_NE(at(packed, 12, 9), kNothing) << "the picture is drawn";
        }
    }
}

TEST_F(PackedPictureTest, APackedFileUsesTheSheetAndOthersTheirFile) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Pics/sheet.plist"));
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->getTextureForKey("Pics/sheet.png");
    ASSERT_NE(sheet, nullptr);
    const struct {
        const char* name;
        bool packed;
    } cases[] = {{"Pics/dot.png", true}, {"Pics/other.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* sprite = eng::Sprite::create(c.name);
        auto* view = eng::ui::ImageView::create(c.name);
        EXPECT_EQ(sprite->getContentSize(), eng::Size(kPictureW, kPictureH));
        EXPECT_EQ(view->getContentSize(), eng::Size(kPictureW, kPictureH));
        EXPECT_EQ(sprite->getTexture() == sheet, c.packed);
        EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey(c.name) != nullptr, !c.packed)
            << "a packed file is never read";
    }
}

} // namespace
