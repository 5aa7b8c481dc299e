#pragma once
// A dictionary that travels as two parallel lists, "_keys" and "_values". Entries keep the order
// in which they were first added, so a saved file lists its records in registration order.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace AFramework {

template <class TKey, class TValue>
class SerializableDictionaryBase {
public:
    using Entry = std::pair<TKey, TValue>;

    // Inserts or replaces; a replaced entry keeps its place.
    TValue& operator[](const TKey& key) {
        if (TValue* v = Find(key)) return *v;
        _entries.emplace_back(key, TValue{});
        return _entries.back().second;
    }
    TValue* Find(const TKey& key) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    const TValue* Find(const TKey& key) const {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    // Fills the two lists from the entries, in order.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [k, v] : _entries) {
            _keys.push_back(k);
            _values.push_back(v);
        }
    }
    // Rebuilds the entries pairwise from the lists (a longer list's tail is dropped), then empties
    // the lists. A key listed twice keeps its last value.
    void OnAfterDeserialize() {
        _entries.clear();
        const size_t n = std::min(_keys.size(), _values.size());
        for (size_t i = 0; i < n; ++i) (*this)[_keys[i]] = _values[i];
        _keys.clear();
        _values.clear();
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;

private:
    std::vector<Entry> _entries;
};

}  // namespace AFramework
