#pragma once
// On the full-screen touch blocker: during the tutorial's second step a tap anywhere ends the
// tutorial (the HUD hears of it and closes the title). Taps at other times do nothing.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace MiniGames::M02FS {

class BlockTouchController : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    // The closing tap, one event per engine.
    static engine::ui::UiEvent<>& IsUserTapCompleteTutor();

    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace MiniGames::M02FS
