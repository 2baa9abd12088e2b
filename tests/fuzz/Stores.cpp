// The input is the text of every store at once, since no two of them share a key. The real game is launched on it,
// and a player picks the slot, buys something, which saves, and starts a level.

#include "game/model/GameProxy.h"
#include "platform/headless/MemoryStorage.h"
#include "play/screens/Visitor.h"

namespace {

constexpr const char* STORE_FILES[] = {"ZarnholtSlot1.json", "ZarnholtMediaSave.json",
                                       "com.holbrin.keldorath_extensions_v0.4.json"};
/// Long frames, since nearly all of the journey is waiting for fades.
constexpr double STEP = 0.25;

bool holdsAnything(std::string_view text) {
    platform::MemoryStorage storage;
    storage.write("store.json", text);
    platform::Store store("store", storage, [](std::string_view) {});
    store.flush();
    return !store.data().empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = platform::asText({data, size});
    // To the game a damaged store is an empty one, and most mutations make one.
    if (!holdsAnything(text)) return 0;

    test::Visitor visitor({.step = STEP});
    visitor.host().stop();
    for (const char* file : STORE_FILES)
        visitor.host().storage().write(file, text);
    visitor.restart();

    visitor.pickSlot();
    visitor.go("Button_Upgrades", "FormUpgrades");
    visitor.press("Button_Upgrade");
    visitor.go("Button_Close", "FormMap");
    visitor.startLevel(engine::proxy<game::GameProxy>().currentLevelNum);
    visitor.dropTower("TowerRifles", {6, 4});
    visitor.wait(1);
    return 0;
}
