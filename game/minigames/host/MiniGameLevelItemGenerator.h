#pragma once
// The base of the level list builders: rows made from one template, kept in display order. A
// game with only this base gets an empty list and never a red dot.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/minigames/host/LevelUnlockConfig.h"
#include "game/minigames/host/MiniGameLevelItem.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class MiniGameLevelItemGenerator {
public:
    explicit MiniGameLevelItemGenerator(std::string templatePath = "")
        : uIItemTemplatePath(std::move(templatePath)) {}
    virtual ~MiniGameLevelItemGenerator() = default;

    std::string uIItemTemplatePath;

    virtual void GenerateLevelItems(int /*mainGameLevel*/, const LevelUnlockConfig& /*config*/,
                                    engine::RectTransform& /*verticalContainer*/) {
        ClearAll();
    }
    MiniGameLevelItem* AddItem(const void* itemData, engine::Transform& container);
    void ReOrder(MiniGameLevelItem* item, int newOrder);
    void RemoveItem(MiniGameLevelItem* item);
    void ClearAll();
    virtual bool CheckNewLevelUnlock(int /*mainGameLevel*/, const LevelUnlockConfig& /*config*/) {
        return false;
    }
    int GetOrder(const MiniGameLevelItem* item) const;
    MiniGameLevelItem* GetItem(int index) const;
    int Count() const { return static_cast<int>(m_ListUIItems.size()); }

protected:
    std::vector<engine::Ref<MiniGameLevelItem>> m_ListUIItems;
};
