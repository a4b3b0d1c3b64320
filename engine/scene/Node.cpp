/*
 * Keeps the scene tree and walks it for drawing, life-cycle callbacks and cascaded colour. A
 * parent holds one reference to each child and keeps its children sorted by z order, which visit()
 * relies on to draw them below or above itself. Entering a running tree resumes a node's callbacks
 * and actions, leaving pauses them, and cleanup() removes them for good. Transforms are rebuilt
 * lazily behind a dirty flag, while displayed opacity and colour are pushed down the tree as soon
 * as they change.
 */
#include "engine/scene/Node.hpp"

#include "engine/actions/Action.hpp"
#include "engine/actions/ActionManager.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MathConstants.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {
// One counter for all nodes, starting at 1. The increment is not synchronised, so nodes must be
// created and inserted on one thread at a time.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}
} // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

std::size_t Node::_liveCount = 0;

Node::Node() : _orderOfArrival(nextOrderOfArrival()) {
    ++_liveCount;
}

bool Node::init() {
    return true;
}

Node::~Node() {
    --_liveCount;
    for (Node* child : _children) {
        // A child held elsewhere outlives this node, so its parent pointer must be cleared before
        // the reference is given up.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    Director* director = Director::getInstance();
    // The callback made in scheduleUpdate() captures this, so the scheduler must forget the node
    // before its memory goes.
    director->getScheduler()->forgetTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    assert(child && "addChild of null");
    assert(!child->_parent && "the child already has a parent");
    assert(child != this && "a node cannot be its own child");
    // Repeats the asserts for builds where they are compiled out; there a bad call changes
    // nothing.
    if (!child || child->_parent || child == this) {
        return;
    }
    if (tag != kInvalidTag) {
        child->setTag(tag);
    }
    child->retain();
    child->_parent = this;
    insertChild(child, localZOrder);
    refreshCascadedAppearance(child);
    // Comes last, so the callbacks see the child in place with its final colour and opacity. If
    // this node isn't running, the child enters later through this node's onEnter().
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, localZOrder, kInvalidTag);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    // upper_bound puts the child behind siblings of equal z, keeping insertion order: adding z 0
    // to -1, 0, 0, 2 places it just before the 2.
    auto position = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->_localZOrder; });
    _children.insert(position, child);
}

void Node::refreshCascadedAppearance(Node* child) const {
    // With cascading off the child gets the neutral values 255 and white, which leave its own
    // opacity and colour unchanged.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child stays alive until the end of this call even if nothing else holds it.
    child->retain();
    if (_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The callbacks above run while the child is still attached and may remove it themselves.
    // Looking it up only now, and checking its parent, keeps the reference taken by addChild()
    // from being released twice.
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found != _children.end() && child->_parent == this) {
        _children.erase(found);
        child->_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Tests the list afresh on each pass because exit and cleanup callbacks can change it.
    while (!_children.empty()) {
        detachChild(_children.back(), cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        // This can destroy the node when the parent held the last reference, so no member may be
        // touched afterwards.
        _parent->removeChild(this, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found == _children.end()) {
        return;
    }
    // The parent's reference stays with the pointer, so no retain or release is needed. Even with
    // an unchanged z, the child ends up behind its equals.
    _children.erase(found);
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    if (_parent) {
        _parent->reorderChild(this, localZOrder);
    } else {
        _localZOrder = localZOrder;
    }
}

// Lets callbacks add or remove children during the walk. The copy fixes who is visited, and
// retaining all of them first keeps a later sibling alive if an earlier callback removes it; such
// a sibling is still visited.
void Node::forEachChildSnapshot(const std::function<void(Node*)>& visitor) const {
    std::vector<Node*> snapshot = _children;
    for (Node* child : snapshot) {
        child->retain();
    }
    for (Node* child : snapshot) {
        visitor(child);
    }
    for (Node* child : snapshot) {
        child->release();
    }
}

void Node::setPosition(const Vec2& position) {
    _position = position;
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _transformDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    _transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    _transformDirty = true;
}

void Node::setRotation(float degreesClockwise) {
    _rotation = degreesClockwise;
    _transformDirty = true;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    _transformDirty = true;
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setVisible(bool visible) {
    _visible = visible;
}

void Node::setOpacity(std::uint8_t opacity) {
    _realOpacity = opacity;
    // Starts from the parent's displayed value, or 255 when there is no parent or it doesn't
    // cascade.
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    for (Node* child : _children) {
        child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
    }
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Truncating integer product: 128 under a parent at 128 displays as 64. The real opacity is
    // kept apart, so repeated updates don't fade it further.
    _displayedOpacity = static_cast<std::uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacity) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255));
    if (_cascadeColor) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

const AffineTransform& Node::getNodeToParentTransform() const {
    // Cached until a setter for position, anchor, size, rotation or scale marks it dirty. A
    // parent's change doesn't matter here, as the result is relative to the parent.
    if (_transformDirty) {
        const float radians = _rotation * kDegreesToRadians;
        const float c = std::cos(radians), s = std::sin(radians);
        // Clockwise rotation in a y-up space, then scale, around the anchor point.
        const float a = c * _scaleX, b = -s * _scaleX, cc = s * _scaleY, d = c * _scaleY;
        const Vec2 anchor = getAnchorPointInPoints();
        Vec2 origin = _position;
        if (_ignoreAnchorPointForPosition) {
            // Moves the pivot so that, unscaled and unrotated, the lower-left corner lands on the
            // position.
            origin += anchor;
        }
        // The translation makes the anchor land on origin. At scale 2 without rotation, origin
        // (100, 100) and anchor (10, 20) give (80, 60), and 2 * 10 + 80 is 100 again.
        _nodeToParent = {
            a, b, cc, d, origin.x - (a * anchor.x + cc * anchor.y), origin.y - (b * anchor.x + d * anchor.y)};
        _transformDirty = false;
    }
    return _nodeToParent;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        // Each ancestor multiplies from the left, so a point passes through this node's transform
        // first and the root's last.
        transform = ancestor->getNodeToParentTransform() * transform;
    }
    return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measures from the anchor instead of the lower-left corner: in a 100 by 40 node anchored at
    // its middle, (50, 20) becomes (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild(); the snapshot doesn't include it.
    _running = true;
    resume();
    forEachChildSnapshot([](Node* child) { child->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSnapshot([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added to this node meanwhile is not entered.
    _running = false;
    forEachChildSnapshot([](Node* child) { child->onExit(); });
}

void Node::cleanup() {
    // Leaving the tree without this step only pauses actions and callbacks, and onEnter() can
    // resume them.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSnapshot([](Node* child) { child->cleanup(); });
}

void Node::scheduleUpdate(int priority) {
    // Starts paused when the node is outside a running tree; resume() in onEnter() then sets it
    // going.
    scheduler()->scheduleUpdate(this, priority, !_running || _paused, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    scheduler()->schedule(callback, this, interval, repeat, delay, !_running || _paused, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call after the delay.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    _paused = true;
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    _paused = false;
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    assert(action && "runAction of null");
    if (action) {
        actionManager()->addAction(action, this, !_running || _paused);
    }
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Hiding a node hides its whole subtree, whatever the children's own flags say.
    if (!_visible) {
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    std::size_t i = 0;
    // Children with negative z form the front of the sorted list, so one index serves both loops:
    // with z -2, 0, 3 the first child is drawn, then this node, then the other two. The size is
    // read again at each step.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, nodeToWorld);
    }
    draw(renderer, nodeToWorld);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, nodeToWorld);
    }
}

void Node::draw(Renderer*, const AffineTransform&) {}

} // namespace eng
