/*
 * Runs the mission pass button, whose look (glow, particles, countdown and red dot) lives in a
 * separate part built from a prefab for the current theme. OnEnter and UpdateUI refresh the
 * configuration and then the theme; a changed theme destroys the part, and Replaceable() builds
 * the new one when it is next needed. Update rewrites the countdown at intervals while the button
 * is visible. The red dot's wiggle and the light's turn loop without end, so their handles are
 * kept and killed before a restart or when the button is hidden.
 */
#include "game/events/mission_pass/MissionPassButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/mission_pass/MissionPassEventConfig.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"

using engine::Tweens;

namespace {
// Held per engine and not per button, so the switch applies to every mission pass button at once.
struct Switches {
    bool canShowRedDot = true;
};

// Used both to register the prefabs and to load them, so the two sides agree on the theme part of
// the name.
std::string ThemePath(int themeIndex) {
    return engine::Text::Format(MissionPassButton::kThemeTemplate, themeIndex);
}
}  // namespace

// Returns a reference, so callers switch the dot off by assigning to it. The change shows at the
// next UpdateRedDotForMissionPass.
bool& MissionPassButton::CanShowRedDot() { return engine::PerEngine<Switches>().canShowRedDot; }

void MissionPassButtonReplaceable::RegisterTemplates() {
    // Each theme has its own light tint; the layout is shared.
    const engine::Color lights[] = {{1.0f, 0.85f, 0.3f, 0.8f},
                                    {0.55f, 0.85f, 1.0f, 0.8f},
                                    {1.0f, 0.55f, 0.8f, 0.8f},
                                    {0.6f, 1.0f, 0.55f, 0.8f}};
    // The bound must match the number of tints above, and theme indices run from 0 to 3. A new
    // theme needs both a colour and a higher bound.
    for (int theme = 0; theme < 4; ++theme) {
        const std::string path = std::string(MissionPassGameEvent::kTemplateFolder) + "/" +
                                 ThemePath(theme) + "_Variant";
        // Copied so that the builder below can capture it by value; the builder is stored with the
        // prefab and may run after the array is gone.
        const engine::Color light = lights[theme];
        engine::Resources::RegisterPrefab(
            path, engine::Prefab(
                      "MissionPassButtonReplaceable",
                      [light](engine::GameObject& root) {
                          auto* rt = root.rectTransform();
                          UiLayout::Stretch(*rt);
                          auto* part = root.AddComponent<MissionPassButtonReplaceable>();
                          engine::GameObject* lightObject = UiLayout::Create(
                              "LightEffect", root.transform(), {0.5f, 0.5f}, {}, {210, 210});
                          UiLayout::Picture(*lightObject, "Sprites/UI/new_tile_glow")->color =
                              light;
                          lightObject->transform().SetSiblingIndex(0);
                          part->lightEffect = lightObject->rectTransform();
                          engine::GameObject* particle = UiLayout::Create(
                              "ParticleEffect", root.transform(), {0.5f, 0.5f}, {}, {160, 160});
                          part->particleEffect = particle->AddComponent<engine::ParticleSystem>();
                          engine::GameObject* timer = UiLayout::Create(
                              "TextTimeLeft", root.transform(), {0.5f, 0}, {0, -18}, {220, 44});
                          auto* text = UiLayout::Label(timer->transform(), "Text", "", 26);
                          UiLayout::Stretch(*text->rectTransform());
                          part->textTimeLeft = text;
                          engine::GameObject* dot = UiLayout::Create("RedDot", root.transform(),
                                                                     {1, 1}, {-22, -22}, {44, 44});
                          UiLayout::Picture(*dot, "Sprites/UI/notification_dot");
                          part->rtRedDotButtonMissionPass = dot->rectTransform();
                          // Starts hidden, and stays so until UpdateRedDotForMissionPass finds
                          // something to claim or SetActiveRedDot turns it on.
                          dot->SetActive(false);
                      },
                      true));
    }
}

// The templates are registered here so that Replaceable() can find its prefab. The configuration
// starts out null and is fetched by OnEnter, UpdateUI or the first Replaceable() call.
void MissionPassButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<engine::ui::Button>();
    _missionPassEventConfig = nullptr;
    MissionPassButtonReplaceable::RegisterTemplates();
}

void MissionPassButton::RegisterButtonAction(std::function<void()> action) {
    // Looked up here as well, so an action can be registered before Awake has run.
    if (!_button) _button = gameObject().GetComponent<engine::ui::Button>();
    // The action must not be empty, since it is called on a click without a test.
    if (_button) _button->onClick.AddListener(this, [action = std::move(action)] { action(); });
}

void MissionPassButton::OnEnter() {
    // The configuration has to come first, because UpdateTheme reads the theme from it and does
    // nothing without one.
    ForceUpdateConfig();
    UpdateTheme();
}

void MissionPassButton::UpdateUI() {
    ForceUpdateConfig();
    // The theme is settled before the red dot is updated; the other way round, the dot would be
    // set on a part that a theme change then destroys.
    UpdateTheme();
    UpdateRedDotForMissionPass();
    PlayAnimation();
}

void MissionPassButton::ForceUpdateConfig() {
    _missionPassEventConfig = MissionPassGameEventDataManager::EventConfig();
}

// Returns the themed part and builds it when there is none. Callers must accept null, which is the
// result when the prefab cannot be loaded; the next call then tries again.
MissionPassButtonReplaceable* MissionPassButton::Replaceable() {
    if (_missionPassButtonReplaceable) return _missionPassButtonReplaceable.get();
    // The first load takes the current theme, so that the theme check that follows keeps it.
    if (_themeIndex < 0) {
        if (!_missionPassEventConfig) ForceUpdateConfig();
        UpdateTheme();
    }
    // Without a configuration the index is still -1 and theme 0 is used for the path, but the
    // index itself stays -1. Once a configuration arrives, UpdateTheme therefore sees a change,
    // even for theme 0, and has the part rebuilt.
    const std::string path =
        MissionPassGameEventManager::GetVariantTemplatePath(ThemePath(std::max(_themeIndex, 0)));
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return nullptr;
    engine::GameObject* instance = engine::GameObject::Instantiate(*prefab, &transform());
    _missionPassButtonReplaceable = instance->GetComponent<MissionPassButtonReplaceable>();
    return _missionPassButtonReplaceable.get();
}

void MissionPassButton::UpdateTheme() {
    if (!_missionPassEventConfig) return;
    const int theme = _missionPassEventConfig->GetThemeIndex();
    // Keeps the existing part, with its running animations, when the theme has not changed.
    if (theme == _themeIndex) return;
    engine::Log::Info("MissionPassButton - theme ", theme, ", season ",
                      _missionPassEventConfig->GetSeason());
    _themeIndex = theme;
    if (_missionPassButtonReplaceable)
        engine::GameObject::Destroy(&_missionPassButtonReplaceable->gameObject());
    // Cleared at once, so that the next Replaceable() call builds a new part and does not return
    // the destroyed one.
    _missionPassButtonReplaceable = nullptr;
}

void MissionPassButton::Update() {
    // The countdown rests while the event is not ready or the button is hidden, and the timer
    // keeps its value meanwhile.
    if (!missionPassGameEvent || !missionPassGameEvent->Initialized() || !IsButtonActive()) return;
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    // Restarts from the full interval; the small overshoot of the last frame is not carried over,
    // which is fine because the text is computed from the clock.
    _timer = _timePerUpdate;
    UpdateTimeLeft();
}

void MissionPassButton::UpdateTimeLeft() {
    if (MissionPassButtonReplaceable* part = Replaceable()) UpdateTimeLeft(part->TextTimeLeft());
}

// The season in the player's record wins over the configured one, so a player still on season 4
// while the configuration is at 5 gets the end of season 4. A record with -1 has no season and is
// ignored. The result is zero without a configuration or end date, and negative once the season is
// over.
engine::TimeSpan MissionPassButton::GetTimeLeft() const {
    if (!_missionPassEventConfig) return engine::TimeSpan::Zero();
    int season = _missionPassEventConfig->GetSeason();
    if (missionPassGameEvent)
        if (const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
            record && record->currentSeason != -1)
            season = record->currentSeason;
    const auto end = _missionPassEventConfig->GetSeasonEndDate(season);
    if (!end) return engine::TimeSpan::Zero();
    return engine::TimeSpan(end->Ticks() - engine::DateTime::Now().Ticks());
}

// Days() drops the remainder, so 2 days and 23 hours read "2 DAYS" and 1 day and 5 hours read "1
// DAY". Under a day, 5 hours, 7 minutes and 9 seconds read "05:07:09".
std::string MissionPassButton::FormatTimeLeft(engine::TimeSpan d) {
    if (d.TotalDays() > 1)
        return engine::Text::Format(d.TotalDays() > 2 ? "{0} DAYS" : "{0} DAY", d.Days());
    return engine::Text::Format("{0:00}:{1:00}:{2:00}", d.Hours(), d.Minutes(), d.Seconds());
}

void MissionPassButton::UpdateTimeLeft(engine::ui::Text* timerText) {
    if (!timerText) return;
    const engine::TimeSpan d = GetTimeLeft();
    // While time remains, the countdown shows whatever the player's level; the texts below apply
    // only after the end.
    if (d.Ticks() > 0) {
        timerText->text = FormatTimeLeft(d);
        return;
    }
    const MissionPassEventConfig* config = _missionPassEventConfig;
    MissionPassGameEvent* event = missionPassGameEvent.get();
    if (!config || !event) {
        timerText->text = "Finished";
        return;
    }
    // The level is tested first, so a player below the required level sees the pass's name even
    // when the event is over.
    if (GameEventExtensions::GetCurrentLevel(event) < config->levelRequired)
        timerText->text = event->ConfigData().MissionPassName;
    else if (!config->IsInEvent() || config->IsInDelayTime())
        timerText->text = "Finished";
    else
        timerText->text = event->ConfigData().TextEndSeason;
}

void MissionPassButton::UpdateRedDotForMissionPass() {
    // Killed before anything else, because every path below either hides the dot or starts a new
    // wiggle, and the part it was turning may have been replaced.
    _redDotThemeSequence.Kill();
    MissionPassButtonReplaceable* part = Replaceable();
    if (!part || !part->RTRedDotButtonMissionPass()) return;
    engine::RectTransform& dot = *part->RTRedDotButtonMissionPass();
    MissionPassGameEvent* event = missionPassGameEvent.get();
    if (!CanShowRedDot() || !event || !event->Initialized() || !IsButtonActive() ||
        event->IsNotEnoughLevel()) {
        dot.gameObject().SetActive(false);
        return;
    }
    dot.gameObject().SetActive(event->AnyClaimableGift(3));
    // Tests the whole hierarchy, so no endless sequence starts for a dot that is off or sits under
    // a hidden parent.
    if (!dot.gameObject().activeInHierarchy()) return;
    dot.SetLocalScale({1, 1, 1});
    // A killed wiggle can leave the dot tilted, so each new one starts from upright.
    dot.SetLocalEulerAngles({0, 0, 0});
    auto& wiggle = Tweens::Sequence();
    // The first swing covers 28 degrees from upright in half the time of the next, which covers
    // 56, so both have the same average speed. One round takes 0.7875 s of swings and a 1 s rest.
    const float angles[] = {-28, 28, -24, 15, 0};
    const float durations[] = {0.0875f, 0.175f, 0.175f, 0.175f, 0.175f};
    for (int i = 0; i < 5; ++i)
        wiggle.Append(Tweens::LocalRotateTo(dot, {0, 0, angles[i]}, durations[i])
                          .Ease(engine::Ease::InOutSine));
    wiggle.AppendInterval(1.0f);
    _redDotThemeSequence = wiggle.Loops(-1).Delay(1.2f);
}

void MissionPassButton::StopAnimationRedDotMissionPass() {
    _redDotThemeSequence.Kill();
    // Tests the member and not Replaceable(), so that stopping the animation never builds a part
    // just to hide its dot.
    if (_missionPassButtonReplaceable) SetActiveRedDot(false);
}

// Sets the visibility only: it checks none of the conditions in UpdateRedDotForMissionPass and
// starts no wiggle.
void MissionPassButton::SetActiveRedDot(bool isActive) {
    if (MissionPassButtonReplaceable* part = Replaceable();
        part && part->RTRedDotButtonMissionPass())
        part->RTRedDotButtonMissionPass()->gameObject().SetActive(isActive);
}

void MissionPassButton::SetActiveButton(bool isActive) {
    engine::Log::Info("MissionPassButton - SetActiveButton ", isActive ? "True" : "False");
    // Showing turns on the button before its effects, and hiding runs in reverse. Deactivating the
    // button alone would leave the light's endless turn running.
    if (isActive) {
        gameObject().SetActive(true);
        SetActiveParticle(true);
        SetActiveLight(true);
    } else {
        SetActiveParticle(false);
        SetActiveLight(false);
        gameObject().SetActive(false);
    }
}

void MissionPassButton::SetActiveParticle(bool isActive) {
    if (MissionPassButtonReplaceable* part = Replaceable(); part && part->ParticleEffect())
        part->ParticleEffect()->gameObject().SetActive(isActive);
}

void MissionPassButton::SetActiveLight(bool isActive) {
    MissionPassButtonReplaceable* part = Replaceable();
    if (!part || !part->LightEffect()) return;
    engine::RectTransform& light = *part->LightEffect();
    // Without this, showing the light twice would leave the first turn running with no handle to
    // stop it.
    _lightTurn.Kill();
    if (!isActive) {
        light.gameObject().SetActive(false);
        return;
    }
    light.gameObject().SetActive(true);
    light.SetLocalEulerAngles({0, 0, 0});
    // One turn every 8 s; incremental loops carry each turn on from the last.
    auto angle = std::make_shared<float>(0.0f);
    // The getter and setter share the running angle through the pointer, which outlives this
    // function. It holds the full total, -360 after one turn and -720 after two, and not the angle
    // read back from the transform. The Ref test covers a theme change that destroys the light
    // while the tween runs.
    _lightTurn = Tweens::To(
                     &light, [angle] { return *angle; },
                     [angle, ref = engine::Ref<engine::RectTransform>(&light)](float a) {
                         *angle = a;
                         if (ref) ref->SetLocalEulerAngles({0, 0, a});
                     },
                     -360.0f, 8.0f)
                     .Ease(engine::Ease::Linear)
                     .Loops(-1, engine::LoopType::Incremental);
}

// Hides the label only; Update goes on writing the time into it.
void MissionPassButton::SetActiveTextTime(bool isActive) {
    if (MissionPassButtonReplaceable* part = Replaceable(); part && part->TextTimeLeft())
        part->TextTimeLeft()->gameObject().SetActive(isActive);
}

// Ends both endless animations and hides the button, which also stops the countdown in Update.
// OnEnter does not undo this: the button returns through SetActiveButton(true), and the dot
// through UpdateRedDotForMissionPass.
void MissionPassButton::OnExit() {
    StopAnimationRedDotMissionPass();
    SetActiveButton(false);
}

// Also false when the button itself is on but a parent is hidden.
bool MissionPassButton::IsButtonActive() const { return gameObject().activeInHierarchy(); }

// The text lasts only until the next countdown refresh in Update overwrites it.
void MissionPassButton::SetText(const std::string& text) {
    if (MissionPassButtonReplaceable* part = Replaceable(); part && part->TextTimeLeft()) {
        engine::Log::Info("MissionPassButton - text ", text);
        part->TextTimeLeft()->text = text;
    }
}

// Advances the progress by one step through the manager and leaves this button's dot as it is;
// UpdateUI refreshes it.
void MissionPassButton::IncreaseProgress() { MissionPassGameEventManager::IncreaseProgress(1); }
