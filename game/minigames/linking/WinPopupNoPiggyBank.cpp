#include "game/minigames/linking/WinPopupNoPiggyBank.h"
#include "engine/render/Camera.h"

#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/SoundMusicManager.h"

namespace {
PellarinManager* Board() {
    return PellarinManager::IsInstanceValid() ? PellarinManager::I() : nullptr;
}
}  // namespace

void WinPopupNoPiggyBank::Wire(const Parts& parts) {
    m_GameUIManager = parts.screen;
    _rewardNode = parts.rewardNode;
    _imageIcon = parts.imageIcon;
    _textQuantity = parts.textQuantity;
    claimButton = parts.claimButton;
    claimX2Button = parts.claimX2Button;
}

void WinPopupNoPiggyBank::Open(bool, TypePopup typePopup) {
    _didClaimReward = false;
    SetButtons(true);
    _currentReward = Pellarin::CurrentUserData().coinReward;
    if (_textQuantity) _textQuantity->text = std::to_string(_currentReward);
    GamePopup::Open(true, typePopup);
    SoundMusicManager::PlaySound("Sound -008", 0.8f);
}

void WinPopupNoPiggyBank::Update() {
    if (_didClaimReward || !claimX2Button) return;
    claimX2Button->SetInteractable(AdsManager::IsRewardAvailable());
}

void WinPopupNoPiggyBank::SetButtons(bool accept) {
    if (claimX2Button) claimX2Button->SetInteractable(accept);
    if (claimButton) claimButton->SetInteractable(accept);
}

void WinPopupNoPiggyBank::OnClickClaim() {
    if (_didClaimReward) return;
    _didClaimReward = true;
    SetButtons(false);
    PlayAnimation(engine::Bound(this, [this] { HandleBackHome(); }));
}

void WinPopupNoPiggyBank::OnClickClaimAds() {
    if (_didClaimReward) return;
    AdsManager::ShowRewardVideo(
        engine::Bound(this,
                      [this](bool watched) {
                          // A late answer after a claim grants nothing twice.
                          if (!watched || _didClaimReward) return;
                          SoundMusicManager::PlaySound("Game Bonus_2_Points", 1);
                          _currentReward *= 2;
                          if (_textQuantity)
                              _textQuantity->text = "+" + std::to_string(_currentReward);
                          _didClaimReward = true;
                          SetButtons(false);
                          auto then = engine::Bound(this, [this] {
                              PlayAnimation(engine::Bound(this, [this] { HandleBackHome(); }));
                          });
                          if (_textQuantity)
                              engine::Tweens::PunchScale(_textQuantity->transform(), {1, 1, 1},
                                                         0.5f, 10, 1)
                                  .Clock(engine::TweenClock::Real)
                                  .OnComplete(then);
                          else
                              then();
                      }),
        "MiniGameLinkingClaimX2");
}

void WinPopupNoPiggyBank::PlayAnimation(std::function<void()> then) {
    engine::Transform* node = _rewardNode.get();
    const engine::Vec3 start = node ? node->localPosition() : engine::Vec3{};
    if (node)
        engine::Tweens::LocalMoveY(*node, start.y + kRise, kRiseSeconds)
            .Clock(engine::TweenClock::Real);
    for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(_imageIcon.get()),
                                   static_cast<engine::ui::Graphic*>(_textQuantity.get())})
        if (g) {
            g->color.a = 1;
            engine::ui::Fade(*g, 0, kRiseSeconds)
                .Ease(engine::Ease::OutQuad)
                .Clock(engine::TweenClock::Real);
        }
    GameData::IncreaseGem(_currentReward, "unknow");
    using namespace EventTracking;
    BoosterTrackingHelper::TrackClaim(ItemIDSource::MiniGame, ItemType::Coin, _currentReward,
                                      GameData::GetCurrentLevel() + 1, false);
    engine::Ref<engine::ui::Image> icon = _imageIcon;
    engine::Ref<engine::ui::Text> text = _textQuantity;
    engine::Ref<engine::Transform> held(node);
    engine::Tweens::DelayedCall(this, kRiseSeconds, [then, held, icon, text, start] {
        if (then) then();
        engine::Tweens::DelayedCall(kRestoreDelay, [held, icon, text, start] {
            if (held) held->SetLocalPosition(start);
            if (icon) icon->color.a = 1;
            if (text) text->color.a = 1;
        }).Clock(engine::TweenClock::Real);
    }).Clock(engine::TweenClock::Real);
}

void WinPopupNoPiggyBank::HandleBackHome() {
    Close(true);
    if (GameUIManager* screen = m_GameUIManager.get()) screen->BackToHome();
    if (PellarinManager* board = Board()) board->RemovePatical();
}

void WinPopupNoPiggyBank::OnClickNextLevel() {
    if (PellarinManager* board = Board()) board->StartNextLevel();
    Close(true);
}
