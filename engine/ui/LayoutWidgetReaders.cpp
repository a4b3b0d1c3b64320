/*
 * Maps the "type" word of a layout to the function that makes such a widget and the function that
 * reads the fields of that type. The caller makes the widget with createWidgetOfType, fills it
 * with readWidgetFields, adds its children and then calls readFieldsAfterChildren. The type word
 * given to readWidgetFields must be the one the widget was made with, because the table's
 * functions cast the widget without checking it. Fields are read through LayoutFields, which logs
 * those of the wrong shape and treats them as absent.
 */
#include "engine/ui/LayoutWidgetReaders.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "engine/ui/PageView.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAtlas.hpp"

#include <functional>
#include <map>

namespace eng::ui::detail {

namespace {
constexpr const char* kMissingPicture = "names a picture that cannot be loaded; drawn as nothing";

// Each setter runs only when its field is present, so an absent field leaves what the widget
// class, or the type's own fields read earlier, have set.
void readCommonFields(Widget* widget, LayoutFields& fields) {
    if (auto tag = fields.integer("tag")) {
        widget->setTag(*tag);
    }
    if (auto size = fields.size("size")) {
        // While adaptation is on, the content size of a picture widget follows its picture, so it
        // is switched off before the size from the layout is set.
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(*size);
    }
    if (auto anchor = fields.vec2("anchor")) {
        widget->setAnchorPoint(*anchor);
    }
    if (auto position = fields.vec2("position")) {
        widget->setPosition(*position);
    }
    if (auto scale = fields.scale("scale")) {
        widget->setScale(scale->x, scale->y);
    }
    if (auto rotation = fields.number("rotation")) {
        widget->setRotation(*rotation);
    }
    if (auto flipX = fields.boolean("flipX")) {
        widget->setFlippedX(*flipX);
    }
    if (auto flipY = fields.boolean("flipY")) {
        widget->setFlippedY(*flipY);
    }
    if (auto visible = fields.boolean("visible")) {
        widget->setVisible(*visible);
    }
    if (auto cascade = fields.boolean("cascadeOpacity")) {
        widget->setCascadeOpacityEnabled(*cascade);
    }
    if (auto cascade = fields.boolean("cascadeColor")) {
        widget->setCascadeColorEnabled(*cascade);
    }
    if (auto opacity = fields.opacity("opacity")) {
        widget->setOpacity(*opacity);
    }
    if (auto color = fields.color("color")) {
        widget->setColor(*color);
    }
    if (auto touchEnabled = fields.boolean("touchEnabled")) {
        widget->setTouchEnabled(*touchEnabled);
    }
    if (auto enabled = fields.boolean("enabled")) {
        widget->setEnabled(*enabled);
    }
    if (auto bright = fields.boolean("bright")) {
        widget->setBright(*bright);
    }
    if (auto swallow = fields.boolean("swallowTouches")) {
        widget->setSwallowTouches(*swallow);
    }
    if (auto propagate = fields.boolean("propagateTouches")) {
        widget->setPropagateTouchEvents(*propagate);
    }
}

void readPanelFields(Layout* panel, LayoutFields& fields) {
    // Naming a colour is what switches the fill on. On a plain panel "backgroundOpacity" alone
    // shows nothing, because the type stays NONE.
    if (auto color = fields.color("backgroundColor")) {
        panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(*color);
    }
    if (auto opacity = fields.opacity("backgroundOpacity")) {
        panel->setBackGroundColorOpacity(*opacity);
    }
    if (auto clipping = fields.boolean("clipping")) {
        panel->setClippingEnabled(*clipping);
    }
}

void readScrollFields(ScrollView* view, LayoutFields& fields) {
    // Shared by ScrollView, ListView and PageView. "direction" is not read here because the types
    // differ: a ScrollView takes four words, a ListView two, and a PageView does not ask for it,
    // so there it is logged as unknown.
    readPanelFields(view, fields);
    if (auto scrollBar = fields.boolean("scrollBar")) {
        view->setScrollBarEnabled(*scrollBar);
    }
}

void readScrollViewFields(ScrollView* view, LayoutFields& fields) {
    readScrollFields(view, fields);
    // The keys must cover the words given to choice below. It returns only one of those words, so
    // at() finds it; a word added to the list but not to the map would make at() throw, and the
    // reader promises not to throw.
    static const std::map<std::string, ScrollView::Direction> kDirections{
        {"none", ScrollView::Direction::NONE},
        {"vertical", ScrollView::Direction::VERTICAL},
        {"horizontal", ScrollView::Direction::HORIZONTAL},
        {"both", ScrollView::Direction::BOTH}};
    if (auto direction = fields.choice("direction", {"none", "vertical", "horizontal", "both"})) {
        view->setDirection(kDirections.at(*direction));
    }
    if (auto innerSize = fields.size("innerSize")) {
        view->setInnerContainerSize(*innerSize);
    }
}

void readListViewFields(ListView* list, LayoutFields& fields) {
    readScrollFields(list, fields);
    if (auto direction = fields.choice("direction", {"vertical", "horizontal"})) {
        // Two words are possible here, so whatever is not "horizontal" is "vertical"; any other
        // word has been logged and reads as absent.
        list->setDirection(*direction == "horizontal" ? ScrollView::Direction::HORIZONTAL
                                                      : ScrollView::Direction::VERTICAL);
    }
    static const std::map<std::string, ListView::Gravity> kGravities{
        {"left", ListView::Gravity::LEFT},
        {"right", ListView::Gravity::RIGHT},
        {"top", ListView::Gravity::TOP},
        {"bottom", ListView::Gravity::BOTTOM},
        {"center", ListView::Gravity::CENTER_VERTICAL}};
    if (auto gravity = fields.choice("gravity", {"left", "right", "top", "bottom", "center"})) {
        list->setGravity(kGravities.at(*gravity));
    }
    if (auto margin = fields.number("itemsMargin")) {
        list->setItemsMargin(*margin);
    }
}

// Scale-9 first, so that the pictures are cut with the insets from the start.
template <typename T> void readScale9Fields(T* widget, LayoutFields& fields) {
    // Switching scale-9 on also ends content adaptation and keeps the current size, so a picture
    // loaded afterwards no longer sets the size. Such a widget gets its size from the "size"
    // field, read later with the common fields.
    if (auto scale9 = fields.boolean("scale9")) {
        widget->setScale9Enabled(*scale9);
    }
    if (auto insets = fields.rect("capInsets")) {
        widget->setCapInsets(*insets);
    }
}

void readImageViewFields(ImageView* image, LayoutFields& fields) {
    readScale9Fields(image, fields);
    if (auto picture = fields.picture("image")) {
        image->loadTexture(picture->name, picture->type);
        // loadTexture returns nothing, so a failure shows only in hasTexture. An empty name is a
        // valid way to ask for no picture and is not logged.
        if (!image->hasTexture() && !picture->name.empty()) {
            fields.logProblem("image", kMissingPicture);
        }
    }
}

void readButtonTitle(Button* button, LayoutFields& buttonFields) {
    const rapidjson::Value* titleObject = buttonFields.object("title");
    if (!titleObject) {
        return;
    }
    // The title has its own LayoutFields, so that its unknown fields are reported too, under a
    // label such as "play (title)" for a button named "play". The button's fields only see that
    // "title" was read.
    LayoutFields fields(*titleObject, buttonFields.file(), buttonFields.widget() + " (title)");
    const auto font = fields.string("font");
    const auto size = fields.number("fontSize");
    if (font || size) {
        const Text* title = button->getTitleRenderer();
        // Font and size are set together, so the one not given is filled in from the present
        // title, or from the Text defaults while there is no title. {"fontSize": 30} on a new
        // button gives the default font at 30.
        button->setTitleFont(font.value_or(title ? title->getFontName() : Text::kDefaultFontFile),
                             size.value_or(title ? title->getFontSize() : Text::kDefaultFontSize));
    }
    if (auto color = fields.color("color")) {
        button->setTitleColor(*color);
    }
    if (auto text = fields.string("text")) {
        button->setTitleText(*text);
    }
    fields.logUnknownFields();
}

void readButtonFields(Button* button, LayoutFields& fields) {
    readScale9Fields(button, fields);
    // One row for each look, so that loading and checking are written once. The type is passed
    // explicitly in the loop because default arguments do not carry over to a call through a
    // member pointer.
    const struct {
        const char* key;
        Button::Look look;
        void (Button::*load)(const std::string&, Widget::TextureResType);
    } looks[] = {{"normal", Button::Look::NORMAL, &Button::loadTextureNormal},
                 {"pressed", Button::Look::PRESSED, &Button::loadTexturePressed},
                 {"disabled", Button::Look::DISABLED, &Button::loadTextureDisabled}};
    for (const auto& look : looks) {
        if (auto picture = fields.picture(look.key)) {
            (button->*look.load)(picture->name, picture->type);
            // Asks about the look's own picture, so a pressed picture that fails to load is logged
            // even though the button then shows the normal one.
            if (!button->hasTexture(look.look) && !picture->name.empty()) {
                fields.logProblem(look.key, kMissingPicture);
            }
        }
    }
    readButtonTitle(button, fields);
}

void readTextFields(Text* text, LayoutFields& fields) {
    const auto font = fields.string("font");
    const auto size = fields.number("fontSize");
    if (font || size) {
        // The value not given is taken from the text as it stands, so naming only one of the two
        // leaves the other unchanged.
        text->setFont(font.value_or(text->getFontName()), size.value_or(text->getFontSize()));
    }
    static const std::map<std::string, TextHAlignment> kHorizontal{
        {"left", TextHAlignment::LEFT}, {"center", TextHAlignment::CENTER}, {"right", TextHAlignment::RIGHT}};
    if (auto align = fields.choice("hAlign", {"left", "center", "right"})) {
        text->setTextHorizontalAlignment(kHorizontal.at(*align));
    }
    static const std::map<std::string, TextVAlignment> kVertical{
        {"top", TextVAlignment::TOP}, {"center", TextVAlignment::CENTER}, {"bottom", TextVAlignment::BOTTOM}};
    if (auto align = fields.choice("vAlign", {"top", "center", "bottom"})) {
        text->setTextVerticalAlignment(kVertical.at(*align));
    }
    if (auto string = fields.string("text")) {
        text->setString(*string);
    }
    // Checked only when the layout names a font itself; trouble with the default font is not
    // reported as a fault of this field.
    if (font && !text->hasFont()) {
        fields.logProblem("font", "names a font that cannot be read; the text draws nothing");
    }
}

void readLoadingBarFields(LoadingBar* bar, LayoutFields& fields) {
    if (auto picture = fields.picture("image")) {
        bar->loadTexture(picture->name, picture->type);
        if (!bar->hasTexture() && !picture->name.empty()) {
            fields.logProblem("image", kMissingPicture);
        }
    }
    if (auto direction = fields.choice("direction", {"left", "right"})) {
        bar->setDirection(*direction == "left" ? LoadingBar::Direction::LEFT : LoadingBar::Direction::RIGHT);
    }
    // A value outside the range is logged and clamped, so -5 sets the bar to 0.
    if (auto percent = fields.numberInRange("percent", 0.0f, LoadingBar::kFullPercent)) {
        bar->setPercent(*percent);
    }
}

void readTextAtlasFields(TextAtlas* atlas, LayoutFields& fields) {
    // Everything is read before the early return below, so that a text without its sheet does not
    // also have its other fields logged as unknown.
    const auto text = fields.string("text");
    const auto sheet = fields.picture("charMap");
    const auto cell = fields.size("itemSize");
    auto startChar = fields.string("startChar");
    // The size counts bytes, so a character that takes two or more bytes in UTF-8, such as "é", is
    // refused as well and '0' is used.
    if (startChar && startChar->size() != 1) {
        fields.logProblem("startChar", "is not a single character; '0' used");
        startChar.reset();
    }
    // Both are needed to cut the sheet into cells. When both are absent only "charMap" is
    // reported.
    if (!sheet || !cell) {
        fields.logProblem(sheet ? "itemSize" : "charMap", "is missing; the text draws nothing");
        return;
    }
    atlas->setProperty(text.value_or(""), sheet->name, cell->width, cell->height,
                       startChar ? startChar->front() : '0', sheet->type);
    if (!atlas->hasCharMap()) {
        fields.logProblem("charMap", kMissingPicture);
    }
}

// A row of the type table. Both functions deal in Widget pointers, so that rows for different
// classes fit into one map.
struct WidgetType {
    std::function<Widget*()> create;
    std::function<void(Widget*, LayoutFields&)> readOwnFields;
};

// Widgets of class T, whose own fields are those of its base class Read.
template <typename T, typename Read = T> WidgetType widgetType(void (*readOwnFields)(Read*, LayoutFields&)) {
    // Read is separate from T because a function taking a ScrollView* cannot stand in for one
    // taking a PageView*; the lambda casts to T and lets the pointer convert to its base. A null
    // function means the type has no fields of its own.
    return {[] { return static_cast<Widget*>(T::create()); },
            [readOwnFields](Widget* widget, LayoutFields& fields) {
                if (readOwnFields) {
                    readOwnFields(static_cast<T*>(widget), fields);
                }
            }};
}

const std::map<std::string, WidgetType>& widgetTypes() {
    // Built on first use and kept. The words are matched exactly, case included. The "Widget" row
    // names both template arguments because Read cannot be deduced from nullptr.
    // LayoutReader::fontsOf compares with "Text" itself, so that word must be changed in both
    // places.
    static const std::map<std::string, WidgetType> types{
        {"Widget", widgetType<Widget, Widget>(nullptr)},
        {"Panel", widgetType<Layout>(readPanelFields)},
        {"ScrollView", widgetType<ScrollView>(readScrollViewFields)},
        {"ListView", widgetType<ListView>(readListViewFields)},
        {"PageView", widgetType<PageView, ScrollView>(readScrollFields)},
        {"ImageView", widgetType<ImageView>(readImageViewFields)},
        {"Button", widgetType<Button>(readButtonFields)},
        {"LoadingBar", widgetType<LoadingBar>(readLoadingBarFields)},
        {"Text", widgetType<Text>(readTextFields)},
        {"TextAtlas", widgetType<TextAtlas>(readTextAtlasFields)},
    };
    return types;
}
} // namespace

Widget* createWidgetOfType(const std::string& type) {
    auto found = widgetTypes().find(type);
    return found == widgetTypes().end() ? nullptr : found->second.create();
}

void readWidgetFields(Widget* widget, const std::string& type, LayoutFields& fields) {
    auto found = widgetTypes().find(type);
    if (found != widgetTypes().end()) {
        // The type's own fields go first so that "size" has the last word: an image whose picture
        // is 120 by 50 takes that size on loading, then "size": [200, 60] makes it 200 by 60.
        found->second.readOwnFields(widget, fields);
    }
    readCommonFields(widget, fields);
}

void readFieldsAfterChildren(Widget* widget, LayoutFields& fields) {
    // The widget itself is asked for its class, as no type word is passed in. On other widgets
    // "currentPage" is not asked for and ends up logged as unknown.
    if (auto* pageView = dynamic_cast<PageView*>(widget)) {
        if (auto page = fields.integer("currentPage")) {
            pageView->setCurrentPageIndex(*page);
        }
    }
}

} // namespace eng::ui::detail
