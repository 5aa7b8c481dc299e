#pragma once
// The popups of the theme collection tab: a theme's detail (its picture, its pieces and the
// progress or completion) and the info popup whose pictures pop in one after another.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine::ui {
class Text;
}
class GameStateTitleDetail;
class ThemePieceUI;

class ThemeDetailPopUp : public engine::Behaviour {
public:
    engine::Ref<ThemePieceUI> themePieceUI;
    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Text> rewardAmount;
    engine::Ref<engine::ui::Image> themeBackground, progressImage;
    engine::Ref<engine::Behaviour> backgroundMask;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<GameStateTitleDetail> title;
    engine::Ref<engine::GameObject> progressPart, completePart, themeFrame;
    float durationIn = 0.2f;
    float durationOut = 0.1f;

    void OnEnter(const engine::ui::Sprite& sprite, int themeIndex, bool animate);
    void InitUI(int themeIndex);
    void OnCloseClick() { OnExit(true); }
    void OnExit(bool animate);

    static void Build(engine::GameObject& root);
};

class ThemeInfoPopUp : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> imageOverlay;
    std::vector<engine::Ref<engine::ui::Image>> images;
    float AnimationDuration = 0.2f;
    float AnimationDurationDiff = 1;

    void PlayAnimation();
    void StopAnimation();
    void OnEnter() { PlayAnimation(); }
    void OnExit();

    static void Build(engine::GameObject& root);
};

// One reward preview from a list of completion rewards: the reward's icon and amount, or a gift
// box without amount for several; hidden for none.
namespace YorpRewardData {
class YorpRewardData;
}
void ShowRewardPreview(engine::ui::Image* icon, engine::ui::Text* amount,
                       const std::vector<YorpRewardData::YorpRewardData>& rewards);
