#include "game/events/mission_pass/ui/SafeAreaPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "game/core/ui/SafeAreaPanel.h"

namespace MetaLayer::SupportLib {

void SafeAreaPanel::Start() {
    if (!m_panel) return;
    canvas = m_panel->gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) return;
    // A canvas covers the screen, so its pixel rectangle is the screen's.
    ::SafeAreaPanel::FitAnchors(*m_panel, static_cast<float>(engine::Screen::Width()),
                                static_cast<float>(engine::Screen::Height()),
                                engine::Screen::SafeArea());
}

}  // namespace MetaLayer::SupportLib
