#include "game/minigames/host/YorpMiniGameWinPanel.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/EventTracking.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/minigames/host/YorpMiniGameUI.h"

using engine::TweenClock;
using engine::Tweens;

namespace {

engine::Tween& FadeAlpha(engine::ui::Graphic* g, float to, float duration) {
    return Tweens::To(
        g, [g] { return g->color.a; },
        [g](float a) {
            engine::Color c = g->color;
            c.a = a;
            g->color = c;
        },
        to, duration);
}

void SetAlpha(engine::ui::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color;
    c.a = a;
    g->color = c;
}

}  // namespace

void YorpMiniGameWinPanel::OnEnter(bool isAnim) {
    YorpMiniGameUIPanel::OnEnter(isAnim);
    didClaimReward = false;
    currentReward = YorpMiniGameUI::RewardCoin();
    ShowAmount();
    UpdateButtons();
}

void YorpMiniGameWinPanel::ShowAmount() {
    if (textQuantity) textQuantity->text = prefixCharacter + std::to_string(currentReward);
}

void YorpMiniGameWinPanel::ClaimButtonClicked() {
    if (didClaimReward) return;
    didClaimReward = true;
    PlayAnimation();
}

void YorpMiniGameWinPanel::ClaimX2ButtonClicked() {
    if (didClaimReward) return;
    AdsManager::ShowRewardVideo(engine::Bound(this,
                                              [this](bool rewarded) {
                                                  if (!rewarded || didClaimReward) {
                                                      if (!rewarded) UpdateButtons();
                                                      return;
                                                  }
                                                  AudioSystem::playEffect("Game Bonus_2_Points", 1);
                                                  currentReward *= 2;
                                                  ShowAmount();
                                                  didClaimReward = true;
                                                  if (!textQuantity) {
                                                      PlayAnimation();
                                                      return;
                                                  }
                                                  Tweens::PunchScale(textQuantity->transform(),
                                                                     {1, 1, 1}, 0.5f, 10, 1)
                                                      .Clock(TweenClock::Real)
                                                      .OnComplete([this] { PlayAnimation(); });
                                              }),
                                "MiniGameClaimX2");
}

void YorpMiniGameWinPanel::PlayAnimation() {
    engine::Vec3 start{};
    if (rewardNode) {
        start = rewardNode->localPosition();
        Tweens::LocalMoveY(*rewardNode, start.y + 100, 1).Clock(TweenClock::Real);
    }
    for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(imageIcon.get()),
                                   static_cast<engine::ui::Graphic*>(textQuantity.get())}) {
        if (!g) continue;
        SetAlpha(g, 1);
        FadeAlpha(g, 0, 1).Ease(engine::Ease::OutQuad).Clock(TweenClock::Real);
    }
    GameData::IncreaseGem(currentReward, "unknow");
    using namespace EventTracking;
    // The level being played: one past the levels finished.
    BoosterTrackingHelper::TrackClaim(ItemIDSource::MiniGame, ItemType::Coin, currentReward,
                                      GameData::GetCurrentLevel() + 1, false);
    Tweens::DelayedCall(this, 1, [this, start] {
        if (CallBackAction) CallBackAction();
        Tweens::DelayedCall(this, 0.2f, [this, start] {
            if (rewardNode) rewardNode->SetLocalPosition(start);
            SetAlpha(imageIcon.get(), 1);
            SetAlpha(textQuantity.get(), 1);
        }).Clock(TweenClock::Real);
    }).Clock(TweenClock::Real);
}

void YorpMiniGameWinPanel::UpdateButtons() {
    _poll.Kill();
    auto setActive = [](const engine::Ref<engine::ui::Button>& b, bool on) {
        if (b) b->gameObject().SetActive(on);
    };
    if (didClaimReward) {
        setActive(claimButton, false);
        setActive(claimX2Button, false);
        return;
    }
    const bool video = AdsManager::IsRewardAvailable();
    setActive(claimX2Button, video);
    setActive(claimButton, true);
    if (!video)
        _poll = Tweens::DelayedCall(this, kVideoPollSeconds, [this] {
                    UpdateButtons();
                }).Clock(TweenClock::Real);
}
