#pragma once
// Compile-time type names, for objects named after their component's type.
#include <string>
#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;  // "... [with T = ns::Type; ...]"
    auto start = p.find("T = ") + 4;
    auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}

// "AFramework::StateManager" -> "AFramework.StateManager" (the dotted form the game uses).
template <class T>
std::string FullTypeName() {
    std::string s(RawTypeName<T>());
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// "AFramework::StateManager" -> "StateManager".
template <class T>
std::string ShortTypeName() {
    std::string_view s = RawTypeName<T>();
    auto lt = s.find('<');
    auto head = lt == std::string_view::npos ? s : s.substr(0, lt);
    auto colon = head.rfind("::");
    return std::string(colon == std::string_view::npos ? s : s.substr(colon + 2));
}

}  // namespace engine
