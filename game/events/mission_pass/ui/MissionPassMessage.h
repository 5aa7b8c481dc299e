#pragma once
// A speech bubble whose arrow points at a tapped element and shows a text or a list of rewards;
// the bubble sits on the side of the element away from the screen's edges. A second tap on the
// same element, or any tap not followed by a new bubble within 0.25 s, hides it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "game/events/mission_pass/MissionPassConfig.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace engine::ui {
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine::ui

class MissionPassMessage : public ::MonoSingleton<MissionPassMessage> {
public:
    // The message text's inline icons, in the pass's configuration folder.
    static constexpr const char* kRewardSpriteAsset = "reward_sprite_asset";

    int64_t _prevMessGUIId = 0;
    engine::Ref<engine::RectTransform> _rectTransformBackground;
    engine::Ref<engine::RectTransform> _rectTransformObjectBackground;
    engine::Ref<engine::GameObject> _plusSignObject;
    engine::Ref<engine::RectTransform> _rectTransformArrow;
    // The arrow's picture, turned to point at the element.
    engine::Ref<engine::RectTransform> _rectTransformPointer;
    engine::Ref<engine::RectTransform> _currentRectTransformBackground;
    std::vector<engine::Ref<engine::GameObject>> listRewardObjectInMessage;
    engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
    engine::Ref<engine::ui::Text> _textMessage;
    engine::Ref<engine::GameObject> _objectReward;
    engine::Ref<engine::ui::Image> _spriteReward;
    engine::Ref<engine::GameObject> _iconTime;
    engine::Ref<engine::ui::Text> _textRewardQuantity;
    // The background lies towards the screen's middle: below an upper element, away from its side.
    engine::Vec2 _topLeftPosition{160, -85};
    engine::Vec2 _topRightPosition{-160, -85};
    engine::Vec2 _bottomLeftPosition{160, 85};
    engine::Vec2 _bottomRightPosition{-160, 85};
    float yOffset = 10;
    bool isShowed = false;
    bool usePlusSign = false;

    // The bubble in code, on its own canvas above the popups.
    static MissionPassMessage* Create(engine::Transform* parent, int sortingOrder);

    void Awake() override;
    void LateUpdate() override;

    void ShowMessage(engine::Transform& positionTrans, const std::string& message);
    void ShowMessageObject(engine::Transform& positionTrans,
                           const std::vector<MetaLayer::MissionPass::RewardData>& listReward);
    void HideMessage();

private:
    // Steps 1 and 2 of both forms: false when the tap hid the bubble.
    bool BeginShow(engine::Transform& element);
    void ShowArrowAt(engine::Transform& element);
    void CheckAndSetPanelBackgroundPosition(engine::Vec3 position);
    engine::Routine HideAfter(float seconds);
    engine::Routine CheckPlusSigns();

    engine::RoutineHandle _corHide;
};
