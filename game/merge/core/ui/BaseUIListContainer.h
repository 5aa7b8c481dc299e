#pragma once
// Shows a list of data as item objects under one parent, made from one item template (their
// arrangement is the parent's). Refreshing reuses the item objects it already has and makes or
// destroys only the difference; item i shows datum i. Setting the data changes nothing on screen
// until RefreshListDisplay. Main thread only.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/merge/core/ui/BaseUIListItem.h"

namespace MergeGame {

template <class T>
class BaseUIListContainer : public engine::Behaviour {
public:
    // Set up with the screen.
    engine::Ref<engine::Transform> _itemContainer;
    engine::Prefab _itemTemplate;  // its root carries a BaseUIListItem<T>

    template <class Sequence>
    void SetListData(const Sequence& data) {
        _itemDatas.clear();
        for (const auto& datum : data) _itemDatas.push_back(datum);
    }
    void AddItem(const T& datum) { _itemDatas.push_back(datum); }
    void ClearCurrentData() { _itemDatas.clear(); }

    // Makes the missing item objects (appended after the existing children) or destroys the
    // surplus from the end.
    void AdjustListItemCount() {
        const size_t m = _itemDatas.size();
        while (_items.size() < m) {
            engine::GameObject* go = engine::GameObject::Instantiate(
                _itemTemplate, _itemContainer ? _itemContainer.get() : &transform());
            auto* item = go ? go->GetComponent<BaseUIListItem<T>>() : nullptr;
            if (!item) {
                // A template without an item would leave a hole that SetUp cannot fill.
                engine::Log::Error("BaseUIListContainer - ", gameObject().name(),
                                   ": the item template carries no list item");
                if (go) engine::GameObject::Destroy(go);
                return;
            }
            _items.emplace_back(item);
        }
        while (_items.size() > m) {
            if (auto* item = _items.back().get()) engine::GameObject::Destroy(&item->gameObject());
            _items.pop_back();
        }
    }

    void RefreshListDisplay() {
        AdjustListItemCount();
        for (size_t i = 0; i < _itemDatas.size() && i < _items.size(); ++i)
            if (auto* item = _items[i].get()) item->SetUp(_itemDatas[i]);
    }

    virtual void ResetState() {
        for (const auto& item : _items)
            if (item) item->ResetState();
    }

    const std::vector<T>& ItemDatas() const { return _itemDatas; }
    int ItemCount() const { return static_cast<int>(_items.size()); }
    BaseUIListItem<T>* Item(int i) const {
        return i >= 0 && i < ItemCount() ? _items[static_cast<size_t>(i)].get() : nullptr;
    }

protected:
    std::vector<T> _itemDatas;
    std::vector<engine::Ref<BaseUIListItem<T>>> _items;
};

}  // namespace MergeGame
