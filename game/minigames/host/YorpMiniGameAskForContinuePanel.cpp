#include "game/minigames/host/YorpMiniGameAskForContinuePanel.h"

#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/EventTracking.h"
#include "game/analytics/ResourceChangeTracking.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/shop/StateShop.h"

void YorpMiniGameAskForContinuePanel::OnEnter(bool isAnim) {
    YorpMiniGameUIPanel::OnEnter(isAnim);
    didContinueClicked = false;
    if (textCoin) textCoin->text = std::to_string(FirebaseRemoteConfigMgr::coinToContinue);
    UpdateButtons();
}

void YorpMiniGameAskForContinuePanel::ContinueByCoinClicked() {
    if (didContinueClicked) return;
    const int price = FirebaseRemoteConfigMgr::coinToContinue;
    if (GameData::GetGem() < price) {
        StateShop::ShowShop();
        return;
    }
    GameData::IncreaseGem(-price, "continue");
    using namespace EventTracking;
    // The level being played: one past the levels finished.
    ResourceChangeTracking::TrackSinkDefault(SinkType::Continue, ItemIDSink::MiniGame, price,
                                             ItemType::Coin, GameData::GetCurrentLevel() + 1);
    didContinueClicked = true;
    ContinueGame();
}

void YorpMiniGameAskForContinuePanel::ContinueByVideoClicked() {
    if (didContinueClicked) return;
    AdsManager::ShowRewardVideo(engine::Bound(this,
                                              [this](bool rewarded) {
                                                  if (!rewarded) {
                                                      UpdateButtons();
                                                      return;
                                                  }
                                                  AudioSystem::playEffect("Game Bonus_2_Points", 1);
                                                  didContinueClicked = true;
                                                  ContinueGame();
                                              }),
                                "MiniGameContinue");
}

void YorpMiniGameAskForContinuePanel::ContinueGame() {
    if (CallBackAction) CallBackAction();
}

void YorpMiniGameAskForContinuePanel::UpdateButtons() {
    _poll.Kill();
    auto setActive = [](const engine::Ref<engine::ui::Button>& b, bool on) {
        if (b) b->gameObject().SetActive(on);
    };
    if (didContinueClicked) {
        setActive(continueByCoinButton, false);
        setActive(continueByVideoButton, false);
        return;
    }
    const bool video = AdsManager::IsRewardAvailable();
    setActive(continueByVideoButton, video);
    setActive(continueByCoinButton, true);
    if (!video)
        _poll = engine::Tweens::DelayedCall(this, kVideoPollSeconds, [this] {
                    UpdateButtons();
                }).Clock(engine::TweenClock::Real);
}
