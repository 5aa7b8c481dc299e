/*
 * Turns the unlock ranges into a list of level rows and reacts to taps on them. FromJson gives
 * ranges sorted by `to`, LevelRequirements turns them into one requirement per level, and
 * GenerateLevelItems compares these with the main-game level and the save record to choose each
 * row's state. AddItem makes the row from its prefab, passes the data to UpdateUI and keeps a
 * reference in m_ListUIItems, which the reorder and remove calls work on. A tap writes the chosen
 * level and reward into the shared record before the game scene opens.
 */
#include "game/minigames/MiniGameLevelItems.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/FakeAdMGHomeManager.h"
#include "game/minigames/linking/LinkingGameScene.h"

using engine::Log;

namespace {

// A missing member and one that is not an integer both read as 0, so "step": 2.5 counts as no
// step.
int IntMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}
}  // namespace

LevelUnlockConfig LevelUnlockConfig::FromJson(const std::string& text) {
    LevelUnlockConfig config;
    const auto json = engine::ParseUntrusted(text);
    if (!json.is_object()) return config;
    const auto list = json.find("unlockLevelsData");
    if (list == json.end() || !list->is_array()) return config;
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        config.unlockLevelsData.push_back({IntMember(item, "from"), IntMember(item, "to"),
                                           IntMember(item, "step"), IntMember(item, "reward")});
    }
    // LevelRequirements only moves forward through the ranges and takes the last one's `to` as the
    // final level, so both depend on this order.
    std::stable_sort(
        config.unlockLevelsData.begin(), config.unlockLevelsData.end(),
        [](const UnlockLevelData& a, const UnlockLevelData& b) { return a.to < b.to; });
    return config;
}

// Each level adds the step of the range it falls in to the running requirement. With ranges {to 2,
// step 3} and {to 4, step 5}, start 1 and no red-dot walk, levels 1 to 5 need 4, 7, 12, 17, 17;
// with the red-dot walk the fifth needs 22. A last `to` below 0 gives an empty result, as no
// ranges do.
std::vector<int> LevelRequirements(const LevelUnlockConfig& config, int start, bool redDotWalk) {
    const auto& ranges = config.unlockLevelsData;
    std::vector<int> out;
    if (ranges.empty()) return out;
    const size_t n = ranges.size();
    const int last = ranges.back().to;
    int r = start;
    size_t idx = 0;
    for (int level = 1; level <= last + 1; ++level) {
        if (idx < n && level > ranges[idx].to) {
            ++idx;
            if (idx < n)
                r += ranges[idx].step;
            else if (redDotWalk)
                r += ranges.back().step;
        } else if (idx < n) {
            r += ranges[idx].step;
        }
        out.push_back(r);
    }
    return out;
}

// ---- rows -------------------------------------------------------------------------------------

void LinkingLevelItem::UpdateUI(const void* data) {
    // `data` must point at a LinkingLevelItemData, since the cast is unchecked. It is copied
    // because GenerateLevelItems passes a local, while OnClick needs the level and reward later.
    _levelItemData = *static_cast<const LinkingLevelItemData*>(data);
    const LinkingLevelItemData& d = _levelItemData;
    if (levelText) levelText->text = "LEVEL " + std::to_string(d.Level);
    const bool playable = d.State == LevelItemState::Unlock || d.State == LevelItemState::Complete;
    if (backgroundImg && backgroundSprites.size() >= 2)
        backgroundImg->sprite.path = backgroundSprites[playable ? 0 : 1];
    auto show = [](engine::Ref<engine::GameObject>& part, bool on) {
        if (part) part->SetActive(on);
    };
    show(lockPart, d.State == LevelItemState::Lock);
    show(unlockPart, d.State == LevelItemState::Unlock);
    show(completePart, d.State == LevelItemState::Complete);
    show(comingSoonPart, d.State == LevelItemState::ComingSoon);
    show(levelPart, d.State != LevelItemState::ComingSoon);
    if (d.State == LevelItemState::Lock && lockLevelText)
        lockLevelText->text = Log::Concat("Unlock at level ", d.LevelToUnlock, " main game");
    if (rewardText) rewardText->text = std::to_string(d.CoinReward);
}

void LinkingLevelItem::OnClick() {
    // Playing a row is the hand tutorial's last step.
    if (FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance())
        if (hub->IsTutorial()) hub->EndTutorial();
    // The choice is stored before the scene opens, and in memory only: nothing here saves the
    // file.
    Pellarin::UserData& record = Pellarin::CurrentUserData();
    record.currentLevel = _levelItemData.Level;
    record.coinReward = _levelItemData.CoinReward;
    LinkingGameScene::Open();
}

void LinkingLevelItem::Build(engine::GameObject& root) {
    using L = UiLayout;
    const engine::Vec2 middle{0.5f, 0.5f};
    // The height of 380 is repeated as a literal in the popup's row spacing and is part of
    // kRowPitch, so the three change together.
    UiLayout::Place(root, middle, {}, {860, 380});
    auto* item = root.AddComponent<LinkingLevelItem>();
    item->backgroundSprites = {"Sprites/UI/popup_back", "Sprites/UI/progress_back"};
    item->backgroundImg = UiLayout::Picture(root, item->backgroundSprites[1]);
    engine::Transform& row = root.transform();

    item->levelPart = L::Panel(row, "LevelPart", {0, 110}, {800, 110});
    item->levelText =
        L::Label(item->levelPart->transform(), "LevelText", "", {0, 0}, {800, 110}, 64);

    // The lock, unlock and complete panels share one place in the row; UpdateUI shows at most one
    // of them at a time.
    item->lockPart = L::Panel(row, "LockPart", {0, -60}, {800, 200});
    L::Picture(item->lockPart->transform(), "LockIcon", "Sprites/UI/lock", {-320, 0}, {110, 110});
    item->lockLevelText =
        L::Label(item->lockPart->transform(), "LockLevelText", "", {60, 0}, {620, 160}, 44);

    item->unlockPart = L::Panel(row, "UnlockPart", {0, -60}, {800, 200});
    engine::Transform& unlock = item->unlockPart->transform();
    L::Picture(unlock, "Coin", "Sprites/UI/coin", {-260, 0}, {90, 90});
    item->rewardText = L::Label(unlock, "Reward", "", {-160, 0}, {120, 90}, 52);
    // This is the only button in the row and it sits in unlockPart, so a locked or completed level
    // cannot be started from here.
    L::Button(unlock, "ButtonPlay", "Play", {170, 0}, {320, 140}, [item] { item->OnClick(); });

    item->completePart = L::Panel(row, "CompletePart", {0, -60}, {800, 200});
    L::Label(item->completePart->transform(), "Text", "Completed", {0, 0}, {800, 120}, 56);

    item->comingSoonPart = L::Panel(row, "ComingSoonPart", {0, 0}, {800, 200});
    L::Label(item->comingSoonPart->transform(), "Text", "Coming soon", {0, 0}, {800, 120}, 64);
}

// ---- the list builders ------------------------------------------------------------------------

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
    // The template decides which UpdateUI runs, so the caller's data must be of the type that
    // template's item expects.
    item->UpdateUI(itemData);
    m_ListUIItems.emplace_back(item);
    return item;
}

// `newOrder` is the index in the finished list: moving B to 2 in A, B, C, D first leaves A, C, D
// and then gives A, C, B, D. A negative order goes to the front, one past the end goes to the
// back, and an unlisted item is ignored.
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
    // Sending each row to the end in list order leaves the siblings in that same order, which is
    // the order the layout shows.
    for (auto& listed : m_ListUIItems)
        if (listed) listed->gameObject().transform().SetAsLastSibling();
}

void MiniGameLevelItemGenerator::RemoveItem(MiniGameLevelItem* item) {
    // A null or unlisted item gives -1 here, so it is neither erased nor destroyed.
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
    // Without the test of `item`, a null argument would match a reference that has become empty.
    for (size_t i = 0; i < m_ListUIItems.size(); ++i)
        if (item && m_ListUIItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

MiniGameLevelItem* MiniGameLevelItemGenerator::GetItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_ListUIItems[index].get();
}

// The generator's constructor passes the same kTemplate as its template path, so this has to run
// before AddItem can load the row.
void LinkingLevelItemGenerator::RegisterTemplates() {
    engine::Resources::RegisterPrefab(
        kTemplate, engine::Prefab("LinkingLevelItem", &LinkingLevelItem::Build, true));
}

void LinkingLevelItemGenerator::GenerateLevelItems(int mainGameLevel,
                                                   const LevelUnlockConfig& config,
                                                   engine::RectTransform& verticalContainer) {
    using State = LinkingLevelItem::LevelItemState;
    ClearAll();
    const std::vector<int> needs = LevelRequirements(config, 1, false);
    // Also covers a last `to` below 0, where no level exists; past this point `ranges` has at
    // least one entry.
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
        // The row after the last range is there only to announce more levels, whatever its
        // requirement.
        if (level == last + 1) {
            data.State = State::ComingSoon;
        } else if (mainGameLevel < need) {
            ++locked;
            if (!firstLocked) firstLocked = level;
        } else if (record.CheckCompleteLevel(level)) {
            // The lock test comes first, so a completed level whose requirement is not met still
            // shows as locked. Completed rows are not counted as unlocked, which keeps the scroll
            // and the tutorial hand off them.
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
    // The list opens at the first level to play, else the first locked one, else the coming-soon
    // row. For level 2 the offset is 2 * 414 - 599 = 229; level 1 leaves the position as it is.
    const int scrollTo = firstUnlocked ? firstUnlocked : firstLocked ? firstLocked : last + 1;
    if (scrollTo != 1) verticalContainer.SetAnchoredPosition({0, scrollTo * kRowPitch - 599});
    // Only ever raised, so showing the list marks its newest playable level as seen for
    // CheckNewLevelUnlock.
    if (lastUnlocked && record.lastUnlockLevel < lastUnlocked)
        record.lastUnlockLevel = lastUnlocked;
    // The tutorial hand needs a playable row to point at; with none, the tutorial ends rather than
    // wait for a tap that cannot come.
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
    // The first requirement above the main-game level, at index i, means that i levels are open.
    // With the ranges {to 2, step 3} and {to 4, step 5} the needs are 1, 4, 9, 14, 19, so level 9
    // opens three and the answer is whether lastUnlockLevel differs from 3. The extra step at the
    // end matters at level 14: without it the last need would be 14 too, nothing would exceed it,
    // and the fourth level would go unreported.
    const std::vector<int> needs = LevelRequirements(config, -2, true);
    for (size_t i = 0; i < needs.size(); ++i)
        if (needs[i] > mainGameLevel)
            return Pellarin::CurrentUserData().lastUnlockLevel != static_cast<int>(i);
    return false;
}
