/*
 * Declares a property set whose entries live in a record held by shared pointer. Reads convert on
 * demand and writes go to that one record, so sets that share it see each other's changes.
 * Subclasses can reach the record directly but cannot change how SetValue works.
 */
#pragma once

#include "game/controller/events/IPropertySet.h"

#include <initializer_list>
#include <utility>

namespace game {

/// The values that a GameEvents carries. The key PropsIDs::ProtectedData stands for the whole record of entries:
/// reading it shares the record, and writing it replaces the record.
class PropertySet : public IPropertySet {
public:
    using Entries = std::initializer_list<std::pair<std::string_view, PropertyValue>>;

    static constexpr std::string_view StringType = "String";
    static constexpr std::string_view IntType = "int";
    static constexpr std::string_view NumberType = "Number";
    static constexpr std::string_view ArrayType = "Array";
    static constexpr std::string_view IPropertySetType = "IPropertySet";
    static constexpr std::string_view ObjectType = "Object";
    static constexpr std::string_view ByteArrayType = "ByteArray";
    static constexpr std::string_view DoesNotExist = "DoesNotExist";

    /// For events that need no data.
    static const std::shared_ptr<const IPropertySet> Empty;

    // The keys need to last only for the call, since storing an entry copies its key into a
    // string.
    explicit PropertySet(Entries entries = {});

    std::string GetString(std::string_view id) const override;
    int GetInt(std::string_view id) const override;
    double GetNumber(std::string_view id) const override;
    bool GetBool(std::string_view id) const override;
    std::shared_ptr<PropertyArray> GetArray(std::string_view id) const override;
    std::shared_ptr<IPropertySet> GetProperties(std::string_view id) const override;
    PropertyValue GetObject(std::string_view id) const override;
    std::shared_ptr<PropertyBytes> GetBinaryStream(std::string_view id) const override;
    bool ContainsProperty(std::string_view id) const override;
    PropertyType GetPropertyType(std::string_view id) const override;
    // The constructor calls this method, and a virtual call there would not reach a subclass's
    // override; being final, it acts the same during and after construction.
    void SetValue(std::string_view id, PropertyValue value) final;
    void SetValueFrom(std::string_view id, const IPropertySet& other) override;
    std::vector<std::string> GetAllIDs() const override;
    std::shared_ptr<IPropertySet> GetPropsRange(const std::vector<std::string>& ids) const override;
    void ClearPropsRange(const std::vector<std::string>& ids) override;
    void ClearProperty(std::string_view id) override;
    std::string ToString() const override;
    std::string toString() const { return ToString(); }

protected:
    // The methods dereference this without a check, so it must not be null. Copying a PropertySet
    // copies the pointer, and both copies then work on one record.
    std::shared_ptr<PropertyRecord> m_Data = std::make_shared<PropertyRecord>();

private:
    // Gives a null value for an unknown id and adds no entry for it.
    PropertyValue stored(std::string_view id) const;
};

} // namespace game
