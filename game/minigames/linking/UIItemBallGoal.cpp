#include "game/minigames/linking/UIItemBallGoal.h"

#include "engine/core/GameObject.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/BallPackScriptable.h"
#include "game/minigames/linking/MechanicFactory.h"

void UIItemBallGoal::Wire(const Parts& parts) {
    _mechanicFactory = parts.mechanicFactory;
    imgBallGoal = parts.icon;
    _goalTxt = parts.goalTxt;
    _checkUI = parts.checkUI;
}

void UIItemBallGoal::updateUI(const std::any& data) {
    if (const auto* d = std::any_cast<DataUIItemBallGoal>(&data)) Data = *d;
    if (auto* image = imgBallGoal.get())
        BallGoal::SetGoalIcon(*image, Data.id, _data ? *_data : BallPackScriptable::BuiltIn(),
                              _mechanicFactory.get());
    auto* text = _goalTxt.get();
    const bool met = Data.count < 1;
    if (text) {
        if (!met) text->text = "x" + std::to_string(Data.count);
        UIListView::ActiveObj(&text->gameObject(), !met);
    }
    UIListView::ActiveObj(_checkUI.get(), met);
}
