#pragma once
// A goal card: the goal's icon and what is left of it, a tick when it is met, a cross when it
// was missed.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/UIListView.h"

class BallPackScriptable;

class BallGoal : public UIListViewItem {
public:
    struct DataBallGoal {
        int id = 0;
        int count = 0;
    };

    engine::Ref<engine::ui::Image> imgBallGoal;
    engine::Ref<engine::ui::Text> _goalTxt;
    engine::Ref<engine::GameObject> _checkUI;
    engine::Ref<engine::GameObject> _xIconUI;
    // The built-in pack unless set.
    BallPackScriptable* dataBallPack = nullptr;
    engine::Ref<MechanicFactory> _mechanicFactory;
    DataBallGoal Data;

    // The card's objects, as its builder made them.
    struct Parts {
        MechanicFactory* mechanicFactory = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* goalTxt = nullptr;
        engine::GameObject* checkUI = nullptr;
        engine::GameObject* xIconUI = nullptr;
    };
    void Wire(const Parts& parts);

    // data: a DataBallGoal.
    void updateUI(const std::any& data) override;
    // For goal >= 0, after delay: below 1 the tick, else the count.
    void UpdateUIGoal(int goal, float delay);
    void InitGoalInMinigame();
    void InitGoalInMiniGameGoalPanel();
    void UpdateGoalInMinigame(bool checkFlag, float delay);
    void DestroyBall();
    // A card copied from a template points at its own icon, count, tick and cross.
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(imgBallGoal);
        copies.Remap(_goalTxt);
        copies.Remap(_checkUI);
        copies.Remap(_xIconUI);
        copies.Remap(_mechanicFactory);
    }

    // The icon of a goal id: the all-dots icon for -1, a colour of the player's dot pack, else
    // the collectible's or blocker's picture (id 10 scaled by 1.22, pivot (0.5, 0.9)).
    static void SetGoalIcon(engine::ui::Image& image, int id, BallPackScriptable& pack,
                            MechanicFactory* factory);

private:
    engine::TweenHandle pending_;
};
