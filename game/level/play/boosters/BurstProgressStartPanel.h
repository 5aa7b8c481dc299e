#pragma once
// The basket's progress panel at the start and end of a level: the points filled out of five,
// the marks between them, the basket picture, and the doors to the information panel and the
// one-time lesson. Any part may be missing from a screen; its step is then skipped.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/play/boosters/BurstBasketIcon.h"
#include "game/level/play/boosters/BurstInfoPanel.h"
#include "game/level/play/boosters/BurstStatePanel.h"
#include "game/level/play/boosters/BurstTutorialPanel.h"

class BurstProgressStartPanel : public BurstStatePanel {
public:
    engine::Ref<engine::ui::Image> ProgressImage;
    std::vector<engine::Ref<engine::GameObject>> Progress_Dividers;
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<BurstInfoPanel> InfoPanel;
    engine::Ref<BurstTutorialPanel> TutorialPanel;
    engine::Ref<engine::GameObject> IconLighting;
    engine::Ref<engine::ParticleSystem> IconParticle;
    engine::Ref<BurstBasketIcon> BasketIcon;

    void OnEnter() override;
    void OnExit() override;
    // Bound to the information button: ends a running lesson first.
    void ShowInfo();
    // Starts the one-time lesson, which calls back when it ends; otherwise calls back at once.
    void ShowTutorialIfNeed(std::function<void()> callback);
};
