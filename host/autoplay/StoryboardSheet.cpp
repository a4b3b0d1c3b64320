/*
 * Puts together a contact sheet in memory: pictures are scaled into a grid of equal cells, labels
 * are drawn beneath them, and the result is saved as one image. The pictures are all loaded before
 * anything is drawn, because their number and the first one's proportions decide the size of the
 * sheet. Cells are then filled row by row, and both pictures and text reach the pixels through
 * Sheet::set.
 */
#include "autoplay/StoryboardSheet.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/FontFace.hpp"
#include "engine/render/Image.hpp"

#include <algorithm>
#include <cstdint>

namespace StoryboardSheet {

namespace {

// Four bytes per pixel, row after row without padding.
struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    void set(int x, int y, eng::Color4B c) {
        // Glyphs can reach past the border of the sheet, so points outside are dropped instead of
        // landing in another row or beyond the buffer.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
};

// Nearest-pixel scaling keeps the picture's own colours; the cells are only previews.
void drawPicture(Sheet& sheet, const eng::Image& picture, int left, int top, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the integer scaling exact: a picture 960 wide in a
            // cell of 240 is read at columns 0, 4, 8 and so on up to 956.
            sheet.set(left + x, top + y,
                      picture.getPixel(x * picture.getWidth() / width, y * picture.getHeight() / height));
        }
    }
}

// Draws one glyph per byte of the text; a byte without a glyph is skipped and does not move the
// pen.
void drawText(Sheet& sheet, const eng::FontFace& font, const std::string& text, int left, int baseline) {
    float pen = static_cast<float>(left);
    for (const char c : text) {
        eng::FontFace::GlyphBitmap glyph;
        if (!font.renderGlyph(static_cast<unsigned char>(c), glyph)) {
            continue;
        }
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const std::uint8_t ink = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
                if (ink > 0) {
                    // Full ink gives 255 - 215 = 40, a dark grey, and fainter ink at the edges
                    // stays closer to the white ground.
                    const auto shade = static_cast<std::uint8_t>(255 - ink * 215 / 255);
                    sheet.set(static_cast<int>(pen) + glyph.left + x, baseline - glyph.top + y,
                              {shade, shade, shade, 255});
                }
            }
        }
        pen += glyph.advance;
    }
}

} // namespace

bool write(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& cells,
           const std::string& path) {
    std::vector<eng::RefPtr<eng::Image>> pictures;
    std::vector<std::string> labels;
    for (const auto& [name, label] : cells) {
        // An unreadable picture loses its label too, which keeps both lists matched by index.
        if (eng::Image* picture = eng::Image::createWithFile(dir + "/" + name + ".png")) {
            pictures.emplace_back(picture);
            labels.push_back(label);
        }
    }
    if (pictures.empty()) {
        eng::log("storyboard: no step picture could be read from %s", dir.c_str());
        return false;
    }
    const eng::Image& first = *pictures.front();
    // The first picture sets the height of every cell: 960 by 640 gives 240 * 640 / 960 = 160.
    // Pictures of another shape are stretched to fit.
    const int cellHeight = kCellWidth * first.getHeight() / std::max(1, first.getWidth());
    const int columns = std::min(kColumns, static_cast<int>(pictures.size()));
    // Rounds up, so 9 pictures in 4 columns take (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Sheet sheet;
    sheet.width = columns * kCellWidth;
    sheet.height = rows * (cellHeight + kLabelHeight);
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
    eng::RefPtr<eng::FontFace> font(eng::FontFace::create(kFontFile, kLabelPixels));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = static_cast<int>(i % columns) * kCellWidth;
        const int top = static_cast<int>(i / columns) * (cellHeight + kLabelHeight);
        drawPicture(sheet, *pictures[i], left, top, kCellWidth, cellHeight);
        // Without the font the sheet is still written, only unlabelled.
        if (font) {
            drawText(sheet, *font, labels[i], left + 6, top + cellHeight + kLabelHeight - 9);
        }
    }
    eng::RefPtr<eng::Image> image(eng::Image::createWithPixels(
        std::move(sheet.pixels), sheet.width, sheet.height, eng::Image::Format::RGBA8, false));
    return image && image->saveToFile(path, false);
}

} // namespace StoryboardSheet
