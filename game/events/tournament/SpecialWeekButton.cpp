#include "game/events/tournament/SpecialWeekButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/audio/MusicManager.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekScreens.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"

using A = SpecialWeekActionsRequired;

namespace {
struct Holder {
    engine::Ref<SpecialWeekButton> instance;
};
}  // namespace

// ---- the theme's button ----

void SpecialWeekButtonTemplate::Wire(engine::GameObject* light, engine::ui::Button* button,
                                     engine::ui::Text* textTimeLeft) {
    _light = light;
    _button = button;
    _textTimeLeft = textTimeLeft;
}

void SpecialWeekButtonTemplate::SetActiveButton(bool visible) {
    gameObject().SetActive(visible);
    if (_button) _button->gameObject().SetActive(visible);
    SetActiveParticle(visible);
    SetActiveLight(visible);
}

void SpecialWeekButtonTemplate::SetActiveParticle(bool visible) {
    if (_particle) _particle->SetActive(visible);
}

void SpecialWeekButtonTemplate::SetActiveLight(bool visible) {
    if (!_light) return;
    // Every showing spins in full turns from upright.
    if (visible) _light->transform().SetLocalEulerAngles({0, 0, 0});
    SetRotatingLight(_light.get(), visible);
}

bool SpecialWeekButtonTemplate::IsButtonActive() const {
    return _button && _button->gameObject().activeInHierarchy();
}

void SpecialWeekButtonTemplate::UpdateTimeLeft() {
    if (SpecialWeekManager* manager = SpecialWeekManager::instance())
        manager->UpdateTimeLeft(_textTimeLeft.get());
}

void SpecialWeekButtonTemplate::SetActiveTextTime(bool visible) {
    if (_textTimeLeft) _textTimeLeft->gameObject().SetActive(visible);
}

void SpecialWeekButtonTemplate::SetRootCanvas(engine::ui::Canvas* /*canvas*/) {
    // The light's spin is a tween of its own; no canvas to hand on.
}

void SpecialWeekButtonTemplate::OnClicked() {
    if (SpecialWeekButton* holder = SpecialWeekButton::I()) holder->OnClicked();
}

void SpecialWeekButtonTemplate::OnExit() {
    StopAnimationRedDotSpecialWeek();
    SetActiveButton(false);
}

void SpecialWeekButtonTemplate::SetActiveRedDot(bool visible) {
    if (_rtRedDotButtonSpecialWeek) _rtRedDotButtonSpecialWeek->SetActive(visible);
}

void SpecialWeekButtonTemplate::StopAnimationRedDotSpecialWeek() {
    RedDotThemeSequence.Kill();
    if (_rtRedDotButtonSpecialWeek) _rtRedDotButtonSpecialWeek->SetActive(false);
}

void SpecialWeekButtonTemplate::UpdateRedDotForMissionPass() {
    RedDotThemeSequence.Kill();
    if (!_rtRedDotButtonSpecialWeek) return;
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!CanShowRedDot || !manager || !manager->Initialized() || !IsButtonActive() ||
        manager->IsNotEnoughLevel()) {
        _rtRedDotButtonSpecialWeek->SetActive(false);
        return;
    }
    if (!_rtRedDotButtonSpecialWeek->activeInHierarchy()) return;
    engine::Transform& dot = _rtRedDotButtonSpecialWeek->transform();
    dot.SetLocalScale({1, 1, 1});
    dot.SetLocalEulerAngles({0, 0, 0});
    // The 1.2 s wait comes once, before the first wiggle; each loop is the wiggle and its pause.
    auto& seq = engine::Tweens::Sequence();
    const float angles[] = {-28, 28, -24, 15, 0};
    const float times[] = {0.0875f, 0.175f, 0.175f, 0.175f, 0.175f};
    for (int i = 0; i < 5; ++i)
        seq.Append(engine::Tweens::LocalRotateTo(dot, {0, 0, angles[i]}, times[i])
                       .Ease(engine::Ease::InOutSine));
    seq.AppendInterval(1);
    seq.Delay(1.2f).Loops(-1).Clock(engine::TweenClock::Real);
    RedDotThemeSequence = seq;
}

void SpecialWeekButtonTemplate::Update() {
    if (!_button || !_button->gameObject().activeSelf()) return;
    timer -= engine::Time::unscaledDeltaTime();
    if (timer > 0) return;
    timer = timePerUpdate;
    UpdateTimeLeft();
}

// ---- the holder ----

SpecialWeekButton* SpecialWeekButton::I() { return engine::PerEngine<Holder>().instance.get(); }

void SpecialWeekButton::Awake() {
    engine::PerEngine<Holder>().instance = this;
    SetActiveButton(false);
}

void SpecialWeekButton::OnDestroy() {
    if (I() == this) engine::PerEngine<Holder>().instance = nullptr;
}

void SpecialWeekButton::LoadButtonTemplate() {
    if (_buttonTemplate) engine::GameObject::Destroy(&_buttonTemplate->gameObject());
    _buttonTemplate = nullptr;
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager || !manager->MasterData()) return;
    const std::string path =
        "SpecialWeek/" +
        SpecialWeekTypeExtensions::OriginName(manager->MasterData()->SpecialWeekType()) +
        "/InHomeEventButton";
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return;
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, &transform());
    _buttonTemplate = go ? go->GetComponent<SpecialWeekButtonTemplate>() : nullptr;
    if (!_buttonTemplate) return;
    auto* mine = gameObject().GetComponent<engine::RectTransform>();
    auto* theirs = go->GetComponent<engine::RectTransform>();
    if (mine && theirs) mine->SetSizeDelta({mine->sizeDelta.x, theirs->sizeDelta.y});
    _buttonTemplate->SetRootCanvas(_canvas.get());
}

void SpecialWeekButton::SetActiveButton(bool visible) {
    gameObject().SetActive(visible);
    if (_buttonTemplate) _buttonTemplate->SetActiveButton(visible);
}

bool SpecialWeekButton::IsButtonActive() const {
    return _buttonTemplate && _buttonTemplate->gameObject().activeInHierarchy();
}

void SpecialWeekButton::OnClicked() {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager || !manager->MasterData() || !manager->MasterData()->IsOpening()) {
        SetActiveButton(false);
        return;
    }
    manager->_showLocation = "button_clicked";
    if (SpecialWeekManager::HasInternetConnection()) {
        if (A::OnShowPopupSpecialWeek) A::OnShowPopupSpecialWeek();
        const auto music = manager->Music();
        if (music.size() > 1) MusicManager::PlayMusic(music[1].first, music[1].second);
        return;
    }
    manager->TrackShow("no_internet");
    if (A::OnShowNoInternet) A::OnShowNoInternet();
}

void SpecialWeekButton::UpdateTimeLeft() {
    if (_buttonTemplate) _buttonTemplate->UpdateTimeLeft();
}
void SpecialWeekButton::SetActiveTextTime(bool visible) {
    if (_buttonTemplate) _buttonTemplate->SetActiveTextTime(visible);
}
void SpecialWeekButton::SetActiveRedDot(bool visible) {
    if (_buttonTemplate) _buttonTemplate->SetActiveRedDot(visible);
}
void SpecialWeekButton::StopAnimationRedDotSpecialWeek() {
    if (_buttonTemplate) _buttonTemplate->StopAnimationRedDotSpecialWeek();
}
void SpecialWeekButton::UpdateRedDotForMissionPass() {
    if (_buttonTemplate) _buttonTemplate->UpdateRedDotForMissionPass();
}
void SpecialWeekButton::OnExit() {
    if (_buttonTemplate) _buttonTemplate->OnExit();
}
