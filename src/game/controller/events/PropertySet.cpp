/*
 * Keeps named values in one record and converts them to the type that the caller asks for. Reads
 * go through stored(), which hands back a null value for an unknown id, so a missing entry and a
 * null one look alike to the getters. GetInt and GetBool, and GetNumber for anything but a double,
 * work from the text form of a value, while the object getters cast and give null on a mismatch.
 * Writes end in SetValue, which changes one entry or swaps the whole record.
 */
#include "game/controller/events/PropertySet.h"

#include "engine/core/Trace.h"
#include "game/controller/events/PropsIDs.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

template <class T>
const T* plainValue(const PropertyValue& value) {
    return std::get_if<T>(static_cast<const PropertyValue::Variant*>(&value));
}

std::string textForm(const PropertyValue& value) {
    if (const auto* text = plainValue<std::string>(value)) return *text;
    if (const auto* number = plainValue<double>(value)) return engine::toText(*number);
    if (const auto* flag = plainValue<bool>(value)) return engine::toText(*flag);
    return value.isNull() ? "null" : "[object]";
}

/// The integer that `text` begins with, wrapped to 32 bits; 0 when there is none.
int leadingInteger(std::string_view text) {
    // Text of blanks alone makes the search return npos; taking the smaller of that and the size
    // keeps remove_prefix within the text.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);

    std::uint32_t value = 0;
    // Unsigned arithmetic makes an overflow wrap in a defined way: "4294967297" gives 1. Reading
    // stops at the first other character, so "12.9" gives 12.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    return static_cast<int>(isNegative ? 0 - value : value);
}

} // namespace

const std::shared_ptr<const IPropertySet> PropertySet::Empty = std::make_shared<PropertySet>();

PropertySet::PropertySet(Entries entries) {
    for (const auto& [id, value] : entries) {
        SetValue(id, value);
        // A whole record replaces what was stored before it, and the entries listed after it are
        // not read.
        if (id == PropsIDs::ProtectedData) break;
    }
}

std::string PropertySet::GetString(std::string_view id) const {
    return ContainsProperty(id) ? textForm(stored(id)) : "";
}

int PropertySet::GetInt(std::string_view id) const {
    // The lowest int marks a missing or null entry, whereas text that is present but has no
    // leading digits gives 0.
    return ContainsProperty(id) ? leadingInteger(GetString(id)) : std::numeric_limits<int>::min();
}

double PropertySet::GetNumber(std::string_view id) const {
    const PropertyValue value = stored(id);
    if (const auto* number = plainValue<double>(value)) return *number;
    return engine::parseLeadingNumber(GetString(id)).value_or(engine::NOT_A_NUMBER);
}

bool PropertySet::GetBool(std::string_view id) const {
    return GetString(id) == "true";
}

std::shared_ptr<PropertyArray> PropertySet::GetArray(std::string_view id) const {
    return stored(id).as<PropertyArray>();
}

std::shared_ptr<IPropertySet> PropertySet::GetProperties(std::string_view id) const {
    return stored(id).as<IPropertySet>();
}

PropertyValue PropertySet::GetObject(std::string_view id) const {
    // This hands out the live record, not a copy, so later changes on either side show on both.
    return id == PropsIDs::ProtectedData ? PropertyValue(m_Data) : stored(id);
}

std::shared_ptr<PropertyBytes> PropertySet::GetBinaryStream(std::string_view id) const {
    return stored(id).as<PropertyBytes>();
}

bool PropertySet::ContainsProperty(std::string_view id) const {
    return !stored(id).isNull();
}

PropertyType PropertySet::GetPropertyType(std::string_view id) const {
    const PropertyValue value = stored(id);
    if (value.as<IPropertySet>()) return PropertyType::PropertySet;
    if (value.as<PropertyBytes>()) return PropertyType::ByteArray;
    if (value.as<PropertyArray>()) return PropertyType::Array;
    if (plainValue<std::string>(value)) return PropertyType::String;
    if (plainValue<bool>(value)) return PropertyType::Boolean;
    // A double of 3.0 is reported as Int and 3.5 as Number. A missing id matches none of these
    // tests and ends as Object.
    if (const auto* number = plainValue<double>(value))
        return engine::toInt(*number) == *number ? PropertyType::Int : PropertyType::Number;
    return PropertyType::Object;
}

void PropertySet::SetValue(std::string_view id, PropertyValue value) {
    // Under the reserved key a value that is no record is ignored, so this method never leaves
    // m_Data null.
    if (id != PropsIDs::ProtectedData)
        m_Data->insert_or_assign(std::string(id), std::move(value));
    else if (auto record = value.as<PropertyRecord>())
        m_Data = std::move(record);
}

void PropertySet::SetValueFrom(std::string_view id, const IPropertySet& other) {
    SetValue(id, other.GetObject(id));
}

std::vector<std::string> PropertySet::GetAllIDs() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : *m_Data)
        ids.push_back(id);
    return ids;
}

std::shared_ptr<IPropertySet> PropertySet::GetPropsRange(const std::vector<std::string>& ids) const {
    auto range = std::make_shared<PropertySet>();
    for (const std::string& id : ids)
        if (ContainsProperty(id)) range->SetValueFrom(id, *this);
    return range;
}

void PropertySet::ClearPropsRange(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        ClearProperty(id);
}

void PropertySet::ClearProperty(std::string_view id) {
    if (ContainsProperty(id)) m_Data->erase(m_Data->find(id));
}

std::string PropertySet::ToString() const {
    std::string entries;
    // The first entry opens with a space and later ones with a comma: a and b holding x and y give
    // { "a":"x", "b":"y" }, and an empty set gives { }.
    for (const auto& [id, value] : *m_Data)
        entries += (entries.empty() ? " \"" : ", \"") + id + "\":\"" + textForm(value) + '"';
    return "{" + entries + " }";
}

PropertyValue PropertySet::stored(std::string_view id) const {
    const auto found = m_Data->find(id);
    return found == m_Data->end() ? PropertyValue() : found->second;
}

} // namespace game
