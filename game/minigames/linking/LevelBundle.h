#pragma once
// The linking level collections as a downloadable asset bundle.
#include "game/level/content/BundleObject.h"
#include "game/minigames/linking/CollectionBundle.h"

class LevelBundle : public VemroAssetBundle::BundleObject<PellarinMatch3Kit::CollectionBundle> {};
