#pragma once
// The calendar's host as a plain canvas rather than a screen of the state machine: the home
// button shows it, the calendar's close hides it. A scene uses either it or the "DailyReward"
// screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

class PopupDailyReward : public engine::Behaviour {
public:
    static PopupDailyReward* I();

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();
};
