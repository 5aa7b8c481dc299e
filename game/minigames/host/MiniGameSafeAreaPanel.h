#pragma once
// A panel of a mini-game screen that fits itself once to the device's safe area: anchored to
// the safe area's share of its canvas, left alone when the canvas already matches it. One
// component under the three names the mini-games use: SafeAreaPanelOnAwake fits when its object
// is created, the two SafeAreaPanel names when it starts.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/SafeAreaPanel.h"

namespace MiniGames {

template <bool kFitOnAwake>
class MiniGameSafeAreaPanel : public engine::Behaviour {
public:
    // The rectangle to fit; this object's own when not set.
    engine::Ref<engine::RectTransform> m_panel;
    // The nearest canvas above the panel, found when fitting.
    engine::Ref<engine::ui::Canvas> canvas;

    void Awake() override {
        if (kFitOnAwake) Fit();
    }
    void Start() override {
        if (!kFitOnAwake) Fit();
    }

    void Fit() {
        for (engine::Transform* t = &transform(); t && !canvas; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<engine::ui::Canvas>()) canvas = c;
        engine::RectTransform* panel = m_panel ? m_panel.get() : gameObject().rectTransform();
        if (!canvas || !panel) return;
        // A screen-space canvas covers the screen, so its pixel rectangle is the screen's.
        ::SafeAreaPanel::FitAnchors(*panel, static_cast<float>(engine::Screen::Width()),
                                    static_cast<float>(engine::Screen::Height()),
                                    engine::Screen::SafeArea());
    }
};

using SafeAreaPanelOnAwake = MiniGameSafeAreaPanel<true>;
using SafeAreaPanel = MiniGameSafeAreaPanel<false>;

}  // namespace MiniGames

namespace MyNamespace {
using SafeAreaPanel = MiniGames::SafeAreaPanel;
}  // namespace MyNamespace
