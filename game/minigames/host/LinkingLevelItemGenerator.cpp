/*
 * Fills the linking level list from the unlock ranges and the player's record, and tells whether a
 * new level has opened. One pass gives each level a state and a row, and notes the first unlocked,
 * last unlocked and first locked levels. Those then drive the scroll position, the stored
 * lastUnlockLevel, the tutorial hand and the hint on the main game button. The row template must
 * be registered before rows are generated, because the base class loads it by path.
 */
#include "game/minigames/host/LinkingLevelItemGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/host/LinkingLevelItem.h"
#include "game/minigames/linking/SaveGameManager.h"

using engine::Log;

void LinkingLevelItemGenerator::RegisterTemplates() {
    engine::Resources::RegisterPrefab(
        kTemplate, engine::Prefab("LinkingLevelItem", &LinkingLevelItem::Build, true));
}

void LinkingLevelItemGenerator::GenerateLevelItems(int mainGameLevel,
                                                   const LevelUnlockConfig& config,
                                                   engine::RectTransform& verticalContainer) {
    using State = LinkingLevelItem::LevelItemState;
    ClearAll();
    // Indexed by level - 1 below, up to the coming-soon row, so a non-empty result must hold at
    // least last + 1 entries.
    const std::vector<int> needs = LevelRequirements(config, 1, false);
    if (needs.empty()) return;
    const auto& ranges = config.unlockLevelsData;
    const int last = ranges.back().to;
    Pellarin::UserData& record = Pellarin::CurrentUserData();
    engine::GameObject* firstUnlockedRow = nullptr;
    int unlocked = 0, locked = 0, firstUnlocked = 0, lastUnlocked = 0, firstLocked = 0;
    size_t idx = 0;
    for (int level = 1; level <= last + 1; ++level) {
        while (idx < ranges.size() && level > ranges[idx].to) ++idx;
        const int need = needs[level - 1];
        LinkingLevelItem::LinkingLevelItemData data{State::Lock, level, need, 0};
        if (level == last + 1) {
            data.State = State::ComingSoon;
        } else if (mainGameLevel < need) {
            ++locked;
            if (!firstLocked) firstLocked = level;
        } else if (record.CheckCompleteLevel(level)) {
            data.State = State::Complete;
        } else {
            data.State = State::Unlock;
            data.CoinReward = idx < ranges.size() ? ranges[idx].reward : 0;
            ++unlocked;
            lastUnlocked = level;
            if (!firstUnlocked) firstUnlocked = level;
        }
        MiniGameLevelItem* row = AddItem(&data, verticalContainer);
        if (row && level == firstUnlocked && data.State == State::Unlock)
            firstUnlockedRow = &row->gameObject();
    }
    const int scrollTo = firstUnlocked ? firstUnlocked : firstLocked ? firstLocked : last + 1;
    // Scrolls to the first unlocked row, else the first locked, else coming soon. Level 3 gives 3
    // * 414 - 599 = 643; level 1 would give -185, so the container is left where it is.
    if (scrollTo != 1) verticalContainer.SetAnchoredPosition({0, scrollTo * kRowPitch - 599});
    // The stored level only rises here; a lower result leaves it alone.
    if (lastUnlocked && record.lastUnlockLevel < lastUnlocked)
        record.lastUnlockLevel = lastUnlocked;
    if (FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance(); hub && hub->IsTutorial()) {
        if (firstUnlockedRow)
            hub->AdjustHandGesture(*firstUnlockedRow);
        else
            hub->EndTutorial();
    }
    Log::Info("GenerateLevelItems unlockLevelCount: ", unlocked, " lockLevelCount: ", locked);
    if (unlocked == 0 && locked > 0) {
        if (FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance())
            hub->NeedToPlayHintOnMainGameButton = true;
        Log::Info("Have to play the main game to unlock the next level.");
    }
}

bool LinkingLevelItemGenerator::CheckNewLevelUnlock(int mainGameLevel,
                                                    const LevelUnlockConfig& config) {
    const std::vector<int> needs = LevelRequirements(config, -2, true);
    // The first requirement above the player's level decides: if it is at index 3, the answer is
    // whether lastUnlockLevel differs from 3. With no requirement left to reach, the answer is
    // false.
    for (size_t i = 0; i < needs.size(); ++i)
        if (needs[i] > mainGameLevel)
            return Pellarin::CurrentUserData().lastUnlockLevel != static_cast<int>(i);
    return false;
}
