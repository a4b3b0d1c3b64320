#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Rect.hpp"
#include "engine/base/Ref.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;

// The element of the scene tree. Position is the anchor point's place in the parent (points);
// the anchor is normalised over the content size; rotation is in degrees, clockwise; children are
// ordered by local z-order, ties by order of arrival, and drawn in that order (negative z before
// the parent itself).
//
// Lifecycle: onEnter runs when the node joins the running scene (its actions, timers and
// listeners resume), onEnterTransitionDidFinish right after, onExit when it leaves (they pause).
// cleanup stops the actions and timers of the whole subtree; removal "with clean-up" calls it.
// A parent retains its children.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Nodes alive now, in a scene or not: a count that keeps growing is a leak.
    static std::size_t getLiveCount() { return _liveCount; }

    // Tree. Adding a child that already has a parent is a programmer error.
    virtual void addChild(Node* child, int localZOrder = 0, int tag = kInvalidTag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // Direct children only.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes position their lower-left corner, not their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return _rotation; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful when both agree.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Appearance. Displayed opacity and colour fold in those of cascading ancestors.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    // Recomputes the displayed value from the parent's and passes it on where cascading is on;
    // drawable nodes override them to refresh their vertex colours (and call the base).
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    // Borrowed pointer for the game's own bookkeeping; never touched by the engine.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // Transforms. Node space has its origin at the lower-left corner of the content box.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content box in the parent's space.
    Rect getBoundingBox() const;

    // Lifecycle (see the class comment).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Time. Per-frame update() runs once scheduleUpdate() is called. Timers are keyed per node.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Every `interval` seconds (0 = every frame), 1 + repeat times (kRepeatForever), after delay.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    // Every frame.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Stops this node's actions, timers, update and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }

    // Actions. The node and the action are retained until the action ends.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Drawing: visit draws the visible subtree in order; draw submits this node's own picture.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

protected:
    friend struct AutoreleaseAccess;
    Node();

    // Called after the content size, anchor or another input of the transform changed.
    void markTransformDirty() { _transformDirty = true; }
    // Iterates a snapshot so that callbacks may change the children.
    void forEachChildSnapshot(const std::function<void(Node*)>& visitor) const;

private:
    static std::size_t _liveCount;

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void refreshCascadedAppearance(Node* child) const;

    std::vector<Node*> _children;
    Node* _parent = nullptr;
    int _localZOrder = 0;
    std::uint64_t _orderOfArrival = 0;
    int _tag = kInvalidTag;
    std::string _name;
    void* _userData = nullptr;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _rotation = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;
    mutable AffineTransform _nodeToParent;
    mutable bool _transformDirty = true;

    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    bool _running = false;
    bool _paused = false;
};

} // namespace eng
