/*
 * An event that carries a read-only set of properties from a display object to its listeners. A
 * listener picks it by one of the typed constants and reads the values by key.
 */
#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/controller/events/PropertySet.h"
#include "game/controller/events/PropsIDs.h"

#include <stdexcept>

namespace game {

/// An event by which a display object tells its owner something, past the bus:
///
///     dispatchEvent(GameEvents::UPGRADE_SLICKED, GameEvents({{key, value}}));
class GameEvents : public engine::Event {
public:
    using Type = engine::EventType<GameEvents>;

    static constexpr Type SLOT_CLICKED{"slot_clicked"};
    static constexpr Type GATE_STATE{"gate_state"};
    static constexpr Type UPGRADE_SLICKED{"upgrade_slicked"};
    static constexpr Type BASE_TOWER_HP_CHANGED{"base_tower_hp_changed"};
    static constexpr Type NATIVE_STAGE_BTN_CLICKED{"native_stage_btn_clicked"};

    explicit GameEvents(std::shared_ptr<const IPropertySet> properties) : m_Properties(std::move(properties)) {
        // Refusing null here is what lets Properties dereference the pointer without a test.
        if (!m_Properties) throw std::invalid_argument("properties in null");
    }

    explicit GameEvents(PropertySet::Entries entries) : GameEvents(std::make_shared<PropertySet>(entries)) {}

    // The reference is valid only while something still shares the set, normally the event itself.
    const IPropertySet& Properties() const { return *m_Properties; }

private:
    std::shared_ptr<const IPropertySet> m_Properties;
};

} // namespace game
