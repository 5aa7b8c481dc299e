#pragma once
// A component of the playable-ad build of the game; in this game its start and frame hooks do
// nothing (the base's, which the frame loop then stops calling).
#include "engine/core/Component.h"

namespace MiniGames::M02FS {

class PlayableAdsController : public engine::Behaviour {};

}  // namespace MiniGames::M02FS
