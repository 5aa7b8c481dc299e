#include "game/shop/Yorp_GameEventClaimAllReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/events/framework/GameEventManager.h"

namespace {

struct Notices {
    engine::ui::UiEvent<> shown, hidden;
};
Notices& N() { return engine::PerEngine<Notices>(); }

}  // namespace

Yorp_GameEventClaimAllReward* Yorp_GameEventClaimAllReward::Create(engine::Transform* parent,
                                                                   int sortingOrder) {
    Yorp_GameEventClaimAllReward* made = nullptr;
    GameEventClaimAllReward::Create(parent, sortingOrder, [&made](engine::GameObject& go) {
        made = go.AddComponent<Yorp_GameEventClaimAllReward>();
        return made;
    });
    made->_decorTitle = made->TitleDecoration();
    // The weekly challenge's ribbon, as on its own popups (not the game's logo).
    made->_weeklyChallengeDecorTitleSprite = {"Sprites/UI/title_ribbon", {820, 200}};
    return made;
}

engine::ui::UiEvent<>& Yorp_GameEventClaimAllReward::OnShowClaimAll() { return N().shown; }
engine::ui::UiEvent<>& Yorp_GameEventClaimAllReward::OnHideClaimAll() { return N().hidden; }

void Yorp_GameEventClaimAllReward::PlayAnimation() {
    GameEventClaimAllReward::PlayAnimation();
    if (!_decorTitle) return;
    if (!_defaultDecorTitleSprite) _defaultDecorTitleSprite = _decorTitle->sprite;
    QVXGameEvent::GameEvent* from = ShowFromGameEvent();
    if (!from) {
        _decorTitle->sprite = *_defaultDecorTitleSprite;
        return;
    }
    engine::Log::Warning("AAAAA ", from->GameEventType().Id);
    if (GameEventManager::IsInstanceValid() &&
        GameEventManager::I()->GetGameEvent(GameEventConstant::WEEKLY_CHALLENGE) == from) {
        _decorTitle->sprite = _weeklyChallengeDecorTitleSprite;
        return;
    }
    _decorTitle->sprite = *_defaultDecorTitleSprite;
    OnShowClaimAll().Invoke();
}

void Yorp_GameEventClaimAllReward::Hide() {
    GameEventClaimAllReward::Hide();
    OnHideClaimAll().Invoke();
}
