#pragma once
// The home screen's daily reward button: shown from the second level on, outside the first run
// and with a valid calendar; its label counts down to the next day's reward and its glow says
// one is due. A tap opens the calendar once network time is known, else tells the player to go
// online. The statics reach the button created last.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Button;
class LayoutElement;
class Text;
}  // namespace engine::ui

namespace MetaLayer::DailyReward {

class DailyRewardButton : public engine::Behaviour {
public:
    // Raised when the calendar is to open.
    static engine::ui::UiEvent<>& OnClick();
    static std::function<void(bool)>& OnSetActive();
    static std::function<bool()>& IsActive();
    static std::function<void(engine::Vec2)>& OnSetPosition();
    static std::function<void()>& OnUpdateTimer();

    // Called by the home screen when it opens: reloads the remote calendar, then shows the
    // button when the player is past the first level, not in the first run, and the calendar
    // is valid.
    static void CheckAvailable();
    // The rule CheckAvailable applies.
    static bool ShouldShow(int currentLevel, bool firstSession, bool validConfig);

    // Sets the statics to this button and its click to OnClicked (creating the button does,
    // before its parts are there).
    void Wire();
    // Takes the builder's parts, the button, its countdown label and its glow, then wires again.
    void Wire(engine::ui::Button* button, engine::ui::Text* label, engine::GameObject* glow);
    const engine::ui::Text* TextTimer() const;
    const engine::GameObject* Glow() const;
    void Awake() override { Wire(); }
    void Update() override;

    virtual bool IsButtonActive();
    virtual void SetActiveButton(bool active);
    virtual void OnClicked();
    virtual void UpdateTimeLeft();
    void SetPosition(engine::Vec2 position);

private:
    engine::Routine CheckTimeServer();
    void OnCheckTimeServerResult(bool initialized);
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _textTimer;
    engine::Ref<engine::GameObject> _lightEffect;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    float timer = 1;
    float timePerUpdate = 1;
    engine::ui::Button* wiredButton_ = nullptr;
};

}  // namespace MetaLayer::DailyReward
