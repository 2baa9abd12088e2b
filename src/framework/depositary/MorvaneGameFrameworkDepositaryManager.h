#pragma once

#include "framework/FrameworkSingleton.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractMediaDepositary.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractParticleDepositary.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace framework {

struct ProgressEvent : engine::Event {
    /// From 0 to 1.
    double progress = 0;
};

/// Makes queued depositaries one after another and searches all of them by name. It also rasterises vector elements,
/// and keeps the crash mark: whether an earlier launch began loading and never finished.
class MorvaneGameFrameworkDepositaryManager : public FrameworkSingleton<MorvaneGameFrameworkDepositaryManager> {
public:
    static constexpr engine::EventType<> DEPOSITARY_READY{"depositary_ready"};
    static constexpr engine::EventType<ProgressEvent> DEPOSITARY_PROGRESS{"depositary_progress"};

    /// Queues a T. One that is no Depositary, a font depositary for instance, is made and dropped.
    template <class T>
    void add() {
        enqueue(typeid(T).name(), []() -> std::shared_ptr<Depositary> {
            const auto made = std::make_shared<T>();
            if constexpr (std::is_base_of_v<Depositary, T>)
                return made;
            else
                return nullptr;
        });
    }
    /// How many were waiting right after the latest `add`.
    std::size_t amount() const { return _amount; }

    bool isCrashed() const;
    /// Notes that this launch came through its loading. The end of the queue does it; so may a game that queues
    /// nothing.
    static void finishLoading();

    /// The element in its own space and at its own size: the area of its child "hint", which becomes invisible, or else
    /// its visible pixels.
    platform::Picture getBitmapDataByDisplayObject(VectorElement& element) const;
    std::optional<platform::Picture> getBitmapDataByVirtualDisplayObject(const VirtualDisplayObject& record) const;
    engine::TexturePtr getTextureByDisplayObject(VectorElement& element) const;
    engine::TexturePtr getTextureByVirtualDisplayObject(const VirtualDisplayObject& record) const;
    static engine::TexturePtr getTextureByBitmapData(platform::Picture picture);

    // A named depositary is asked first, then all of them in order.
    std::shared_ptr<VectorElement> getDisplayObjectByName(std::string_view name) const;
    std::optional<VirtualDisplayObject> getVirtualDisplayObjectByName(std::string_view name) const;
    engine::TexturePtr getTexture(std::string_view depositary, std::string_view name) const;
    /// Rasterises the symbol of that name when no atlas has the prefix.
    std::vector<engine::TexturePtr> getTextures(std::string_view depositary, std::string_view prefix) const;
    std::vector<platform::Picture> getBitmapDatas(std::string_view depositary, std::string_view name) const;
    std::shared_ptr<engine::Sound> getMedia(std::string_view depositary, std::string_view name) const;

    std::vector<engine::TextureAtlas> getAtlasses(std::string_view depositary) const;
    std::shared_ptr<engine::ParticleSystem> getParticle(std::string_view depositary,
                                                        const std::optional<ParticleOverrides>& overrides = {},
                                                        bool selfDisposal = false) const;

private:
    using Factory = std::function<std::shared_ptr<Depositary>()>;

    friend class engine::Runtime;
    MorvaneGameFrameworkDepositaryManager();

    void enqueue(std::string_view className, Factory factory);
    void load();

    template <class Kind>
    const Kind* named(std::string_view name) const;
    template <class Kind, class Result>
    Result search(std::string_view first, Result (Kind::*lookUp)(std::string_view) const, std::string_view name) const;

    std::deque<Factory> _queue;
    bool _isBusy = false;
    std::size_t _amount = 0;
    std::vector<std::shared_ptr<Depositary>> _depositaries;
};

} // namespace framework
