#pragma once

#include "engine/ui/ScrollView.hpp"

#include <cstddef>
#include <vector>

namespace eng::ui {

// A scroll view that lines its items up along one axis: left to right (horizontal) or top to
// bottom (vertical), with a margin between neighbours, and sizes its inner container to hold
// them (at least the view's size). Items are the widgets in the inner container in child order
// (z-order, then arrival); widgets added to the list become items. Items are laid out again when
// the list changes through its own functions; after moving or resizing items behind its back,
// call refreshView.
class ListView : public ScrollView {
public:
    // Across the list: horizontal lists use TOP / BOTTOM / CENTER_VERTICAL, vertical lists
    // LEFT / RIGHT / CENTER_HORIZONTAL; a gravity of the other axis centres.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    // Vertical, items centred. Autoreleased.
    static ListView* create();
    bool init() override;

    // HORIZONTAL or VERTICAL; anything else is taken as VERTICAL.
    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    // Points between neighbouring items.
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }

    // Appends the widget (retained by the list).
    void pushBackCustomItem(Widget* item);
    // The template pushBackDefaultItem copies (retained); null clears it.
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return _itemModel.get(); }
    // Appends a clone of the item model; nothing without one.
    void pushBackDefaultItem();
    // Out-of-range indices are ignored.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    // Borrowed; null outside the range.
    Widget* getItem(std::size_t index) const;
    std::vector<Widget*> getItems() const;
    // The item's index, or -1 when it is not an item of this list.
    long getIndex(const Widget* item) const;

    // Lays the items out now.
    void refreshView();

    // Widgets become items; other nodes go into the inner container as they are.
    void addChild(Node* child, int localZOrder = 0, int tag = Node::kInvalidTag) override;
    using ScrollView::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void setContentSize(const Size& size) override;

protected:
    friend struct eng::AutoreleaseAccess;
    ListView() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    void layoutHorizontally(const std::vector<Widget*>& items);
    void layoutVertically(const std::vector<Widget*>& items);

    Gravity _gravity = Gravity::CENTER_VERTICAL;
    float _itemsMargin = 0.0f;
    RefPtr<Widget> _itemModel;
};

} // namespace eng::ui
