#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

void GraphicRaycaster::OnEnable() { EventSystem::EnsureInstalled(); }

}  // namespace engine::ui
