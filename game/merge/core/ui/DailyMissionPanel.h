#pragma once
// The daily mission panel: how many of the day's missions are done ("{0}/{1}" and a slider),
// the instruction, and the grand reward's detail, which grows open over (1 - scale) x 0.3 s with
// an out-back ease and shrinks closed over scale x 0.3 s with an out-sine ease at the next press
// of the primary pointer button. Tweens run on real time.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/customers/UserCustomerProgress.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace MergeGame {

class DailyMissionPanel : public engine::Behaviour {
public:
    static constexpr float kDetailSeconds = 0.3f;  // a whole open or close

    // Set up with the scene.
    std::shared_ptr<UserCustomerProgress> _customerProgress;
    std::shared_ptr<RewardConfigs> _rewardConfigs;
    engine::Ref<engine::ui::Button> _openRewardDetailButton;
    engine::Ref<engine::ui::Slider> _progressSlider;
    engine::Ref<engine::ui::Text> _instructionText;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::GameObject> _rewardDetailGroup;
    engine::Ref<engine::ui::Text> _coinText;
    engine::Ref<engine::ui::Text> _gemText;
    engine::Ref<engine::ui::Text> _energyText;

    void SetUp();
    void ShowRewardDetail();
    // Fire and forget: a new wait cancels the previous one.
    void TrackInputToCloseRewardDetail();
    // Cancels the touch wait; the detail keeps its current scale.
    void ResetState();

private:
    engine::Routine WaitForTouchThenClose();
    void SetButton(bool on);

    engine::RoutineHandle _waitForTouchTokenSource{};
};

}  // namespace MergeGame
