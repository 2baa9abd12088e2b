/*
 * Keeps one parsed configuration and one texture, and builds each particle system from a private
 * copy of the settings with the overrides written in.
 */
#include "framework/depositary/MorvaneGameFrameworkAbstractParticleDepositary.h"

#include "engine/particles/ParticleSystem.h"

#include <pugixml.hpp>

namespace framework {

MorvaneGameFrameworkAbstractParticleDepositary::MorvaneGameFrameworkAbstractParticleDepositary(
    std::string_view name, std::string_view configuration, platform::Picture picture, ParticleOverrides defaults)
    : Depositary(name),
      _configuration(parseXml(configuration)),
      _texture(engine::Texture::fromPicture(std::move(picture))),
      _defaults(std::move(defaults)) {
    if (!_configuration) throw std::invalid_argument("the particle configuration is not XML");
    complete();
}

std::shared_ptr<engine::ParticleSystem>
MorvaneGameFrameworkAbstractParticleDepositary::getParticle(const std::optional<ParticleOverrides>& overrides,
                                                            bool selfDisposal) const {
    pugi::xml_document copy;
    copy.reset(*_configuration);
    const pugi::xml_node settings = copy.document_element();
    // Overrides replace the defaults as a whole: with defaults for two settings and an override
    // for one, the other keeps the configuration's value. A key without a matching element has no
    // effect, since pugixml ignores writes to a null attribute.
    for (const auto& [key, value] : overrides ? *overrides : _defaults) {
        settings.child(key.c_str()).first_attribute().set_value(value.c_str());
    }

    auto system = std::make_shared<engine::ParticleSystem>(settings, _texture);
    if (selfDisposal) {
        // The listener is held by the system itself, so it captures a raw pointer; a shared one
        // would keep the system alive for ever.
        system->addEventListener(engine::COMPLETE, system.get(), [finished = system.get()] {
            finished->stop(true);
            finished->removeFromParent(true);
        });
    }
    return system;
}

} // namespace framework
