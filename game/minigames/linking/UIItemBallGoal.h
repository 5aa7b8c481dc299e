#pragma once
// A goal row of the continue popup: the icon and "x" + what is left, or a tick when met.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/UIListView.h"

class BallPackScriptable;

class UIItemBallGoal : public UIListViewItem {
public:
    struct DataUIItemBallGoal {
        int id = 0;
        int count = 0;
    };

    engine::Ref<engine::ui::Image> imgBallGoal;
    engine::Ref<engine::ui::Text> _goalTxt;
    engine::Ref<engine::GameObject> _checkUI;
    BallPackScriptable* _data = nullptr;  // the built-in pack unless set
    engine::Ref<MechanicFactory> _mechanicFactory;
    DataUIItemBallGoal Data;

    // The row's objects, as its builder made them.
    struct Parts {
        MechanicFactory* mechanicFactory = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* goalTxt = nullptr;
        engine::GameObject* checkUI = nullptr;
    };
    void Wire(const Parts& parts);

    // data: a DataUIItemBallGoal.
    void updateUI(const std::any& data) override;
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(imgBallGoal);
        copies.Remap(_goalTxt);
        copies.Remap(_checkUI);
        copies.Remap(_mechanicFactory);
    }
};
