#include "game/merge/shell/UserFireStoreOtherInfoSynchronizer.h"

#include "game/core/NotBuilt.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeDateTimeText.h"

namespace MergeGame {

void UserFireStoreOtherInfoSynchronizer::OnApplicationPause(bool paused) {
    if (!paused || !_lastSessionEnd) return;
    _lastSessionEnd->SetValue(MergeDateTimeText::Format(GameTimer::instance()->Now()));
}

void UserFireStoreOtherInfoSynchronizer::FetchFromCloud() {
    NotBuilt("UserFireStoreOtherInfoSynchronizer - the cloud copy of the customers (queue kept)");
}

}  // namespace MergeGame
