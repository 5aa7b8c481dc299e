#include "game/screens/home/StateHomeAnimation.h"

#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/screens/components/FakeShadowText.h"
#include "game/screens/home/StateHome.h"

using engine::Log;
using engine::Tweens;

namespace {
struct Shared {
    int accumStarChest = 0;
    bool needPlayAnimation = false;
    // The count listens to the level ends' stars once per engine, whichever home comes first.
    int starListener = 0;
};
Shared& S() { return engine::PerEngine<Shared>(); }
constexpr const char* kWinsKey = "NumberOfWinsForHomeAnimation";
}  // namespace

int StateHomeAnimation::accumStarChest() { return S().accumStarChest; }
void StateHomeAnimation::accumStarChest(int value) { S().accumStarChest = value; }
void StateHomeAnimation::AddAccumStarChest(int amount) { S().accumStarChest += amount; }

void StateHomeAnimation::Awake() {
    if (S().starListener == 0)
        S().starListener = GameData::StarChestProgressIncreased().AddListener(
            [](int amount) { AddAccumStarChest(amount); });
}
bool StateHomeAnimation::NeedPlayAnimation() { return S().needPlayAnimation; }
void StateHomeAnimation::NeedPlayAnimation(bool value) { S().needPlayAnimation = value; }
int StateHomeAnimation::NumberOfWinsForAnimation() {
    return engine::PlayerPrefs::GetInt(kWinsKey, 0);
}
void StateHomeAnimation::NumberOfWinsForAnimation(int value) {
    engine::PlayerPrefs::SetInt(kWinsKey, value);
    engine::PlayerPrefs::Save();
}

int StateHomeAnimation::ShownLevel() const {
    if (!levelChestProgressText) return -1;
    const std::string& text = levelChestProgressText->text;
    int shown = 0;
    if (!engine::Text::ParseInt(text.substr(0, text.find('/')), shown)) return -1;
    return shown;
}

bool StateHomeAnimation::CheckAndPlayAnimation(std::function<void()> callback) {
    if (!NeedPlayAnimation()) return false;
    animationList.clear();
    const int L = GameData::GetCurrentLevel();
    engine::Ref<StateHome> home = stateHome;

    int d = 0;
    const int shown = ShownLevel();
    if (shown < 0)
        Log::Info("Animation - the level chest text shows no level: no level fly-in");
    else
        d = (L + 1) - shown;
    if (d >= 1) {
        Log::Info("Animation play level chest anim");
        animationList.push_back(GetLevelChestAnimation(d, [home] {
            if (home) home->UpdateLevelChestProgress();
        }));
    }

    if (accumStarChest() > 0) {
        Log::Info("Animation play star chest anim");
        animationList.push_back(GetStarChestAnimation(accumStarChest(), [home] {
            if (home) home->UpdateStarChestProgress();
            accumStarChest(0);
        }));
    }

    if (missionPassButton && missionPassButton->IsButtonActive() && d > 0) {
        const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
        if (config && config->IsMatchLevelRequired(L))
            animationList.push_back(
                GetMissionPassAnimation(d, [] { Log::Info("Animation play mission pass anim"); }));
    }

    const int wins = NumberOfWinsForAnimation();
    const int perLevel =
        veradEvezuEnergyPerYorlanLevel ? veradEvezuEnergyPerYorlanLevel->Value() : 0;
    const int levelStart = veradEvezuLevelStart ? veradEvezuLevelStart->Value() : 0;
    const bool tutorialDone =
        veradEvezuTutorialRecord && veradEvezuTutorialRecord->Contain(kAccessMergeGameTutorial);
    Log::Info("Animation play Verad Evezu 0");
    if (wins > 0 && perLevel > 0 && L + 1 >= levelStart && tutorialDone && veradEvezuEnergy) {
        Log::Info("Animation play Verad Evezu 1");
        int e = wins * perLevel;
        const int energy = veradEvezuEnergy->Value();
        if (e + energy >= kEnergyCap) e = kEnergyCap - energy;
        if (e > 0) {
            Log::Info("Animation play Verad Evezu 2 : amount = ", e);
            auto asset = veradEvezuEnergy;
            animationList.push_back(
                GetVeradEvezuAnimation(e, [asset, e] { asset->SetValue(asset->Value() + e); }));
        }
    }

    NumberOfWinsForAnimation(0);
    if (animationList.empty()) {
        // Nothing to fly: the chest bars must not keep waiting for a fly-in that never comes.
        NeedPlayAnimation(false);
        return false;
    }
    StartRoutine(DoAnimation(std::move(callback)));
    return true;
}

engine::TweenHandle StateHomeAnimation::Build(const FlyIn& f, int amount,
                                              std::function<void()> endAction) {
    auto& seq = Tweens::Sequence();
    engine::RectTransform* label = f.label;
    engine::ui::CanvasGroup* group =
        label ? label->gameObject().GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (label) label->SetAnchoredPosition({f.x0, 0});
    if (group) group->alpha = 0;
    if (f.text) f.text->SetText(std::string("+").append(std::to_string(amount)));

    auto moveX = [label](float to, float d) -> engine::Tween& {
        return Tweens::To(
            label, [label] { return label->anchoredPosition.x; },
            [label](float x) {
                label->SetAnchoredPosition({x, label->anchoredPosition.y});
            },
            to, d);
    };

    // A label is on the screen only for its own flight: faded out, it would still be there for
    // taps and for the automation dump.
    engine::Ref<engine::RectTransform> shown(label);
    seq.AppendCallback([shown] {
        if (shown) shown->gameObject().SetActive(true);
        AudioSystem::playEffect("Sound1_Appear", 1);
    });
    if (label) {
        seq.Append(moveX(f.x0 + f.dx, 0.2f));
        if (group) seq.Join(engine::ui::Fade(*group, 1, 0.2f).Ease(engine::Ease::OutQuad));
        seq.Join(Tweens::LocalRotateTo(*label, {0, 0, 0}, 0.2f).Ease(engine::Ease::InQuad));
        seq.AppendInterval(0.32f);
        seq.Append(moveX(f.x1, 0.3f).Ease(engine::Ease::InBack));
        seq.Join(Tweens::LocalRotateTo(*label, {0, 0, f.z1}, 0.2f).Ease(engine::Ease::InBack));
        if (group) seq.Insert(0.62f, engine::ui::Fade(*group, 0, 0.2f).Ease(engine::Ease::InSine));
    } else {
        seq.AppendInterval(0.82f);
    }
    engine::Ref<engine::RectTransform> parent(
        label ? dynamic_cast<engine::RectTransform*>(label->parent()) : nullptr);
    auto effect = engine::Bound(this, [this, parent] {
        if (!progressEffect) return;
        if (auto* fx = GPoolManager::instance()->Spawn(progressEffect, parent.get()))
            fx->transform().SetLocalPosition({0, 0, 0});
    });
    seq.AppendCallback([effect, shown] {
        if (shown) shown->gameObject().SetActive(false);
        effect();
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
        AudioSystem::playEffect("Sound1_BoosterFly", 1);
    });
    if (f.icon) {
        engine::RectTransform* icon = f.icon;
        const engine::Vec3 rest = f.rest;
        seq.Append(Tweens::ScaleTo(*icon, f.squash, 0.05f).OnComplete([icon, rest] {
            Tweens::ScaleTo(*icon, rest, 0.05f);
        }));
    } else {
        seq.AppendInterval(0.05f);
    }
    seq.AppendCallback([endAction] {
        if (endAction) endAction();
    });
    seq.Pause();
    return seq;
}

engine::TweenHandle StateHomeAnimation::GetLevelChestAnimation(int amount,
                                                               std::function<void()> callback) {
    FakeShadowText* text = levelChestTextAnim
                               ? levelChestTextAnim->gameObject().GetComponent<FakeShadowText>()
                               : nullptr;
    return Build({levelChestTextAnim.get(),
                  text,
                  120,
                  -60,
                  -70,
                  -14,
                  levelChestIcon.get(),
                  {-0.9f, 0.9f, 0.9f},
                  {-1, 1, 1}},
                 amount, std::move(callback));
}

engine::TweenHandle StateHomeAnimation::GetStarChestAnimation(int amount,
                                                              std::function<void()> callback) {
    return Build({starIcon.get(),
                  starChestTextAnim.get(),
                  -120,
                  60,
                  70,
                  14,
                  starChestIcon.get(),
                  {0.9f, 0.9f, 0.9f},
                  {1, 1, 1}},
                 amount, std::move(callback));
}

engine::TweenHandle StateHomeAnimation::GetMissionPassAnimation(int number,
                                                                std::function<void()> callback) {
    return Build({missionPassIcon.get(),
                  missionPassTextAnim.get(),
                  155,
                  -60,
                  -70,
                  -14,
                  missionPassHomeIcon.get(),
                  {0.9f, 0.9f, 0.9f},
                  {1, 1, 1}},
                 number, std::move(callback));
}

engine::TweenHandle StateHomeAnimation::GetVeradEvezuAnimation(int number,
                                                               std::function<void()> callback) {
    return Build({veradEvezuEnergyIcon.get(),
                  veradEvezuTextAnim.get(),
                  155,
                  -60,
                  -70,
                  -14,
                  veradEvezuHomeIcon.get(),
                  {0.9f, 0.9f, 0.9f},
                  {1, 1, 1}},
                 number, std::move(callback));
}

engine::Routine StateHomeAnimation::DoAnimation(std::function<void()> callback) {
    if (animationList.empty()) co_return;
    if (engine::Tween* last = animationList.back().Get()) {
        last->OnComplete([callback] {
            NeedPlayAnimation(false);
            if (callback) callback();
        });
    }
    const std::vector<engine::TweenHandle> list = animationList;
    for (const auto& h : list) {
        h.Play();
        co_await engine::Wait::Seconds(0.2);
    }
    animationList.clear();
}
