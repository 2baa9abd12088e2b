#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace engine {

/// A display object that holds others. The child at index 0 is drawn first, at the back.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// A child that has a parent leaves it first, and keeps its x and y.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Makes a T, adds it in front and hands it back.
    template <class T, class... Arguments>
    std::shared_ptr<T> addNew(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildren(bool dispose = false);

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::string_view childName) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    /// An index past either end means that end.
    void setChildIndex(const DisplayObject* child, int index);
    /// Whether `object` is this container or anything below it.
    bool contains(const DisplayObject* object) const;

    void dispose() override;

protected:
    struct Root {};

    DisplayObjectContainer() = default;
    explicit DisplayObjectContainer(Root /*tag*/) { _onStage = true; }

    void extendBounds(Extent& extent, const Matrix& transform) const override;
    DisplayObject* hitTestContent(Point local) override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    void announce(bool onStage) override;

    std::vector<std::shared_ptr<DisplayObject>> _children;
};

} // namespace engine
