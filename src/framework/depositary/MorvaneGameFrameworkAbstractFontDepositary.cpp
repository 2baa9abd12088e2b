/*
 * Builds a bitmap font from its XML description and picture and hands it to the engine's font
 * registry, keeping nothing itself.
 */
#include "framework/depositary/MorvaneGameFrameworkAbstractFontDepositary.h"

#include "engine/text/BitmapFont.h"
#include "framework/AsyncLoaders.h"

#include <pugixml.hpp>

namespace framework {

MorvaneGameFrameworkAbstractFontDepositary::MorvaneGameFrameworkAbstractFontDepositary(std::string_view description,
                                                                                       platform::Picture picture) {
    if (description.empty()) return;
    const Xml xml = parseXml(description);
    if (!xml) throw std::invalid_argument("the font description is not XML");
    // The font has to be built before it is registered, because its name is asked of the finished
    // object.
    const auto font =
        std::make_shared<engine::BitmapFont>(engine::Texture::fromPicture(std::move(picture)), xml->document_element());
    engine::registerFont(font->name(), font);
}

} // namespace framework
