/*
 * Supplies the name, comparison and creation behind ViewClass, a small value made of a type
 * pointer and two function pointers, all null when it names no class.
 */
#include "game/ViewClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace game {

std::string shortClassName(const std::type_info& type) {
    const auto release = [](char* text) { std::free(text); };
    // The demangled text is allocated with malloc, hence free. If demangling fails, the raw name
    // is used.
    const std::unique_ptr<char, decltype(release)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            release);
    const std::string_view name = readable ? readable.get() : type.name();
    // Looks for the scope only before any template arguments: "game::Box<game::Arrow>" gives
    // "Box<game::Arrow>", not "Arrow>".
    const auto scopeEnd = name.rfind(':', name.find('<'));
    return std::string(scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 1));
}

bool ViewClass::operator==(const ViewClass& other) const {
    // Compares the types themselves, since one type may have several type_info objects. An empty
    // value equals only another empty one.
    return _type && other._type ? *_type == *other._type : _type == other._type;
}

const std::string& ViewClass::name() const {
    static const std::string none;
    return _namer ? _namer() : none;
}

std::shared_ptr<IGameDisplayObject> ViewClass::make() const {
    if (!_factory) throw std::logic_error("An object was requested without a class");
    return _factory();
}

} // namespace game
