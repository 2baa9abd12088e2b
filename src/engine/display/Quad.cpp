/*
 * Adds the quad's rectangle to the frame in its one colour.
 */
#include "engine/display/Quad.h"

#include "engine/render/DrawList.h"

namespace engine {

void Quad::drawContent(DrawList& list, const DrawState& state) const {
    list.addSolid(contentRect(), state, color);
}

} // namespace engine
