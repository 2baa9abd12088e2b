/*
 * Writes the gold count into a label once, at creation, so count must be set before: 25 reads "+25
 * $".
 */
#include "game/view/resourceTF/ResourceTF.h"

#include "game/view/FieldText.h"

namespace game {

void ResourceTF::create() {
    constexpr FieldTextStyle STYLE{
        .width = 75, .height = 50, .fontSize = 13, .color = 0xFFFFCC, .shadowDistance = 0.25};
    IResourceTF::create();
    tf = makeFieldText(STYLE, "+" + std::to_string(count) + " $");
    container->addChild(tf);
    touchable = false;
}

} // namespace game
