#pragma once
// The routine host of the asset-bundle kit's transfers; created on first use.
#include "game/level/content/SingletonPersistentAutoCreate.h"

namespace VemroAssetBundle {

class ThreadController : public SingletonPersistentAutoCreate<ThreadController> {};

}  // namespace VemroAssetBundle
