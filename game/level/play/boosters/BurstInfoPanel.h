#pragma once
// The information panel of the basket: how far the player's streak has filled it, with a marker
// at the current point.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/level/play/boosters/BurstStatePanel.h"

class BurstInfoPanel : public BurstStatePanel {
public:
    engine::Ref<engine::ui::Image> ProgressImage;
    engine::Ref<engine::GameObject> HeadObject;
    engine::Ref<engine::GameObject> HighlightObject;
    // Entry k - 1 marks the height of point k.
    std::vector<engine::Ref<engine::GameObject>> Checkpoints;

    // The fill for p points: the bar's marks sit a tenth below each whole share.
    static float FillFor(int points);

    void OnEnter() override;
    void OnExit() override;
    void OnCloseClick() { OnExit(); }
    void OnOkClick() { OnExit(); }
};
