#pragma once

#include "engine/render/Texture.h"
#include "framework/AsyncLoaders.h"
#include "framework/depositary/Depositary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ParticleSystem;
}

namespace framework {

/// By the name of a setting of a particle configuration, a new text for its first attribute.
using ParticleOverrides = std::map<std::string, std::string>;

/// Makes particle systems from one configuration and one shared texture. It is complete as soon as it is made.
class MorvaneGameFrameworkAbstractParticleDepositary : public Depositary {
public:
    /// A new system, which the caller starts, shows and puts on the animation clock. Given overrides take the place of
    /// the default ones. With `selfDisposal` the system removes itself when its last particle has died.
    std::shared_ptr<engine::ParticleSystem> getParticle(const std::optional<ParticleOverrides>& overrides = {},
                                                        bool selfDisposal = false) const;

protected:
    /// Throws std::invalid_argument when the configuration is not XML.
    MorvaneGameFrameworkAbstractParticleDepositary(std::string_view name, std::string_view configuration,
                                                   platform::Picture picture, ParticleOverrides defaults = {});

private:
    Xml _configuration;
    engine::TexturePtr _texture;
    ParticleOverrides _defaults;
};

} // namespace framework
