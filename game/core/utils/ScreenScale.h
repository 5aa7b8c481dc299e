#pragma once
// Shrinks its scene object to fit screens narrower than 9:16 and lifts the main camera to match.
// Found in the scene only (MonoSingleton).
#include "engine/core/Component.h"
#include "game/core/base/Singleton.h"

class ScreenScale : public MonoSingleton<ScreenScale> {
public:
    // (width / height) / 0.5625 when below 1, else 1; 1 until computed.
    static float& _ratioScale;  // per engine

    // Computes _ratioScale and scales the object by it (or to 1).
    void InitScale();
    // False when the longer screen side is below 800 pixels; otherwise whether the diagonal is
    // 6.5 inches or more.
    static bool IsTablet();

    void Awake() override;
};
