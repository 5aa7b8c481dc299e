#include "game/core/utils/FPSDisplay.h"

#include "engine/core/GameObject.h"

engine::Color FPSDisplay::GetFPSColor(float fps) const {
    if (fps >= 50) return debugColorGreen;
    if (fps <= 35) return debugColorRed;
    return debugColorYellow;
}

void FPSDisplay::Awake() { engine::GameObject::Destroy(&gameObject()); }
