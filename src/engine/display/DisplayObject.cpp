/*
 * Measures, places, draws and ends a node of the display list. Sizes and bounds come from
 * boundsUnder, which has extendBounds gather the content's extent under a chosen matrix, while
 * draw hands the combined transform, alpha and filter to drawContent. The _parent links carry the
 * walks to the root, and announce keeps _onStage up to date.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"
#include "engine/render/DrawList.h"

namespace engine {

Point DisplayObject::size() const {
    return sizeAtScale({scaleX, scaleY});
}

// The position is left out, so that an 86 px picture measures exactly 86 wherever it stands.
Point DisplayObject::sizeAtScale(Point scale) const {
    const Rect rect = boundsUnder(Matrix::place({}, scale, rotation));
    return {rect.width, rect.height};
}

void DisplayObject::setWidth(double value) {
    const double unscaled = sizeAtScale({1, scaleY}).x;
    // An unrotated picture 50 wide at scaleX -2, set to 150, gets 150 / 50 = 3 and keeps its sign,
    // so -3. Content without width would mean dividing by zero, so its scale stays.
    if (unscaled != 0) scaleX = std::copysign(value / unscaled, scaleX);
}

void DisplayObject::setHeight(double value) {
    const double unscaled = sizeAtScale({scaleX, 1}).y;
    if (unscaled != 0) scaleY = std::copysign(value / unscaled, scaleY);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toAncestor;
    for (const DisplayObject* object = this; object != targetSpace; object = object->_parent) {
        // The walk passed the root without meeting targetSpace, so that is no ancestor: go from
        // global space down into it. A null targetSpace ends the loop instead and gives global
        // bounds.
        if (!object) return boundsUnder(targetSpace->globalMatrix().inverted() * toAncestor);
        toAncestor = object->transformationMatrix() * toAncestor;
    }
    return boundsUnder(toAncestor);
}

Rect DisplayObject::boundsUnder(const Matrix& transform) const {
    Extent extent;
    extendBounds(extent, transform);
    return extent.rect();
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? _parent->globalMatrix() * transformationMatrix() : transformationMatrix();
}

Stage* DisplayObject::stage() {
    DisplayObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return root->_onStage ? dynamic_cast<Stage*>(root) : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent)
        _parent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose() {
    expireWatches();
    removeEventListeners();
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const {
    if (!visible || alpha <= 0 || scaleX == 0 || scaleY == 0) return;
    drawContent(list, {parentState.transform * transformationMatrix(), parentState.alpha * std::min(alpha, 1.0),
                       _filter ? list.combineFilters(parentState.filter, *_filter) : parentState.filter});
}

EventDispatcher* DisplayObject::bubblesTo() const {
    return _parent;
}

void DisplayObject::announce(bool onStage) {
    // The flag changes before the event goes out, and a repeated announcement sends nothing.
    if (std::exchange(_onStage, onStage) != onStage) dispatchEvent(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
}

} // namespace engine
