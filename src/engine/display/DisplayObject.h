#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/render/ColorMatrix.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class DisplayObjectContainer;
class DrawList;
class Stage;
struct DrawState;

/// Sent inside the add or the removal that causes it, to the object and then to each of its descendants.
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

/// A node of the display list, always made with std::make_shared. A parent owns its children.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject() { ++_liveCount; }
    ~DisplayObject() override { --_liveCount; }

    /// How many display objects are in memory; what leak checks watch.
    static std::size_t liveCount() { return _liveCount; }

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double pivotX = 0;
    double pivotY = 0;
    /// Radians, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    /// Also holds for descendants.
    bool useHandCursor = false;
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(Point p) {
        x = p.x;
        y = p.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// The live size in the parent's space: after scale and rotation, hidden descendants included, never negative.
    double width() const { return size().x; }
    double height() const { return size().y; }
    Point size() const;
    /// Scales the object to that size, keeping it mirrored if it is.
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    /// The bounds in the parent's space, or in that of any other object.
    Rect bounds() const { return boundsUnder(transformationMatrix()); }
    Rect getBounds(const DisplayObject* targetSpace) const;

    /// From this object's space to its parent's.
    Matrix transformationMatrix() const { return Matrix::place({x, y}, {scaleX, scaleY}, rotation, {pivotX, pivotY}); }
    Point localToGlobal(Point local) const { return globalMatrix() * local; }
    Point globalToLocal(Point global) const { return globalMatrix().inverted() * global; }

    /// Recolours the object with all that it holds.
    void setFilter(const ColorMatrix& matrix) { _filter = std::make_unique<ColorMatrix>(matrix); }
    void removeFilter() { _filter.reset(); }
    const ColorMatrix* filter() const { return _filter.get(); }

    DisplayObjectContainer* parent() const { return _parent; }
    /// Null unless the object is on display.
    Stage* stage();
    /// If the parent was the last owner, the object is gone when this returns.
    virtual void removeFromParent(bool dispose = false);

    /// Ends the listeners on the object, its own subscriptions elsewhere, its tweens and its clock entry, and the same
    /// for all it holds. It stays in its parent, and valid for whoever still refers to it.
    virtual void dispose();

    /// The frontmost object that takes a touch at `local`. Alpha plays no part; hidden and untouchable ones are missed.
    DisplayObject* hitTest(Point local) { return visible && touchable ? hitTestContent(local) : nullptr; }

    /// Adds the object to a frame, under the state of its parent.
    void draw(DrawList& list, const DrawState& parentState) const;

protected:
    /// A leaf's rectangle in its own space.
    virtual Rect contentRect() const { return {}; }
    virtual void extendBounds(Extent& extent, const Matrix& transform) const { extent.add(contentRect(), transform); }
    virtual DisplayObject* hitTestContent(Point local) { return contentRect().contains(local) ? this : nullptr; }
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;

    EventDispatcher* bubblesTo() const override;

private:
    friend class DisplayObjectContainer;

    Matrix globalMatrix() const;
    Rect boundsUnder(const Matrix& transform) const;
    Point sizeAtScale(Point scale) const;
    /// Brings the object, and what it holds, to know whether it is on the stage.
    virtual void announce(bool onStage);

    static inline std::size_t _liveCount = 0;

    DisplayObjectContainer* _parent = nullptr;
    std::unique_ptr<ColorMatrix> _filter;
    bool _onStage = false;
};

} // namespace engine
