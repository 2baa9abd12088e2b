#pragma once

#include "engine/core/Trackable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class IPropertySet;
struct PropertyValue;

using PropertyArray = std::vector<PropertyValue>;
using PropertyRecord = std::map<std::string, PropertyValue, std::less<>>;
using PropertyBytes = std::vector<std::uint8_t>;

/// What a property can hold: nothing, a plain value, or a share in something larger.
struct PropertyValue : std::variant<std::monostate, bool, double, std::string, std::shared_ptr<PropertyArray>,
                                    std::shared_ptr<PropertyRecord>, std::shared_ptr<PropertyBytes>,
                                    std::shared_ptr<IPropertySet>, std::shared_ptr<engine::Trackable>> {
    using Variant = variant;
    using variant::variant;
    PropertyValue(int number) : variant(static_cast<double>(number)) {}
    PropertyValue(const char* text) : variant(std::string(text)) {}
    PropertyValue(std::string_view text) : variant(std::string(text)) {}

    bool isNull() const { return index() == 0; }

    /// The shared T that this holds, or null when it holds anything else.
    template <class T>
    std::shared_ptr<T> as() const {
        if constexpr (std::is_base_of_v<engine::Trackable, T>) {
            const auto* object = std::get_if<std::shared_ptr<engine::Trackable>>(static_cast<const Variant*>(this));
            return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
        } else {
            const auto* held = std::get_if<std::shared_ptr<T>>(static_cast<const Variant*>(this));
            return held ? *held : nullptr;
        }
    }
};

enum class PropertyType { PropertySet, ByteArray, Array, String, Boolean, Int, Number, Object };

/// Values by key, read back with typed getters that never throw. A key that holds null counts as absent.
class IPropertySet {
public:
    virtual ~IPropertySet() = default;

    // These four read the value's text form. For an absent key they give "", the lowest int, not-a-number and false.
    virtual std::string GetString(std::string_view id) const = 0;
    virtual int GetInt(std::string_view id) const = 0;
    virtual double GetNumber(std::string_view id) const = 0;
    virtual bool GetBool(std::string_view id) const = 0;

    virtual std::shared_ptr<PropertyArray> GetArray(std::string_view id) const = 0;
    virtual std::shared_ptr<IPropertySet> GetProperties(std::string_view id) const = 0;
    virtual PropertyValue GetObject(std::string_view id) const = 0;
    virtual std::shared_ptr<PropertyBytes> GetBinaryStream(std::string_view id) const = 0;

    virtual bool ContainsProperty(std::string_view id) const = 0;
    virtual PropertyType GetPropertyType(std::string_view id) const = 0;

    virtual void SetValue(std::string_view id, PropertyValue value) = 0;
    virtual void SetValueFrom(std::string_view id, const IPropertySet& other) = 0;

    /// Keys that hold null are listed too.
    virtual std::vector<std::string> GetAllIDs() const = 0;
    virtual std::shared_ptr<IPropertySet> GetPropsRange(const std::vector<std::string>& ids) const = 0;
    virtual void ClearPropsRange(const std::vector<std::string>& ids) = 0;
    virtual void ClearProperty(std::string_view id) = 0;

    virtual std::string ToString() const = 0;
};

} // namespace game
