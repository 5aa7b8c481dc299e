#include "game/ads/AdsListenerHub.h"

#include "engine/core/PerEngine.h"

AdsListenerHub& AdsListenerHub::Get() { return engine::PerEngine<AdsListenerHub>(); }
