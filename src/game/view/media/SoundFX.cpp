/*
 * Plays sound effects, one at a time under each name, and keeps what is needed to adjust or
 * restart them. The play methods lead to playSingle(), which stops the earlier sound of that id,
 * starts a channel and files it with its options in the shared Effects. Later changes of volume,
 * pan or factor find the channel there. When a channel completes, its entry is taken out, and an
 * endless effect is played again with the same options.
 */
#include "game/view/media/SoundFX.h"

#include "engine/Runtime.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Numbers.h"
#include "game/model/data/Global.h"

#include <algorithm>
#include <map>
#include <string>

namespace game {
namespace {

/// An endless effect is started for this many loops, again and again.
constexpr int ENDLESS_EFFECT_LOOPS = 1000;

struct Effects : engine::Singleton<Effects> {
    struct Playing {
        std::shared_ptr<engine::SoundChannel> channel;
        SoundOptions options;
    };

    Playing* find(SoundId id) {
        const auto found = playing.find(id);
        return found == playing.end() ? nullptr : &found->second;
    }

    void onComplete(const std::string& id) {
        // Taken out before the restart, so that playSingle() finds no old entry to stop, while the
        // node keeps the options and the channel alive until it returns.
        const auto ended = playing.extract(id);
        if (ended && ended.mapped().options.loops == SoundOptions::ENDLESS)
            SoundFX::playSingle(id, ended.mapped().options);
    }

    std::map<std::string, Playing, std::less<>> playing;
    double volume = 1;
    double volumeBeforePause = 0;
    bool active = true;
};

} // namespace

void SoundFX::play(SoundId id, const SoundOptions& options) {
    playSingle(id, options);
}

void SoundFX::play(const SoundList& ids, const SoundOptions& options) {
    if (ids.size() == 1) playSingle(ids.front(), options);
    if (ids.size() > 1) playRandom(ids, options);
}

void SoundFX::playRandom(const SoundList& ids, const SoundOptions& options) {
    if (ids.empty()) return;
    // With three ids, a draw of 0.7 gives 2.1 and so index 2. The draw has to stay below 1, or the
    // index would leave the list.
    const int index = engine::toInt(engine::random() * static_cast<double>(ids.size()));
    playSingle(ids[static_cast<std::size_t>(index)], options);
}

std::shared_ptr<engine::SoundChannel> SoundFX::playSingle(SoundId id, SoundOptions options) {
    Effects& effects = Effects::getInstance();
    if (!effects.active) return nullptr;
    removeSoundByID(id);

    const auto sound = engine::sounds().find(id);
    if (!sound) return nullptr;
    options.factor = std::min(options.factor, 1.0);
    // The stored options keep ENDLESS and not this number, because onComplete() tells by it what
    // to restart.
    const int loops = options.loops == SoundOptions::ENDLESS ? ENDLESS_EFFECT_LOOPS : options.loops;
    auto channel = sound->play(loops, effects.volume * options.factor, options.pan);
    if (!channel) return nullptr;

    channel->onComplete = engine::guarded(&effects, [&effects, name = sound->name()] { effects.onComplete(name); });
    effects.playing[sound->name()] = {channel, options};
    return channel;
}

// Each sound keeps its own factor, so the balance between them holds: at volume 0.5 a factor of
// 0.6 gives 0.3.
void SoundFX::setVolume(double volume) {
    Effects& effects = Effects::getInstance();
    effects.volume = volume;
    for (const auto& [id, effect] : effects.playing)
        effect.channel->setVolume(volume * effect.options.factor);
}

double SoundFX::getVolume() {
    return Effects::getInstance().volume;
}

void SoundFX::removeSoundByID(SoundId id) {
    auto& playing = Effects::getInstance().playing;
    const auto found = playing.find(id);
    if (found == playing.end()) return;
    found->second.channel->stop();
    playing.erase(found);
}

void SoundFX::setPanByID(SoundId id, double pan) {
    auto* effect = Effects::getInstance().find(id);
    if (!effect) return;
    effect->options.pan = pan;
    effect->channel->setPan(pan);
}

void SoundFX::setFactorByID(SoundId id, double factor) {
    auto* effect = Effects::getInstance().find(id);
    if (!effect) return;
    effect->options.factor = factor;
    effect->channel->setVolume(getVolume() * factor);
}

void SoundFX::stopAll() {
    auto& playing = Effects::getInstance().playing;
    for (const auto& [id, effect] : playing)
        effect.channel->stop();
    // With the entries gone, a completion that still arrives finds nothing to restart.
    playing.clear();
}

// A pause mutes the effects without stopping them, and those started meanwhile begin at volume 0
// too. If the volume was already 0, neither the pause nor the return from it changes anything.
void SoundFX::checkVolForPause(bool pause) {
    Effects& effects = Effects::getInstance();
    if (pause) effects.volumeBeforePause = effects.volume;
    if (effects.volumeBeforePause == 0) return;
    setVolume(pause ? 0 : effects.volumeBeforePause);
    Global::soundOn() = !pause;
}

bool SoundFX::active() {
    return Effects::getInstance().active;
}

// Sounds already playing run on, but while this is off an endless one is not started again once
// its loops are used up.
void SoundFX::setActive(bool active) {
    Effects::getInstance().active = active;
}

} // namespace game
