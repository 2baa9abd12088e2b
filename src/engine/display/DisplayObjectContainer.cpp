/*
 * Keeps an ordered list of owned children and passes drawing, bounds, touches, disposal and stage
 * news down to them. The list and the child's _parent change together before announce runs any
 * listener, so listeners see a consistent tree. A child that changes parents goes through
 * removeChild on the old one.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other owners, so their link back must not dangle.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("Cannot add a missing display object");
    // Walking up from here catches the container itself and its ancestors; a cycle would make the
    // walks to the root endless.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent)
        if (ancestor == child.get()) throw std::invalid_argument("A display object cannot hold itself");

    if (child->_parent == this) return setChildIndex(child.get(), index);
    // The parameter keeps the child alive while its old parent lets go. A child that was on the
    // stage hears REMOVED_FROM_STAGE here, before any ADDED_TO_STAGE.
    if (child->_parent) child->_parent->removeChild(child.get());
    // Held here, since a listener may remove the child again as it hears of the stage.
    const auto added = *_children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    added->_parent = this;
    if (_onStage || added->_onStage) added->announce(_onStage);
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) return;
    // A copy of the pointer, since erasing may drop the last other owner while announce and
    // dispose still need the child.
    const auto removed = getChildAt(index);
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
    if (removed->_onStage) removed->announce(false);
    if (dispose) removed->dispose();
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    while (!_children.empty())
        removeChild(_children.front().get(), dispose);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it as
    // well.
    return _children.at(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view childName) const {
    for (const auto& child : _children)
        if (child->name == childName) return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [child](const auto& held) { return held.get() == child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int oldIndex = getChildIndex(child);
    if (oldIndex < 0) throw std::invalid_argument("Cannot reorder an object that is not a child");
    const auto from = _children.begin() + oldIndex;
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    // The children between the two places shift by one: in A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

void DisplayObjectContainer::dispose() {
    for (const auto& child : _children)
        child->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::extendBounds(Extent& extent, const Matrix& transform) const {
    // An empty container counts as a point at its origin, so its bounds still have a position.
    if (_children.empty()) extent.add(transform * Point{});
    for (const auto& child : _children)
        child->extendBounds(extent, transform * child->transformationMatrix());
}

DisplayObject* DisplayObjectContainer::hitTestContent(Point local) {
    // From the end of the list, as the last child is drawn in front. A child that takes nothing
    // lets the search go on behind it.
    for (auto entry = _children.rbegin(); entry != _children.rend(); ++entry) {
        DisplayObject& child = **entry;
        if (!child.visible || !child.touchable) continue;
        if (DisplayObject* hit = child.hitTestContent(child.transformationMatrix().inverted() * local)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& child : _children)
        child->draw(list, state);
}

void DisplayObjectContainer::announce(bool onStage) {
    DisplayObject::announce(onStage);
    // Listeners add, move and remove objects as they hear, so walk a copy and pass on what is true by then.
    for (const auto& child : std::vector(_children))
        if (child->_parent == this && child->_onStage != _onStage) child->announce(_onStage);
}

} // namespace engine
