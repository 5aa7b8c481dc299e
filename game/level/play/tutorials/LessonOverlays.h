#pragma once
// What the level runner's lessons ask of the screen that shows the level: its instruction box,
// explanations, highlights and hands. The in-level screen puts itself here while it exists; the
// runner includes no screen, and without one its lessons show nothing and go straight on.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/level/play/boosters/BoosterType.h"

namespace engine {
class Transform;
}

class LessonOverlays {
public:
    enum class TutorialType { None = 0, Timer = 1, ComboBar = 2 };

    // The screen showing the level's lessons, if any.
    static LessonOverlays* Current();
    static void Register(LessonOverlays* overlays);
    static void Unregister(const LessonOverlays* overlays);

    virtual void ShowTutAnimation1() = 0;
    virtual void ShowTutAnimation2() = 0;
    virtual void EndTut() = 0;
    virtual void ShowCustomTutAnimation(const std::string& message,
                                        std::optional<engine::Vec2> handAt) = 0;
    virtual void HideCustomTutAnimation() = 0;
    virtual void ShowTutorialAnimation(TutorialType type, std::function<void()> onComplete) = 0;
    virtual void ShowTutorialAnimationOnTransform(const std::string& message,
                                                  engine::Transform* target) = 0;
    virtual void HideTutorialAnimationOnTransform(std::function<void()> onComplete) = 0;
    virtual void LowLightOnBooster(::BoosterType type) = 0;
    virtual bool CheckAndShowBoosterTut(std::function<void()> onComplete) = 0;
    virtual bool CheckWillShowTileReturnBoosterTut() const = 0;

protected:
    ~LessonOverlays() = default;
};
