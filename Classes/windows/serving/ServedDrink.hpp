#pragma once

#include <string>

namespace eng::ui {
class Widget;
}

// The finished drink as the play state records it, for the serving windows: the chosen cup's
// three pictures, the milkshake under the last jam and every recorded decoration on it.
namespace ServedDrink {

constexpr const char* kMilkshakePicturePrefix = "UI/Glass/ani_item_daobingsha_";
constexpr int kDecorationZOrder = 1;

// The milkshake picture of the jam tag (tag mod 100).
std::string milkshakePicture(int jamTag);
// Loads the cup's shadow, middle and top pictures into "Image_Glass", "Image_Glass_Mid" and
// "Image_Glass_Top" of the layout; missing widgets are skipped.
void showCup(eng::ui::Widget* layout);
// Loads the milkshake of the play state's jam into "Image_Milkshake" and adds an image of each
// recorded decoration to it, in record order, with its scale, rotation, place and z-order.
void showMilkshakeWithDecorations(eng::ui::Widget* layout);

} // namespace ServedDrink
