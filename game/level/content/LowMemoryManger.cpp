/*
 * Passes the low-memory notice straight on to the engine's asset unloading.
 */
#include "game/level/content/LowMemoryManger.h"

#include "engine/resources/Resources.h"

void LowMemoryManger::OnLowMemory() { engine::Resources::UnloadUnusedAssets(); }
