#include "game/minigames/linking/ContinuePopup.h"
#include "engine/render/Camera.h"

#include <functional>
#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/EventTracking.h"
#include "game/analytics/ResourceChangeTracking.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "game/minigames/linking/EventDispatcher.h"
#include "game/minigames/linking/LinkingGameScene.h"
#include "game/minigames/linking/LinkingPopup.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/UIItemBallGoal.h"
#include "game/minigames/linking/UIListView.h"
#include "game/shop/StateShop.h"

namespace {
PellarinManager* Board() {
    return PellarinManager::IsInstanceValid() ? PellarinManager::I() : nullptr;
}

// The coin shop opens over the game while the offer waits under it, and goes back to its own
// place among the popups when it closes; then `closed` runs.
void ShowShopOverTheGame(std::function<void()> closed) {
    engine::Ref<engine::ui::Canvas> canvas;
    int order = 0;
    if (StateManager* states = StateManager::I())
        if (GameState* shop = states->FindPopupByName("Shop"))
            if (engine::ui::Canvas* c = shop->Canvas()) {
                canvas = c;
                order = c->sortingOrder;
                c->sortingOrder = LinkingGameScene::kSortingOrder + 1;
            }
    StateShop::ShowShop([canvas, order, closed] {
        if (canvas) canvas->sortingOrder = order;
        if (closed) closed();
    });
}
}  // namespace

void ContinuePopup::Wire(const Parts& parts) {
    _listGoals = parts.listGoals;
    coinText = parts.coinText;
    _useCoinBtn = parts.useCoinBtn;
    continuePriceText = parts.continuePriceText;
    _watchAdBtn = parts.watchAdBtn;
}

void ContinuePopup::Open(bool isAnim, TypePopup typePopup) {
    if (continuePriceText)
        continuePriceText->text = std::to_string(FirebaseRemoteConfigMgr::coinToContinue);
    ShowBalance();
    _didContinueClicked = false;
    SetButtons(true);
    if (UIListView* list = _listGoals.get()) {
        list->clearAll();
        if (PellarinManager* board = Board()) {
            const LevelDesign& design = board->CurrentLevelDesign();
            for (const auto& goal : design.typeBall)
                list->addItem(UIItemBallGoal::DataUIItemBallGoal{goal.id, goal.count});
            if (board->DefaultLevelDesign().allBallNeed > 0)
                list->addItem(UIItemBallGoal::DataUIItemBallGoal{-1, design.allBallNeed});
        }
    }
    GamePopup::Open(isAnim, typePopup);
    SoundMusicManager::PlaySound("ClockEnd", 1);
}

void ContinuePopup::ShowBalance() {
    if (coinText) coinText->text = std::to_string(GameData::GetGem());
}

void ContinuePopup::Update() {
    if (_didContinueClicked || !_watchAdBtn) return;
    _watchAdBtn->SetInteractable(AdsManager::IsRewardAvailable());
}

void ContinuePopup::SetButtons(bool accept) {
    if (_watchAdBtn) _watchAdBtn->SetInteractable(accept);
    if (_useCoinBtn) _useCoinBtn->SetInteractable(accept);
}

void ContinuePopup::OnClickUseCoin() {
    if (_didContinueClicked) return;
    const int price = FirebaseRemoteConfigMgr::coinToContinue;
    if (GameData::GetGem() < price) {
        // Coins bought in the shop show on the offer when the player is back to it.
        ShowShopOverTheGame(engine::Bound(this, [this] { ShowBalance(); }));
        return;
    }
    GameData::IncreaseGem(-price, "continue");
    using namespace EventTracking;
    ResourceChangeTracking::TrackSinkDefault(SinkType::Continue, ItemIDSink::MiniGame, price,
                                             ItemType::Coin, GameData::GetCurrentLevel() + 1);
    Continue();
}

void ContinuePopup::OnClickWatchAd() {
    if (_didContinueClicked) return;
    AdsManager::ShowRewardVideo(engine::Bound(this,
                                              [this](bool watched) {
                                                  if (!watched || _didContinueClicked) return;
                                                  SoundMusicManager::PlaySound(
                                                      "Game Bonus_2_Points", 1);
                                                  Continue();
                                              }),
                                "MiniGameLinkingContinue");
}

void ContinuePopup::Continue() {
    _didContinueClicked = true;
    SetButtons(false);
    if (PellarinManager* board = Board()) {
        board->AddMoveCount(kMovesPerContinue);
        board->isGameOver = false;
    }
    Close(true);
    SoundMusicManager::playVibrateLow();
}

void ContinuePopup::OnCloseClick() {
    Close(false);
    EventDispatcher::Instance()->PostEvent(EventDispatcher::EventID::OpenGamePopup,
                                           LinkingPopup::Lose);
}
