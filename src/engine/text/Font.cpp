/*
 * Keeps the table of font families by name and fills it with the built-in faces on first use.
 * `findFont` falls back to one of those, so it relies on that entry being there; families are
 * added or replaced here but not removed.
 */
#include "engine/text/Font.h"

#include "embedded/fonts.h"
#include "engine/Runtime.h"
#include "engine/text/OutlineFont.h"

#include <map>

namespace engine {
namespace {

class FontRegistry : public Singleton<FontRegistry> {
public:
    struct Family {
        std::shared_ptr<Font> regular;
        std::shared_ptr<Font> bold;
    };

    FontRegistry() {
        const auto load = [](std::string_view file, Point proportions = {1, 1}) {
            return std::make_shared<OutlineFont>(embedded::fonts(file), proportions);
        };
        // At its own width the face overflows tight boxes, and captions that belong together shrink to uneven sizes.
        constexpr Point CONDENSED{0.785, 0.95};
        const auto storybook = load("Berenika-Bold.ttf", CONDENSED);
        // The storybook face is bold already, so it serves both weights.
        families["MorrisModernC Regular"] = {storybook, storybook};
        families[FALLBACK] = {load("LiberationSans-Regular.ttf"), load("LiberationSans-Bold.ttf")};
        // The storybook face's own Z cannot be told from its 2.
        storybook->borrow(U'Z', load("LiberationSans-Bold.ttf", {CONDENSED.y, CONDENSED.y}));
    }

    static constexpr const char* FALLBACK = "Arial";

    std::map<std::string, Family, std::less<>> families;
};

} // namespace

void registerFont(std::string name, std::shared_ptr<Font> font) {
    // Replaces a family of the same name. The braces are evaluated from left to right, so the copy
    // is made before the move.
    FontRegistry::getInstance().families[std::move(name)] = {font, std::move(font)};
}

bool hasFont(std::string_view name) {
    return FontRegistry::getInstance().families.count(name) > 0;
}

std::shared_ptr<Font> findFont(std::string_view name, bool bold) {
    const auto& family =
        FontRegistry::getInstance().families.find(hasFont(name) ? name : FontRegistry::FALLBACK)->second;
    return bold ? family.bold : family.regular;
}

} // namespace engine
