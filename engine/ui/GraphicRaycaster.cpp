#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

void GraphicRaycaster::OnEnable() { EventSystem::AddRaycaster(*this); }

void GraphicRaycaster::OnDisable() { EventSystem::RemoveRaycaster(*this); }

}  // namespace engine::ui
