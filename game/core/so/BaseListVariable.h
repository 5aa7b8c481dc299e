#pragma once
// An asset that holds a list and tells its subscribers (OnListChanged, no arguments) after every
// change it makes through its operations, synchronously and after the new state is stored.
// Writing through the indexer changes an item silently. Unless _dontClearOnDisable is set, the
// list is emptied (silently) whenever the asset is loaded and whenever it is unloaded.
// Compare decides whether UpdateValueAt skips an equal item; the base treats no two items as
// equal. Add's duplicate test, Remove and Contain use the element type's own equality (value for
// numbers and texts, identity for objects). Main thread only.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/so/AssetFieldReader.h"
#include "game/core/so/DataAsset.h"
#include "game/core/so/Multicast.h"

template <class T>
class BaseListVariable : public SoSystem::DataAsset {
public:
    // Set up with the asset.
    std::string _explanation;
    bool _dontDuplicateValue = false;
    bool _dontClearOnDisable = false;

    T LastAdd{};
    T LastRemove{};
    int LastChangedIndex = 0;

    SoSystem::Multicast<> OnListChanged;

    int Count() const { return static_cast<int>(_list.size()); }
    // A copy of the items in order.
    std::vector<T> Array() const { return _list; }

    void Add(T item) {
        if (_dontDuplicateValue && Contain(item)) return;
        _list.push_back(item);
        LastAdd = std::move(item);
        OnListChanged.Invoke();
    }

    void Remove(T item) {  // by value: the item may be one of this list's own
        auto it =
            std::find_if(_list.begin(), _list.end(), [&](const T& x) { return Same(x, item); });
        if (it == _list.end()) {
            engine::Log::Info("value [", Describe(item), "] is not contained in list, ignore!");
            return;
        }
        _list.erase(it);
        LastRemove = std::move(item);
        OnListChanged.Invoke();
    }

    // idx must lie in 0 to Count - 1; any other index is refused with a log line.
    void UpdateValueAt(int idx, T newValue) {
        if (idx < 0 || idx >= Count()) {
            engine::Log::Error("UpdateValueAt - index ", idx, " out of range, count ", Count());
            return;
        }
        if (Compare(_list[static_cast<size_t>(idx)], newValue)) return;
        _list[static_cast<size_t>(idx)] = std::move(newValue);
        LastChangedIndex = idx;
        OnListChanged.Invoke();
    }

    bool Contain(const T& item) const {
        return std::any_of(_list.begin(), _list.end(), [&](const T& x) { return Same(x, item); });
    }

    void Clear() {
        _list.clear();
        OnListChanged.Invoke();
    }

    // A missing list is ignored. Duplicates are kept, LastAdd is untouched, one notification.
    void AssignNew(const std::vector<T>* newList) {
        if (!newList) return;
        std::vector<T> copy = *newList;  // newList may be this list's own Array()
        _list = std::move(copy);
        OnListChanged.Invoke();
    }
    void AssignNew(const std::vector<T>& newList) { AssignNew(&newList); }

    // Silent access; an index outside the list throws std::out_of_range.
    T& operator[](int idx) { return _list.at(static_cast<size_t>(idx)); }
    const T& operator[](int idx) const { return _list.at(static_cast<size_t>(idx)); }

    void ReadFields(const engine::JsonNode& fields) override {
        SoSystem::AssetFieldReader::ReadMember(fields, "_explanation", _explanation);
        SoSystem::AssetFieldReader::ReadMember(fields, "_dontDuplicateValue", _dontDuplicateValue);
        SoSystem::AssetFieldReader::ReadMember(fields, "_dontClearOnDisable", _dontClearOnDisable);
        SoSystem::AssetFieldReader::ReadMember(fields, "_list", _list);
    }

protected:
    virtual bool Compare(const T& /*item1*/, const T& /*item2*/) const { return false; }

    void OnLoad() override {
        if (!_dontClearOnDisable) _list.clear();
    }
    void OnUnload() override {
        if (!_dontClearOnDisable) _list.clear();
    }

    // Identity for engine objects (it survives their destruction), value equality otherwise.
    static bool Same(const T& a, const T& b) {
        if constexpr (requires { a.lifeline_(); }) {
            return a.lifeline_() == b.lifeline_();
        } else {
            return a == b;
        }
    }

    static std::string Describe(const T& item) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            return engine::Text::ToString(item);
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(item);
        } else if constexpr (requires { item.get()->name(); }) {
            return item.get() ? item.get()->name() : std::string("null");
        } else {
            return std::string("item");
        }
    }

    std::vector<T> _list;
};
