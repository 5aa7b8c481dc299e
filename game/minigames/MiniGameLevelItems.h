#pragma once
// The level list of the campaign mini-game: which mini-game levels the tile-game level reached
// has unlocked, and the rows that show them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/minigames/linking/SaveGameManager.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One range of mini-game levels; `from` is carried but never read.
struct UnlockLevelData {
    int from = 0;
    int to = 0;
    int step = 0;
    int reward = 0;
};

struct LevelUnlockConfig {
    std::vector<UnlockLevelData> unlockLevelsData;

    // The remote JSON form, its ranges sorted by `to` (equal ones keep their order); an
    // unreadable text or member gives no ranges.
    static LevelUnlockConfig FromJson(const std::string& text);
};

// The tile-game level each mini-game level 1 .. T + 1 needs, T being the last range's `to`,
// the running requirement starting at `start`. The red-dot check walks on past the last range
// with its step once more; the list keeps the last requirement.
std::vector<int> LevelRequirements(const LevelUnlockConfig& config, int start, bool redDotWalk);

class MiniGameLevelItem : public engine::Behaviour {
public:
    virtual void UpdateUI(const void* /*data*/) {}
    virtual void OnClick() {}
};

class LinkingLevelItem : public MiniGameLevelItem {
public:
    enum class LevelItemState { Lock = 0, Unlock = 1, Complete = 2, ComingSoon = 3 };
    struct LinkingLevelItemData {
        LevelItemState State = LevelItemState::Lock;
        int Level = 0;
        int LevelToUnlock = 0;
        int CoinReward = 0;
    };

    engine::Ref<engine::GameObject> lockPart, unlockPart, comingSoonPart, completePart, levelPart;
    engine::Ref<engine::ui::Image> backgroundImg;
    std::vector<std::string> backgroundSprites;  // 0 playable rows, 1 the others
    engine::Ref<engine::ui::Text> levelText, lockLevelText, rewardText;

    void UpdateUI(const void* data) override;
    void OnClick() override;
    const LinkingLevelItemData& levelItemData() const { return _levelItemData; }

    // The row's object template.
    static void Build(engine::GameObject& root);

private:
    LinkingLevelItemData _levelItemData;
};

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

class LinkingLevelItemGenerator : public MiniGameLevelItemGenerator {
public:
    static constexpr const char* kTemplate = "MiniGame/LinkingLevelItem";
    static constexpr float kRowPitch = 414;

    LinkingLevelItemGenerator() : MiniGameLevelItemGenerator(kTemplate) {}
    // The row template, registered with the scene's resources.
    static void RegisterTemplates();
    void GenerateLevelItems(int mainGameLevel, const LevelUnlockConfig& config,
                            engine::RectTransform& verticalContainer) override;
    bool CheckNewLevelUnlock(int mainGameLevel, const LevelUnlockConfig& config) override;
};
