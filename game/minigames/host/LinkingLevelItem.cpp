/*
 * Builds and fills one row of the linking level list and starts its level when Play is tapped.
 * Build lays out the object tree and wires the button to OnClick; UpdateUI then copies the row's
 * data and switches the parts to match its state. OnClick works from that copy, so UpdateUI has to
 * run before a tap can start the right level. The level and reward travel to the game through the
 * shared user record.
 */
#include "game/minigames/host/LinkingLevelItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/linking/LinkingGameScene.h"
#include "game/minigames/linking/SaveGameManager.h"

using engine::Log;

void LinkingLevelItem::UpdateUI(const void* data) {
    // The pointer must lead to a LinkingLevelItemData, as the cast checks nothing. The struct is
    // copied whole, so the caller may pass a local, and OnClick can still read the values later.
    _levelItemData = *static_cast<const LinkingLevelItemData*>(data);
    const LinkingLevelItemData& d = _levelItemData;
    // Rows are told apart by their level (a script taps "Level3/UnlockPart/ButtonPlay").
    gameObject().SetName("Level" + std::to_string(d.Level));
    if (levelText) levelText->text = "LEVEL " + std::to_string(d.Level);
    // Completed rows share the playable background although their part has no Play button.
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
    // Written in any state, but the label sits inside UnlockPart and so shows on unlocked rows
    // alone.
    if (rewardText) rewardText->text = std::to_string(d.CoinReward);
}

void LinkingLevelItem::OnClick() {
    if (FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance()) hub->EnterMiniGamePlayScreen();
    Pellarin::UserData& record = Pellarin::CurrentUserData();
    // Filled before the scene opens, so a scene that reads the record while opening finds this
    // row's values.
    record.currentLevel = _levelItemData.Level;
    record.coinReward = _levelItemData.CoinReward;
    LinkingGameScene::Open();
    // Entry is reported once for as long as the flag stays set; the start below is reported on
    // each tap.
    if (!record.trackEnterGame) {
        TrackingManager::TrackMiniGameEntry("link");
        record.trackEnterGame = true;
    }
    TrackingManager::TrackMiniGameStart("link", _levelItemData.Level);
}

void LinkingLevelItem::Build(engine::GameObject& root) {
    using L = UiLayout;
    const engine::Vec2 middle{0.5f, 0.5f};
    UiLayout::Place(root, middle, {}, {860, 380});
    auto* item = root.AddComponent<LinkingLevelItem>();
    item->backgroundSprites = {"Sprites/UI/popup_back", "Sprites/UI/progress_back"};
    item->backgroundImg = UiLayout::Picture(root, item->backgroundSprites[1]);
    engine::Transform& row = root.transform();

    item->levelPart = L::Panel(row, "LevelPart", {0, 110}, {800, 110});
    item->levelText =
        L::Label(item->levelPart->transform(), "LevelText", "", {0, 0}, {800, 110}, 64);

    // The lock, unlock and complete parts share one position and size, so UpdateUI must leave at
    // most one of them active or they would overlap.
    item->lockPart = L::Panel(row, "LockPart", {0, -60}, {800, 200});
    L::Picture(item->lockPart->transform(), "LockIcon", "Sprites/UI/lock", {-320, 0}, {110, 110});
    item->lockLevelText =
        L::Label(item->lockPart->transform(), "LockLevelText", "", {60, 0}, {620, 160}, 44);

    item->unlockPart = L::Panel(row, "UnlockPart", {0, -60}, {800, 200});
    engine::Transform& unlock = item->unlockPart->transform();
    L::Picture(unlock, "Coin", "Sprites/UI/coin", {-260, 0}, {90, 90});
    item->rewardText = L::Label(unlock, "Reward", "", {-160, 0}, {120, 90}, 52);
    L::Button(unlock, "ButtonPlay", "Play", {170, 0}, {320, 140}, [item] { item->OnClick(); });

    item->completePart = L::Panel(row, "CompletePart", {0, -60}, {800, 200});
    L::Label(item->completePart->transform(), "Text", "Completed", {0, 0}, {800, 120}, 56);

    item->comingSoonPart = L::Panel(row, "ComingSoonPart", {0, 0}, {800, 200});
    L::Label(item->comingSoonPart->transform(), "Text", "Coming soon", {0, 0}, {800, 120}, 64);
}
