#pragma once
// A list of rows made from one row template under a container, in display order; a list can be
// a row of another list.
#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/minigames/linking/UIListViewItem.h"

class UIListView : public UIListViewItem {
public:
    engine::Ref<UIListViewItem> m_TemplateUIItem;
    std::vector<engine::Ref<UIListViewItem>> m_ListUIItems;
    engine::Ref<engine::Transform> m_Container;
    bool m_IsInitialized = false;

    void Awake() override { init(); }
    // A list copied as a row of another list keeps its own template and container.
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(m_TemplateUIItem);
        copies.Remap(m_Container);
        for (auto& row : m_ListUIItems) copies.Remap(row);
    }
    // Once: the container defaults to the template's parent, and the template hides when the
    // container already holds rows.
    void init();
    // A new row showing data, last in the list; null without a template.
    virtual UIListViewItem* addItem(const std::any& data);
    // Moves a listed row: below 0 to the front, below the count (before the move) to that place,
    // else to the end; the display follows the list.
    virtual void reOrder(UIListViewItem* item, int newOrder);
    virtual void removeItem(UIListViewItem* item);
    // Destroys every row still there and empties the list.
    void clearAll();

    int Count() const { return static_cast<int>(m_ListUIItems.size()); }
    const std::vector<engine::Ref<UIListViewItem>>& ListUIItems() const { return m_ListUIItems; }
    int getOrder(const UIListViewItem* item) const;
    UIListViewItem* getItem(int index) const;
    static void ActiveObj(engine::GameObject* obj, bool active);
};
