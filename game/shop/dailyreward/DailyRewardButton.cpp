#include "game/shop/dailyreward/DailyRewardButton.h"

#include "engine/core/Bound.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/time/TimeServerManager.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"
#include "game/shop/dailyreward/DailyRewardManager.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"

namespace MetaLayer::DailyReward {
namespace {

struct Statics {
    engine::ui::UiEvent<> onClick;
    std::function<void(bool)> onSetActive;
    std::function<bool()> isActive;
    std::function<void(engine::Vec2)> onSetPosition;
    std::function<void()> onUpdateTimer;
};
Statics& S() { return engine::PerEngine<Statics>(); }

bool NetworkTimeKnown() {
    const auto* time = TimeServer::TimeServerManager::I();
    return time && time->GameInitialized();
}

}  // namespace

engine::ui::UiEvent<>& DailyRewardButton::OnClick() { return S().onClick; }
std::function<void(bool)>& DailyRewardButton::OnSetActive() { return S().onSetActive; }
std::function<bool()>& DailyRewardButton::IsActive() { return S().isActive; }
std::function<void(engine::Vec2)>& DailyRewardButton::OnSetPosition() { return S().onSetPosition; }
std::function<void()>& DailyRewardButton::OnUpdateTimer() { return S().onUpdateTimer; }

bool DailyRewardButton::ShouldShow(int currentLevel, bool firstSession, bool validConfig) {
    return currentLevel != 0 && !firstSession && validConfig;
}

void DailyRewardButton::CheckAvailable() {
    DailyRewardConfig::LoadFromRemoteConfig(FirebaseRemoteConfigMgr::DailyReward);
    const bool active = ShouldShow(GameData::GetCurrentLevel(), GameData::IsFirstSession(),
                                   DailyRewardConfig::HasValidConfig());
    if (auto& set = OnSetActive()) set(active);
}

void DailyRewardButton::Wire() {
    if (_button && wiredButton_ != _button.get()) {
        wiredButton_ = _button.get();
        _button->onClick.AddListener(this, [this] { OnClicked(); });
    }
    OnSetActive() = engine::Bound(this, [this](bool active) { SetActiveButton(active); });
    IsActive() = engine::Bound(this, [this] { return IsButtonActive(); });
    OnSetPosition() = engine::Bound(this, [this](engine::Vec2 p) { SetPosition(p); });
    OnUpdateTimer() = engine::Bound(this, [this] {
        timer = 0;
        UpdateTimeLeft();
    });
    if (_textTimer) _textTimer->text = "Daily Reward";
}

void DailyRewardButton::Wire(engine::ui::Button* button, engine::ui::Text* label,
                             engine::GameObject* glow) {
    _button = button;
    _textTimer = label;
    _lightEffect = glow;
    Wire();
}

const engine::ui::Text* DailyRewardButton::TextTimer() const { return _textTimer.get(); }

const engine::GameObject* DailyRewardButton::Glow() const { return _lightEffect.get(); }

void DailyRewardButton::Update() {
    if (!IsButtonActive()) return;
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    timer = timePerUpdate;
    DailyRewardManager::OnUpdate().Invoke();
}

bool DailyRewardButton::IsButtonActive() {
    return _button && _button->gameObject().activeInHierarchy() && _button->enabled();
}

void DailyRewardButton::SetActiveButton(bool active) {
    if (!_button) return;
    if (layoutElement) layoutElement->ignoreLayout = !active;
    _button->gameObject().SetActive(active);
}

void DailyRewardButton::SetPosition(engine::Vec2 position) {
    if (!_button) return;
    engine::RectTransform* rt = _button->gameObject().rectTransform();
    rt->SetAnchoredPosition(position);
}

void DailyRewardButton::UpdateTimeLeft() {
    const float remaining = DailyRewardUtilities::GetRemainingTimeToGetNextDailyReward();
    if (_lightEffect) _lightEffect->SetActive(remaining <= 0);
    if (_textTimer) _textTimer->text = DailyRewardUtilities::FormatTextTimer(remaining);
}

void DailyRewardButton::OnClicked() { StartRoutine(CheckTimeServer()); }

engine::Routine DailyRewardButton::CheckTimeServer() {
    // Network time is usually known long before a tap; a short wait covers a reply on its way.
    const engine::DateTime end = engine::DateTime::Now() + engine::TimeSpan::FromSeconds(0.1);
    while (!NetworkTimeKnown() && engine::DateTime::Now() < end) co_await engine::Wait::NextFrame();
    OnCheckTimeServerResult(NetworkTimeKnown());
}

void DailyRewardButton::OnCheckTimeServerResult(bool initialized) {
    RestorePanel* overlay = RestorePanel::instance();
    if (!initialized) {
        if (overlay) {
            overlay->Show("LOADING");
            overlay->Hide("Please check\nyour internet connection");
        }
        return;
    }
    engine::Tweens::DelayedCall(0.7f, [] {
        if (RestorePanel* o = RestorePanel::instance()) o->InstantHide();
    }).Clock(engine::TweenClock::Real);
    OnClick().Invoke();
}

}  // namespace MetaLayer::DailyReward
