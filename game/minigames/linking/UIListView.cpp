#include "game/minigames/linking/UIListView.h"

#include <algorithm>

void UIListView::init() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    UIListViewItem* tmpl = m_TemplateUIItem.get();
    if (tmpl && !m_Container)
        m_Container = engine::Ref<engine::Transform>(tmpl->transform().parent());
    if (tmpl && m_Container && m_Container->childCount() > 0) tmpl->gameObject().SetActive(false);
}

UIListViewItem* UIListView::addItem(const std::any& data) {
    init();
    UIListViewItem* tmpl = m_TemplateUIItem.get();
    if (!tmpl) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(tmpl->gameObject(), m_Container.get());
    if (!go) return nullptr;
    go->SetActive(true);
    auto* row = go->GetComponent<UIListViewItem>();
    if (!row) return nullptr;
    row->updateUI(data);
    m_ListUIItems.emplace_back(row);
    return row;
}

int UIListView::getOrder(const UIListViewItem* item) const {
    for (size_t i = 0; i < m_ListUIItems.size(); ++i)
        if (item && m_ListUIItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

UIListViewItem* UIListView::getItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_ListUIItems[static_cast<size_t>(index)].get();
}

void UIListView::reOrder(UIListViewItem* item, int newOrder) {
    const int at = getOrder(item);
    if (at < 0) return;
    const int count = Count();
    engine::Ref<UIListViewItem> row = m_ListUIItems[static_cast<size_t>(at)];
    m_ListUIItems.erase(m_ListUIItems.begin() + at);
    if (newOrder < 0)
        m_ListUIItems.insert(m_ListUIItems.begin(), row);
    else if (newOrder < count)
        m_ListUIItems.insert(m_ListUIItems.begin() + std::min(newOrder, Count()), row);
    else
        m_ListUIItems.push_back(row);
    for (const auto& r : m_ListUIItems)
        if (UIListViewItem* listed = r.get()) listed->transform().SetAsLastSibling();
}

void UIListView::removeItem(UIListViewItem* item) {
    const int at = getOrder(item);
    if (at < 0) return;
    m_ListUIItems.erase(m_ListUIItems.begin() + at);
    engine::GameObject::Destroy(&item->gameObject());
}

void UIListView::clearAll() {
    for (const auto& r : m_ListUIItems)
        if (UIListViewItem* row = r.get()) engine::GameObject::Destroy(&row->gameObject());
    m_ListUIItems.clear();
}

void UIListView::ActiveObj(engine::GameObject* obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}
