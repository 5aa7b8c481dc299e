/*
 * Decides at Init whether the campaign mini-game is on, then loads its data and puts its button on
 * the home screen. Awake has to come first, since it supplies the generators that InitData
 * searches. If the remote switch is off or no mini-game is chosen, Init returns early and IsEnable
 * stays false.
 */
#include "game/minigames/FakeAdMGHomeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/core/NotBuilt.h"
#include "game/core/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/CampaignHandler.h"

using engine::Log;

void FakeAdMGHomeManager::Awake() {
    SetInstance(this);
    // A list that was filled beforehand is kept; the defaults only replace an empty one.
    if (levelsGeneratorList.empty())
        levelsGeneratorList = {
            {MiniGameType::Linking, std::make_shared<LinkingLevelItemGenerator>()},
            {MiniGameType::FlowerSort, std::make_shared<MiniGameLevelItemGenerator>()}};
}

void FakeAdMGHomeManager::Init() {
    if (!FirebaseRemoteConfigMgr::GetBooleanValue(FirebaseRemoteConfigMgr::MINIGAME_FOR_CAMPAIGN,
                                                  false))
        return;
    currentMiniGame = CampaignHandler::GetCurrentMiniGame();
    Log::Info("GetCurrentMiniGame: ",
              currentMiniGame ? MiniGameTypeExtensions::RemoteConfigKey(*currentMiniGame) : "none");
    // InitData dereferences currentMiniGame, so it must not be reached without a value.
    if (!currentMiniGame) return;
    InitData();
    EnableMiniGameButtonLayout();
}

void FakeAdMGHomeManager::InitData() {
    _isEnable = true;
    // Stays null when no entry matches the type; with duplicates the first one wins.
    currentLevelItemGenerator = nullptr;
    for (const LevelItemGeneratorDetail& detail : levelsGeneratorList)
        if (detail.miniGameType == *currentMiniGame) {
            currentLevelItemGenerator = detail.generator;
            break;
        }
    levelUnlockConfig = LevelUnlockConfig::FromJson(FirebaseRemoteConfigMgr::GetStringValue(
        FirebaseRemoteConfigMgr::MINIGAME_LEVEL_UNLOCK, ""));
}

void FakeAdMGHomeManager::EnableMiniGameButtonLayout() {
    // An existing mini-game button ends the call here, so Play is not shifted a second time.
    if (!mainGameButton || miniGameButton) return;
    engine::Transform* row = mainGameButton->transform().parent();
    auto* play = mainGameButton->rectTransform();
    if (!row || !play) return;
    // Play moves right to make room: the two buttons share its row.
    const engine::Vec2 at = play->anchoredPosition;
    // Both offsets count from the position copied before the move: with Play at x 0, it goes to
    // 130 and the new button to -330, 460 apart.
    play->SetAnchoredPosition(at + engine::Vec2{130, 0});
    engine::GameObject* button = UiLayout::Create("MiniGameButton", *row, play->anchorMin,
                                                  at + engine::Vec2{-330, 0}, {200, 200});
    UiLayout::Picture(*button, "Sprites/UI/play_icon_minigame", true);
    // The click handler can outlive the manager, so it holds a checked reference instead of a bare
    // this.
    engine::Ref<FakeAdMGHomeManager> self(this);
    button->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->OnMiniGameBtnClick();
    });
    miniGameButton = button;
}

void FakeAdMGHomeManager::StartTutorialMainGame() {
    // Cleared so that CheckTutorialMainGameAtHome stops asking for the hint.
    NeedToPlayHintOnMainGameButton = false;
    NotBuilt("FakeAdMGHomeManager - the pointing hand on the play button");
}

void FakeAdMGHomeManager::OnMiniGameBtnClick() {
    if (StateManager* states = StateManager::I()) states->LoadPopup("StateSelectFakeAdMGLevel");
}
