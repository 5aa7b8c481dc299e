#include "game/merge/shell/UserQuestSynchronizer.h"

#include <algorithm>
#include <climits>

#include "engine/core/Json.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame {

void UserQuestSynchronizer::LocalSaveUserQuest() {
    nlohmann::ordered_json file;
    file["goalCount"] = _goalCount ? _goalCount->Value() : 0;
    FileIO::WriteText(kQuestFile, file.dump());
}

void UserQuestSynchronizer::LocalLoadUserQuest() {
    const auto read = Sync::ReadLocalJson(kQuestFile, "UserQuest", this);
    if (!read.object || !_goalCount) return;
    int goalCount = 0;  // a missing field reads as the record's default
    if (!engine::ReadIntMember(*read.object, "goalCount", goalCount)) {
        MergeGameLogger::LogError("UserQuest - goalCount is not a 32-bit integer", this);
        return;
    }
    _goalCount->SetValue(goalCount);
}

void UserQuestSynchronizer::IncreaseGoalCount(int increment) {
    if (!_goalCount) return;
    const long long sum = static_cast<long long>(_goalCount->Value()) + increment;
    _goalCount->SetValue(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

}  // namespace MergeGame
