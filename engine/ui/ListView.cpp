/*
 * Keeps the widgets of a scroll view's inner container in a row or column. There is no separate
 * item list: the items are gathered from the container's children whenever they are needed, so the
 * children are the single source of truth. Changes to items, margin, gravity, direction or size
 * end in refreshView, which sizes the inner container and then places the items one after another.
 */
#include "engine/ui/ListView.hpp"

#include "engine/base/MakeAutoreleased.hpp"

namespace eng::ui {

namespace {
// The items' boxes end to end along one axis, with the margin between neighbours.
float extentAlong(const std::vector<Widget*>& items, float margin, float Size::*axis) {
    // Bounding boxes are used so that an item's scale counts. Heights 30, 50 and 20 with a margin
    // of 10 give 100 + 2 * 10 = 120. The empty case is split off because size() - 1 would wrap
    // around at zero.
    float extent = 0.0f;
    for (const Widget* item : items) {
        extent += item->getBoundingBox().size.*axis;
    }
    return items.empty() ? 0.0f : extent + margin * static_cast<float>(items.size() - 1);
}
} // namespace

ListView* ListView::create() {
    return makeAutoreleased<ListView>();
}

bool ListView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    // Calls the base version directly, which sets the direction without a layout pass.
    ScrollView::setDirection(Direction::VERTICAL);
    return true;
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL
                                                                : Direction::VERTICAL);
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    _itemsMargin = margin;
    refreshView();
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    addToInnerContainer(child, localZOrder, tag);
    refreshView();
}

void ListView::removeChild(Node* child, bool cleanup) {
    ScrollView::removeChild(child, cleanup);
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    // The base class stores the new size first, because the layout reads it back through
    // getContentSize.
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::pushBackCustomItem(Widget* item) {
    addChild(item, item ? item->getLocalZOrder() : 0);
}

void ListView::setItemModel(Widget* model) {
    _itemModel = model;
}

void ListView::pushBackDefaultItem() {
    if (_itemModel) {
        // A clone is added, so the model itself stays out of the list and can be copied again.
        pushBackCustomItem(_itemModel->clone());
    }
}

void ListView::removeItem(std::size_t index) {
    if (Widget* item = getItem(index)) {
        removeChild(item);
    }
}

void ListView::removeLastItem() {
    const std::vector<Widget*> items = getItems();
    if (!items.empty()) {
        removeChild(items.back());
    }
}

void ListView::removeAllItems() {
    // getItems returns a copy, so removing children does not disturb the loop. Going straight to
    // the inner container avoids a layout per item; one follows at the end. Children that are not
    // widgets stay.
    for (Widget* item : getItems()) {
        getInnerContainer()->removeChild(item);
    }
    refreshView();
}

// Indices count widgets only, so they can differ from positions among the container's children.
// The vector is rebuilt on each call.
std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    if (!getInnerContainer()) {
        return items;
    }
    for (Node* child : getInnerContainer()->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            items.push_back(widget);
        }
    }
    return items;
}

Widget* ListView::getItem(std::size_t index) const {
    const std::vector<Widget*> items = getItems();
    return index < items.size() ? items[index] : nullptr;
}

long ListView::getIndex(const Widget* item) const {
    const std::vector<Widget*> items = getItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void ListView::refreshView() {
    if (!getInnerContainer()) {
        return;
    }
    const std::vector<Widget*> items = getItems();
    if (getDirection() == Direction::HORIZONTAL) {
        layoutHorizontally(items);
    } else {
        layoutVertically(items);
    }
}

void ListView::layoutHorizontally(const std::vector<Widget*>& items) {
    setInnerContainerSize(Size(extentAlong(items, _itemsMargin, &Size::width), getContentSize().height));
    // Read back after setting, since the container may be larger than requested.
    const float height = getInnerContainerSize().height;
    float cursor = 0.0f;
    for (Widget* item : items) {
        const Rect box = item->getBoundingBox();
        float bottom = (height - box.size.height) / 2.0f;
        if (_gravity == Gravity::TOP) {
            bottom = height - box.size.height;
        } else if (_gravity == Gravity::BOTTOM) {
            bottom = 0.0f;
        }
        // Moves the item by the distance its box is off, which works for any anchor or scale. A
        // box 50 wide around position 0 starts at -25; for cursor 60 the shift is 85, and the box
        // then spans 60 to 110.
        item->setPosition(item->getPosition() + Vec2(cursor - box.getMinX(), bottom - box.getMinY()));
        cursor += box.size.width + _itemsMargin;
    }
}

void ListView::layoutVertically(const std::vector<Widget*>& items) {
    setInnerContainerSize(Size(getContentSize().width, extentAlong(items, _itemsMargin, &Size::height)));
    const Size inner = getInnerContainerSize();
    // Y grows upwards, so the column hangs from the container's top edge. With a height of 300, a
    // margin of 10 and items 30, 50 and 20 high, the tops fall at 300, 260 and 200.
    float top = inner.height;
    for (Widget* item : items) {
        const Rect box = item->getBoundingBox();
        float left = (inner.width - box.size.width) / 2.0f;
        if (_gravity == Gravity::LEFT) {
            left = 0.0f;
        } else if (_gravity == Gravity::RIGHT) {
            left = inner.width - box.size.width;
        }
        item->setPosition(item->getPosition() + Vec2(left - box.getMinX(), top - box.getMaxY()));
        top -= box.size.height + _itemsMargin;
    }
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget* source) {
    ScrollView::copySpecialProperties(source);
    if (const auto* list = dynamic_cast<const ListView*>(source)) {
        _gravity = list->_gravity;
        _itemsMargin = list->_itemsMargin;
        // Both lists then share one model widget, so a later change to it shows in the default
        // items of either.
        _itemModel = list->_itemModel;
    }
}

} // namespace eng::ui
