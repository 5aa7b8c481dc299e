#include "game/ads/AdBreakCountDown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/BannerCalculator.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

namespace {
struct Counter {
    float seconds = 0;
};
}  // namespace

float& AdBreakCountDown::IntersTimeCounterInMergeGame = engine::PerEngine<Counter>().seconds;

void AdBreakCountDown::Awake() {
    if (!_text) {
        _text = gameObject().GetComponentInChildren<engine::ui::Text>(true);
        if (!_text) {
            engine::GameObject* label =
                engine::GameObject::CreateUI("Text", &gameObject().transform());
            _text = label->AddComponent<engine::ui::Text>();
        }
    }
    if (auto* rt = gameObject().rectTransform()) rt->SetAnchoredPosition(hiddenAnchor);
}

std::string AdBreakCountDown::CurrentText() const { return _text ? _text->text : std::string(); }

void AdBreakCountDown::UpdateY(float y) {
    shownAnchor.y = y;
    hiddenAnchor.y = y;
    if (auto* rt = gameObject().rectTransform()) {
        rt->SetAnchoredPosition({rt->anchoredPosition.x, y});
    }
}

void AdBreakCountDown::SlideTo(engine::Vec2 target, float duration) {
    auto* rt = gameObject().rectTransform();
    if (!rt) return;
    engine::Tweens::Kill(rt);
    if (duration <= 0) {
        rt->SetAnchoredPosition(target);
        return;
    }
    engine::Tweens::AnchorTo(*rt, target, duration).Clock(engine::TweenClock::Real);
}

void AdBreakCountDown::ResetAll(bool anim) {
    _counting = false;
    SlideTo(hiddenAnchor, anim ? 1.0f : 0.0f);
}

void AdBreakCountDown::Update() {
    if (AdsGameHooks::IsVeradEvezuShowing())
        IntersTimeCounterInMergeGame += engine::Time::deltaTime();
    _sinceCheck += engine::Time::unscaledDeltaTime();
    if (_sinceCheck < kCheckInterval) return;
    _sinceCheck = 0;
    Check();
}

void AdBreakCountDown::Check() {
    const bool merge = AdsGameHooks::IsVeradEvezuShowing();
    const bool mayCome = merge ? AdsGameHooks::VeradEvezuCheckCanShowInterWhenMatch()
                               : AdsGameHooks::BasicCheckCanShowInterWhenMatch();
    const float general =
        FirebaseRemoteConfigMgr::timeBetween2IntersGeneral - AdsGameHooks::GeneralInterCounter();
    const float own =
        merge ? FirebaseRemoteConfigMgr::timeBetween2IntersVeradEvezu - IntersTimeCounterInMergeGame
              : FirebaseRemoteConfigMgr::timeBetween2IntersGameplay -
                    AdsGameHooks::GameplayInterCounter();
    const float remaining = std::max(own, general);
    const bool reachable =
        BannerCalculator::HasInternet() || AdsGameHooks::OfflineCanShowAds(AdsType::Interstitial);

    if (!mayCome || remaining > kShowBelowSeconds || !reachable) {
        if (_counting) ResetAll(true);
        return;
    }
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining)));
    std::string text = kFormat;
    text.replace(text.find("{0}"), 3, std::to_string(seconds));
    if (_text) _text->text = text;
    if (!_counting) {
        _counting = true;
        SlideTo(shownAnchor, 0.5f);
    }
}
