#include "game/events/challenges/ui/Yorp_WC_CheatPanel.h"

void Yorp_WC_CheatPanel::Awake() {
    for (auto& cheat : cheatObjects)
        if (cheat) cheat->SetActive(false);
}
