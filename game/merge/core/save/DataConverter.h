#pragma once
// The field-order text form of a plain record: each field's value as text, joined with "#" in
// the order its type's FieldOrderTable gives (no names, no escaping). Text fields are
// std::optional<std::string> (absent cannot be written) and number fields int32 (decimal, a
// leading "-" when negative; read back with an optional sign and surrounding blanks).
// Reading keeps empty parts; fields after the last part keep their defaults; more parts than
// fields, or a part that is not an integer where one is due, refuses the text.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace MergeGame {

// One field of a record type with its place in the text form.
template <class T, class M>
struct FieldOrder {
    int order;
    M T::*member;
};
// Spelled out: clang 16 (the fuzz build) does not deduce an aggregate's arguments by itself.
template <class T, class M>
FieldOrder(int, M T::*) -> FieldOrder<T, M>;

// Specialised per record type: `static constexpr auto fields` = a tuple of FieldOrder.
template <class T>
struct FieldOrderTable;

class DataConverter {
public:
    template <class T>
    static std::optional<std::string> ToStringWithTrimFieldNames(const T& record,
                                                                 std::string* error = nullptr) {
        std::vector<std::pair<int, std::string>> parts;
        bool ok = true;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto& value = record.*(field.member);
                        if constexpr (std::is_same_v<std::decay_t<decltype(value)>,
                                                     std::optional<std::string>>) {
                            if (!value) {
                                ok = false;
                                return;
                            }
                            parts.emplace_back(field.order, *value);
                        } else {
                            parts.emplace_back(field.order, std::to_string(value));
                        }
                    }(),
                    ...);
            },
            FieldOrderTable<T>::fields);
        if (!ok) {
            if (error) *error = "a text field is absent";
            return std::nullopt;
        }
        std::stable_sort(parts.begin(), parts.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string out;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i) out += '#';
            out += parts[i].second;
        }
        return out;
    }

    template <class T>
    static std::optional<T> FromTrimFieldNameString(std::string_view text,
                                                    std::string* error = nullptr) {
        std::vector<std::string_view> parts;
        for (size_t start = 0;;) {
            const size_t hash = text.find('#', start);
            parts.push_back(
                text.substr(start, hash == std::string_view::npos ? hash : hash - start));
            if (hash == std::string_view::npos) break;
            start = hash + 1;
        }
        constexpr size_t count =
            std::tuple_size_v<std::decay_t<decltype(FieldOrderTable<T>::fields)>>;
        if (parts.size() > count) {
            if (error)
                *error = std::to_string(parts.size()) + " parts for " + std::to_string(count) +
                         " fields";
            return std::nullopt;
        }
        T record{};
        bool ok = true;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const size_t index = IndexOfOrder<T>(field.order);
                        if (!ok || index >= parts.size()) return;
                        auto& target = record.*(field.member);
                        if constexpr (std::is_same_v<std::decay_t<decltype(target)>,
                                                     std::optional<std::string>>) {
                            target = std::string(parts[index]);
                        } else if (!ParseInt(parts[index], target)) {
                            ok = false;
                            if (error)
                                *error = "part " + std::to_string(index) + " [" +
                                         std::string(parts[index]) + "] is not an integer";
                        }
                    }(),
                    ...);
            },
            FieldOrderTable<T>::fields);
        if (!ok) return std::nullopt;
        return record;
    }

private:
    // The rank of an order number among the type's order numbers.
    template <class T>
    static size_t IndexOfOrder(int order) {
        size_t below = 0;
        std::apply([&](const auto&... f) { ((below += f.order < order ? 1 : 0), ...); },
                   FieldOrderTable<T>::fields);
        return below;
    }

    static bool ParseInt(std::string_view part, int32_t& out) {
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!part.empty() && blank(part.front())) part.remove_prefix(1);
        while (!part.empty() && blank(part.back())) part.remove_suffix(1);
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        if (part.empty() || part.front() == '+') return false;
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size()) return false;
        out = value;
        return true;
    }
};

}  // namespace MergeGame
