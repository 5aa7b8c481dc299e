#pragma once
// The highlight of one tab of the bottom bar, and its notification dot. The highlight bounces
// in when the tab is chosen (the coloured icon is revealed through its mask, the label pops)
// and shrinks away when another is. From NotificationRequiredLevel on, the dot shows on a tab
// until the tab has been chosen once; that is kept for good as the tab's bit in one stored
// integer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Sequence;
class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MovingBaseAnim : public engine::Behaviour {
public:
    static constexpr const char* kNotificationKey = "MovingBaseAnim_Notification";

    engine::Ref<engine::ui::Image> topPart;
    float topPartTargetYPos = 77;
    engine::Ref<engine::ui::Image> basePart;
    engine::Ref<engine::ui::Image> ribbon;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::RectTransform> icon;
    float iconTargetYPos = 77;
    // The icon's height on a tab not highlighted: where Disappear lowers it.
    static constexpr float kRestingIconYPos = 50;
    engine::Ref<engine::RectTransform> iconMask;
    engine::Ref<engine::RectTransform> colorIcon;
    engine::Vec3 iconMaskStartOffset{0, -80, 0};
    engine::Ref<engine::GameObject> baseObject;
    bool isDisplay = false;
    engine::Ref<engine::GameObject> NotificationDot;
    int NotificationBinaryIndex = 1;
    int NotificationRequiredLevel = 10;
    bool NoNeedToCheckNotificationDot = false;

    void Awake() override;

    void Appear();
    void Disappear();
    void BoredAppear();
    // A stronger bounce of the same make (higher rise, squashing label, stretching base); the
    // bar itself chooses tabs with the usual one.
    void AppearWaveStyle();
    static void SetAlpha(engine::ui::Image* image, float alpha);
    void UpdateNotificationDot();
    void DisableNotificationDot();

private:
    bool LevelAllowsDot() const;
    void PutIconHidden();
    // What every appearance shares: the base object on, the icon bouncing to `rise` over its
    // place, the colour revealed, the ribbon faded in. EndAppear makes the sequence current.
    engine::Sequence& BeginAppear(float rise);
    void EndAppear(engine::Sequence& seq);
    void RiseTopPart(engine::Sequence& seq, float rise);

    float _topPartAlpha = 1;
    float _basePartAlpha = 1;
    engine::Color _textColor;
    float _colorIconFadeDuration = 0.7f;
    engine::TweenHandle _currentSequence;
};
