#pragma once
// Enumerations stored as text. An enumeration attaches one string to some of its members by
// specialising StringValueAttribute<T> with a table of (member, string); EnumString<T> stores a
// member as that string and reads it back.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QVXGameEvent {

// Specialise with `static constexpr std::array<std::pair<T, std::string_view>, N> values`.
template <class T>
struct StringValueAttribute;

namespace EnumStringExtension {
// The string attached to the member, or none when it carries none.
template <class T>
std::optional<std::string> GetStringValue(T value) {
    for (const auto& [member, text] : StringValueAttribute<T>::values)
        if (member == value) return std::string(text);
    return std::nullopt;
}
}  // namespace EnumStringExtension

template <class T>
class EnumString {
public:
    std::string StringValue;

    // The member whose string equals StringValue (members tried in ascending order of value, the
    // first match wins); T's zero member when none matches.
    T EnumValue() const {
        std::vector<std::pair<T, std::string_view>> ordered(StringValueAttribute<T>::values.begin(),
                                                            StringValueAttribute<T>::values.end());
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [member, text] : ordered)
            if (text == StringValue) return member;
        return T{};
    }
    // Stores the member's string (empty when it carries none).
    void SetEnumValue(T value) {
        StringValue = EnumStringExtension::GetStringValue(value).value_or(std::string());
    }
};

}  // namespace QVXGameEvent
