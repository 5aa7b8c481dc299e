/*
 * Makes list rows from a prefab and keeps references to them in display order. AddItem appends,
 * ReOrder changes both the list and the sibling order, and RemoveItem and ClearAll destroy the row
 * objects too. A reference can turn null when its row is destroyed elsewhere, so the loops test it
 * before use.
 */
#include "game/minigames/host/MiniGameLevelItemGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

using engine::Log;

MiniGameLevelItem* MiniGameLevelItemGenerator::AddItem(const void* itemData,
                                                       engine::Transform& container) {
    auto prefab = engine::Resources::Load<engine::Prefab>(uIItemTemplatePath);
    if (!prefab) {
        Log::Error("MiniGameLevelItemGenerator - no item template at ", uIItemTemplatePath);
        return nullptr;
    }
    engine::GameObject* row = engine::GameObject::Instantiate(*prefab, &container);
    row->SetActive(true);
    auto* item = row->GetComponent<MiniGameLevelItem>();
    if (!item) return nullptr;
    item->UpdateUI(itemData);
    m_ListUIItems.emplace_back(item);
    return item;
}

// newOrder is the position in the finished list; negative means first, too large means last.
// Moving A to 2 in A B C D erases it to B C D, then inserts it to give B C A D.
void MiniGameLevelItemGenerator::ReOrder(MiniGameLevelItem* item, int newOrder) {
    const int at = GetOrder(item);
    if (!item || at < 0) return;
    const int countBefore = Count();
    engine::Ref<MiniGameLevelItem> held = m_ListUIItems[at];
    m_ListUIItems.erase(m_ListUIItems.begin() + at);
    if (newOrder < 0)
        m_ListUIItems.insert(m_ListUIItems.begin(), held);
    else if (newOrder < countBefore)
        m_ListUIItems.insert(m_ListUIItems.begin() + std::min(newOrder, Count()), held);
    else
        m_ListUIItems.push_back(held);
    // Sending the rows to the end one by one, in list order, leaves the siblings in that same
    // order.
    for (auto& listed : m_ListUIItems)
        if (listed) listed->gameObject().transform().SetAsLastSibling();
}

void MiniGameLevelItemGenerator::RemoveItem(MiniGameLevelItem* item) {
    const int at = GetOrder(item);
    if (at < 0) return;
    m_ListUIItems.erase(m_ListUIItems.begin() + at);
    engine::GameObject::Destroy(&item->gameObject());
}

void MiniGameLevelItemGenerator::ClearAll() {
    for (auto& item : m_ListUIItems)
        if (item) engine::GameObject::Destroy(&item->gameObject());
    m_ListUIItems.clear();
}

int MiniGameLevelItemGenerator::GetOrder(const MiniGameLevelItem* item) const {
    // The null test on item keeps a null argument from matching a reference whose row is gone.
    for (size_t i = 0; i < m_ListUIItems.size(); ++i)
        if (item && m_ListUIItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

MiniGameLevelItem* MiniGameLevelItemGenerator::GetItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_ListUIItems[index].get();
}
