#pragma once
// A response: the list of calls set up for a listener, run in order when it is invoked. It is
// the engine's event list with no arguments (the same kind as a button's click).
#include "engine/ui/UiEvent.h"

namespace SoSystem {

using Response = engine::ui::UiEvent<>;

}  // namespace SoSystem
