#pragma once
// Fits a panel to the device's safe area, and tells how tall the unsafe strips at the bottom
// and top of the screen are.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

class SafeAreaPanel : public engine::Behaviour {
public:
    // The rectangle to fit; this object's own when not set.
    engine::Ref<engine::RectTransform> m_panel;
    // Found from this object upwards when not set.
    engine::Ref<engine::ui::Canvas> canvas;
    // In pixels, read when the component starts.
    engine::Rect safeArea{};

    void Start() override;
    // Sets the panel's anchors to the safe area, unless the area covers the whole canvas.
    void calculate();
    // Anchors the panel to the safe area of a canvas of width x height pixels; leaves it when the
    // area is the canvas's size or the canvas has none.
    static void FitAnchors(engine::RectTransform& panel, float width, float height,
                           engine::Rect safe);

    // Anchors a child of a panel fitted to the safe area so that it covers the whole screen
    // again (a dimmer behind the panel's content).
    static void CoverWholeScreen(engine::RectTransform& child);

    // Heights in pixels of the strips outside the safe area.
    static float UnsafeBottomBorder();
    static float UnsafeTopBorder();
    // The same as fractions of the screen height.
    static float UnsafeBottomBorderInPercent();
    static float UnsafeTopBorderInPercent();
};
