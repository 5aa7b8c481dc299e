#include "game/core/ui/SafeAreaPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace {

bool SafeAreaIsWholeHeight() {
    return std::fabs(static_cast<float>(engine::Screen::Height()) -
                     engine::Screen::SafeArea().height) <= 0.00001f;
}

}  // namespace

void SafeAreaPanel::Start() {
    safeArea = engine::Screen::SafeArea();
    calculate();
}

void SafeAreaPanel::calculate() {
    if (!canvas) {
        engine::Transform* t = &transform();
        for (int tries = 0; tries < 5 && t && !canvas; ++tries) {
            if (auto* c = t->gameObject().GetComponent<engine::ui::Canvas>()) canvas = c;
            t = t->parent();
        }
    }
    if (!canvas) return;
    // A canvas covers the screen, so its pixel rectangle is the screen's.
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    engine::RectTransform* panel = m_panel ? m_panel.get() : gameObject().rectTransform();
    if (panel) FitAnchors(*panel, width, height, safeArea);
}

void SafeAreaPanel::FitAnchors(engine::RectTransform& panel, float width, float height,
                               engine::Rect safe) {
    if (width == safe.width && height == safe.height) return;
    if (width <= 0 || height <= 0) return;
    panel.anchorMin = {safe.x / width, safe.y / height};
    panel.anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
    panel.SetAnchoredPosition(panel.anchoredPosition);  // marks the rect as changed
}

void SafeAreaPanel::CoverWholeScreen(engine::RectTransform& child) {
    const engine::Rect safe = engine::Screen::SafeArea();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (safe.width <= 0 || safe.height <= 0 || (safe.width == width && safe.height == height)) {
        child.anchorMin = {0, 0};
        child.anchorMax = {1, 1};
    } else {
        child.anchorMin = {-safe.x / safe.width, -safe.y / safe.height};
        child.anchorMax = {(width - safe.x) / safe.width, (height - safe.y) / safe.height};
    }
    child.SetSizeDelta({0, 0});
}

float SafeAreaPanel::UnsafeBottomBorder() {
    if (SafeAreaIsWholeHeight()) return 0;
    const engine::Rect safe = engine::Screen::SafeArea();
    const float centreY = safe.y + safe.height / 2;
    return centreY - safe.height / 2;
}

float SafeAreaPanel::UnsafeTopBorder() {
    if (SafeAreaIsWholeHeight()) return 0;
    return static_cast<float>(engine::Screen::Height()) - engine::Screen::SafeArea().height -
           UnsafeBottomBorder();
}

float SafeAreaPanel::UnsafeBottomBorderInPercent() {
    const float h = static_cast<float>(engine::Screen::Height());
    return h > 0 ? UnsafeBottomBorder() / h : 0;
}

float SafeAreaPanel::UnsafeTopBorderInPercent() {
    const float h = static_cast<float>(engine::Screen::Height());
    return h > 0 ? UnsafeTopBorder() / h : 0;
}
