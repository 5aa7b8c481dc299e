/*
 * Saves on pausing only; resuming, or having no serializer, does nothing.
 */
#include "game/merge/shell/BinUserDataSynchronizer.h"

namespace MergeGame {

void BinUserDataSynchronizer::OnApplicationPause(bool paused) {
    if (paused && _serializer) _serializer->LocalSaveUserData();
}

}  // namespace MergeGame
