#pragma once
// The reward fly-in of the home screen after won levels: "+amount" labels that fly one after
// another onto the level chest, the star chest, the mission pass button and the merge-mode
// button. It is the first check of the home popup sequence; while a fly-in is pending the home
// screen keeps its chest bars as they were, and the level and star fly-ins refresh their bars
// when they land. The merge-mode energy that won levels earn is granted when its label lands.
//
// One fly-in (game time): appear sound; the label comes in by dx and fades in (0 - 0.2 s),
// holds, flies to x1 turning to z1 (0.52 - 0.82 s, fading out from 0.62 s); effect, haptic and
// landing sound at 0.82 s while the icon squashes; the end action at 0.87 s. A run starts its
// fly-ins 0.2 s apart.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/GPoolManager.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace SoSystem {
class IntegerVariable;
}  // namespace SoSystem
class IntegerListVariable;
class FakeShadowText;
class MissionPassButton;
class StateHome;

class StateHomeAnimation : public engine::Behaviour {
public:
    // The merge mode's energy never flies above this.
    static constexpr int kEnergyCap = 150;
    // The merge tutorial that leads the player into the merge mode.
    static constexpr int kAccessMergeGameTutorial = 2;

    // Stars earned since the last star fly-in (no cap); not stored.
    static int accumStarChest();
    static void accumStarChest(int value);
    static void AddAccumStarChest(int amount);
    // Starts counting the stars of every level end (GameData::StarChestProgressIncreased).
    void Awake() override;
    // A fly-in is pending: set by the clear screen's Home before home is entered.
    static bool NeedPlayAnimation();
    static void NeedPlayAnimation(bool value);
    // Won levels waiting for the energy fly-in ("NumberOfWinsForHomeAnimation", saved at once).
    static int NumberOfWinsForAnimation();
    static void NumberOfWinsForAnimation(int value);

    engine::Ref<StateHome> stateHome;
    GPoolManager::Template progressEffect;
    engine::Ref<engine::ui::Text> levelChestProgressText;
    engine::Ref<FakeShadowText> starChestTextAnim;
    engine::Ref<engine::RectTransform> starChestIcon;
    engine::Ref<engine::RectTransform> starIcon;
    engine::Ref<engine::RectTransform> levelChestTextAnim;
    engine::Ref<engine::RectTransform> levelChestIcon;
    engine::Ref<MissionPassButton> missionPassButton;
    engine::Ref<engine::RectTransform> missionPassHomeIcon;
    engine::Ref<engine::RectTransform> missionPassIcon;
    engine::Ref<FakeShadowText> missionPassTextAnim;
    engine::Ref<engine::RectTransform> veradEvezuHomeIcon;
    engine::Ref<engine::RectTransform> veradEvezuEnergyIcon;
    engine::Ref<FakeShadowText> veradEvezuTextAnim;
    std::shared_ptr<SoSystem::IntegerVariable> veradEvezuEnergy;
    std::shared_ptr<SoSystem::IntegerVariable> veradEvezuEnergyPerYorlanLevel;
    std::shared_ptr<SoSystem::IntegerVariable> veradEvezuLevelStart;
    std::shared_ptr<IntegerListVariable> veradEvezuTutorialRecord;
    std::vector<engine::TweenHandle> animationList;

    // Decides and starts the fly-ins; true when it started some. callback runs when the last
    // one completes.
    bool CheckAndPlayAnimation(std::function<void()> callback);

    engine::TweenHandle GetLevelChestAnimation(int amount, std::function<void()> callback);
    engine::TweenHandle GetStarChestAnimation(int amount, std::function<void()> callback);
    engine::TweenHandle GetMissionPassAnimation(int number, std::function<void()> callback);
    engine::TweenHandle GetVeradEvezuAnimation(int number, std::function<void()> callback);
    engine::Routine DoAnimation(std::function<void()> callback);

private:
    struct FlyIn {
        engine::RectTransform* label;
        FakeShadowText* text;
        float x0, dx, x1, z1;
        engine::RectTransform* icon;
        engine::Vec3 squash, rest;
    };
    engine::TweenHandle Build(const FlyIn& f, int amount, std::function<void()> endAction);
    // The level the chest text shows (the number before "/"), or -1 when it shows none.
    int ShownLevel() const;
};
