#pragma once
// The linking game's hidden developer panel: held long enough, the button shows it, held again
// it hides it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/screens/components/HeldButton.h"

class LinkHeldButton : public HeldButton {
public:
    engine::Ref<engine::GameObject> cheatPanel;

    void DoActionWhenHoldingEnough() override {
        if (auto* panel = cheatPanel.get()) panel->SetActive(!panel->activeSelf());
    }
};
