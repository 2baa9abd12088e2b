/*
 * Brings one sound library into the engine's shared mixer and answers requests for sounds by name.
 * `ini` picks the source, `adopt` parses the bytes, records the names and passes the library on,
 * and `getMedia` searches the mixer, using the recorded names only for diagnosis.
 */
#include "framework/depositary/MorvaneGameFrameworkAbstractMediaDepositary.h"

#include "engine/audio/SoundMixer.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "platform/Host.h"

namespace framework {

MorvaneGameFrameworkAbstractMediaDepositary::MorvaneGameFrameworkAbstractMediaDepositary(std::string_view name,
                                                                                         platform::ByteView embedded,
                                                                                         std::string address)
    : Depositary(name), _embedded(embedded), _address(std::move(address)) {
    ini();
}

void MorvaneGameFrameworkAbstractMediaDepositary::ini() {
    if (!_embedded.empty()) {
        // Deferred, so that a listener can still be added after construction. The branch without
        // any source completes inside the constructor instead, where only `completed` can tell.
        addons().delayNative(guarded(this, [this] { adopt(_embedded); }));
    } else if (!_address.empty()) {
        engine::host().loader().load(_address, guarded(this, [this](const std::optional<platform::Bytes>& file) {
                                         if (!file)
                                             return engine::host().log("The sound library cannot be loaded: " +
                                                                       _address);
                                         adopt(*file);
                                     }));
    } else {
        complete();
    }
}

void MorvaneGameFrameworkAbstractMediaDepositary::adopt(platform::ByteView file) {
    std::optional<engine::SoundLibrary> library = engine::SoundLibrary::parse(file);
    if (!library) return engine::host().log("The sound library is damaged: " + _address);
    // The names are copied first because the library is moved into the mixer right after.
    for (const engine::SoundLibrary::Entry& entry : library->entries)
        _soundNames.insert(entry.name);
    engine::sounds().add(std::move(*library));
    complete();
}

std::shared_ptr<engine::Sound> MorvaneGameFrameworkAbstractMediaDepositary::getMedia(std::string_view className) const {
    // This only warns: the mixer is still searched, and another library may supply the sound.
    // Until the own library is adopted the set is empty and the test is skipped.
    if (!_soundNames.empty() && !_soundNames.contains(className)) {
        logSystem("Error: Sound '", className,
                  "' class is not exist in loaded depositary. Check Linkage Name In Library");
    }
    std::shared_ptr<engine::Sound> sound = engine::sounds().find(className);
    if (!sound) {
        logSystem("Error: Sound '", className,
                  "' class is not exist in embeded depositray. Check Linkage Name In Library");
    }
    return sound;
}

} // namespace framework
