/*
 * Checks that saved values survive restarts, damage, deletion and a device that refuses writes.
 * Values are changed in the JSON of an open store and reach the storage on a flush; closing all
 * stores and opening one again stands for a restart. The tests then tamper with the storage behind
 * the stores' back and compare what the next start reads, which files are left and what was
 * logged.
 */
#include "platform/Stores.h"

#include "platform/headless/MemoryStorage.h"
#include "platform/native/FolderStorage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoresTest : public testing::Test {
protected:
    void saveGold(int gold) {
        Store& store = stores.open("Slot1");
        store.data()["gold"] = gold;
        ASSERT_TRUE(store.flush());
    }

    // Closing discards values that were not flushed, so what is returned has been read back from
    // the storage.
    const nlohmann::json& afterRestart() {
        stores.closeAll();
        return stores.open("Slot1").data();
    }

    // The order matters: `stores` is built from `storage` and `toLog`, and members are destroyed
    // in reverse, so it goes before them and the folder goes last.
    TemporaryFolder folder;
    FolderStorage storage{folder.path() / "not yet made"};
    std::vector<std::string> log;
    LogFunction toLog = [this](std::string_view line) { log.emplace_back(line); };
    Stores stores{storage, toLog};
};

TEST_F(StoresTest, OnlyWhatWasFlushedOutlivesTheRun) {
    saveGold(5);
    stores.open("Slot1").data()["score"] = 1;
    EXPECT_EQ(storage.read("Slot1.json"), R"({"gold":5})");
    EXPECT_EQ(afterRestart().dump(), R"({"gold":5})");
}

TEST_F(StoresTest, ADamagedStoreIsSetAsideAndTheLastGoodCopyRead) {
    // The brackets do match, so this is well-formed JSON; it counts as damaged for its depth of
    // 20,000 arrays.
    const std::string nestedWithoutEnd = R"({"a":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}";
    const std::pair<std::string, std::string> damages[] = {{R"({"gold":)", "Slot1.json.damaged"},
                                                           {"[1]", "Slot1.json.damaged2"},
                                                           {"", "Slot1.json.damaged3"},
                                                           {nestedWithoutEnd, "Slot1.json.damaged4"}};
    for (const auto& [text, aside] : damages) {
        saveGold(5);
        // The backup has to hold this last flushed 6, not the 5 before it.
        saveGold(6);
        storage.write("Slot1.json", text);
        EXPECT_EQ(afterRestart().dump(), R"({"gold":6})") << aside;
        EXPECT_EQ(afterRestart().dump(), R"({"gold":6})") << "a second start before any flush";
    }
    for (const auto& [text, aside] : damages)
        EXPECT_TRUE(storage.read(aside) == text) << aside;
    // One line for each damage although two starts followed it: the second start finds nothing
    // left to report. The numbered names keep earlier copies from being overwritten.
    EXPECT_EQ(log.size(), std::size(damages));
}

TEST_F(StoresTest, AClearedStoreDoesNotComeBackFromItsBackup) {
    saveGold(5);
    saveGold(6);
    stores.open("Slot1").clear();
    EXPECT_TRUE(stores.open("Slot1").data().empty());
    EXPECT_TRUE(afterRestart().empty());
}

TEST_F(StoresTest, NorDoesOneThatThePlayerDeleted) {
    saveGold(5);
    // Only the main file goes. A missing file means an empty store, unlike a damaged one, which
    // falls back to the backup.
    storage.remove("Slot1.json");
    EXPECT_EQ(afterRestart().dump(), "{}");
}

TEST_F(StoresTest, ARefusedFlushKeepsTheValuesAndTheDamagedCopy) {
    MemoryStorage device;
    device.texts["Slot1.json"] = "damaged";
    device.readOnly = true;
    Store store("Slot1", device, toLog);
    store.data()["gold"] = 7;
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(log, ElementsAre(HasSubstr("damaged"), HasSubstr("Could not write")));

    device.readOnly = false;
    // This flush must also set the damaged text aside, which was impossible while the device was
    // read-only; writing the values first would destroy it.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(device.read("Slot1.json"), R"({"gold":7})");
    EXPECT_EQ(device.read("Slot1.json.damaged"), "damaged");
}

} // namespace
} // namespace platform
