#pragma once

#include "framework/depositary/Depositary.h"
#include "platform/Bytes.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Sound;
}

namespace framework {

/// Loads a sound library into the engine's mixer, where the whole program then finds its sounds by name. When the
/// library cannot be loaded the depositary never completes, and the game stays silent.
class MorvaneGameFrameworkAbstractMediaDepositary : public Depositary {
public:
    /// Starts loading; the constructor has done so once.
    void ini();
    /// Null when no library holds the name.
    std::shared_ptr<engine::Sound> getMedia(std::string_view className) const;

protected:
    /// The embedded library comes first; with neither, the depositary is complete at once.
    explicit MorvaneGameFrameworkAbstractMediaDepositary(std::string_view name, platform::ByteView embedded = {},
                                                         std::string address = {});

private:
    void adopt(platform::ByteView file);

    platform::ByteView _embedded;
    std::string _address;
    std::set<std::string, std::less<>> _soundNames;
};

} // namespace framework
