#pragma once

#include "game/Engine.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// Gives each live field object a mediator of its own under a numbered name, such as "ShellMediator_3", and drops it
/// again by object.
class MediatorsRegistry : public engine::Singleton<MediatorsRegistry> {
public:
    /// `M` has a NAME and is made from the object and a name.
    template <class M, class T>
    void addMediatorToRegister(const std::shared_ptr<T>& object) {
        engine::Facade::getInstance().addMediator(std::make_shared<M>(object, enter(M::NAME, *object)));
    }

    /// Drops every mediator of the object; it need not have any.
    void removeMediatorRegistarion(const DisplayObject& object);
    void resetRegisteredMediators();

private:
    struct Entry {
        std::string_view kind;
        int number;

        std::string name() const { return std::string(kind) + "_" + std::to_string(number); }
    };

    /// Records a new mediator of the object and returns its name.
    std::string enter(std::string_view kind, const DisplayObject& object);

    std::unordered_multimap<const DisplayObject*, Entry> _entries;
    /// The numbers in use, by kind, so that naming does not walk all that is on the field.
    std::map<std::string_view, std::set<int>> _numbers;
};

} // namespace game
