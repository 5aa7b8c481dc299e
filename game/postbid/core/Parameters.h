#pragma once
// The SDK's parameter maps: keys in the order they were first added, values with their own
// type (int, long, float, double, text, bool), as the analytics back ends take them. Adding a
// key again replaces its value in place.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace QvxSDK::PostBidSDK {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    void Set(const std::string& key, V value) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        entries_.emplace_back(key, std::move(value));
    }
    const V* Find(const std::string& key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

using ParamValue = std::variant<int32_t, int64_t, float, double, std::string, bool>;
using Parameters = OrderedMap<ParamValue>;
using StringParameters = OrderedMap<std::string>;

// The value as text: numbers in the invariant form, flags as "True" / "False".
std::string ParamText(const ParamValue& value);

}  // namespace QvxSDK::PostBidSDK
