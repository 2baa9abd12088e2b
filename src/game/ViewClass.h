#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace game {

class IGameDisplayObject;

/// A class's name without its namespace, such as "FormGame". For an object: `shortClassName(typeid(object))`.
std::string shortClassName(const std::type_info& type);

/// A class of screen, component or field object as a value, which a notification can carry to the proxy that will
/// make the object. Get one from `viewClass<T>()`, or by name from `Imports`. A default one names no class.
class ViewClass {
public:
    constexpr ViewClass() = default;

    template <class T>
    static constexpr ViewClass of() {
        return {&typeid(T), nameOf<T>, []() -> std::shared_ptr<IGameDisplayObject> { return std::make_shared<T>(); }};
    }

    explicit operator bool() const { return _type != nullptr; }
    bool operator==(const ViewClass& other) const;

    /// The short name; empty when this names no class.
    const std::string& name() const;

    /// A new object of the class. Throws when this names no class.
    std::shared_ptr<IGameDisplayObject> make() const;

private:
    using Factory = std::shared_ptr<IGameDisplayObject> (*)();
    using Namer = const std::string& (*)();

    constexpr ViewClass(const std::type_info* type, Namer namer, Factory factory)
        : _type(type), _namer(namer), _factory(factory) {}

    /// Worked out once: every shell and spark is registered by this name.
    template <class T>
    static const std::string& nameOf() {
        static const std::string name = shortClassName(typeid(T));
        return name;
    }

    const std::type_info* _type = nullptr;
    Namer _namer = nullptr;
    Factory _factory = nullptr;
};

template <class T>
constexpr ViewClass viewClass() {
    return ViewClass::of<T>();
}

} // namespace game
