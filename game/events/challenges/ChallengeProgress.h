#pragma once
// The player's progress in a collection challenge: how far a checkpoint is filled (Progress),
// and the saved progress of the track (UserProgress), kept in the challenge's event store as one
// text under "current_progress_data":
//   current checkpoint ("-1" for none) | progress | season | record position |
//   objects to spawn-level-objects collected | index-available-claimed;...
// e.g. 2|3|5|0|4-27-1|0-0-1;1-0-1;2-0-0;3-0-0. Without checkpoint states the text ends after the
// fifth field.
//
// A text that cannot be read in full (a number that is not one, a part missing) or that holds no
// checkpoint states never loads: the challenge then starts its progress anew.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QVXGameEvent {

class GameEvent;
class ChallengeConfigData;

namespace ChallengeDetail {
const char* LogPrefix(int variant);  // 0 weekly, 1 butterfly
}  // namespace ChallengeDetail

// A count toward a target; the count never exceeds the target.
class Progress {
public:
    Progress() = default;
    // Negative values count as 0; a count above the target swaps the two.
    Progress(int32_t current, int32_t target);

    int32_t Target() const { return _target; }
    // At least 1; lowers the count to it.
    void Target(int32_t value);
    int32_t Current() const { return _current; }
    // At most the target.
    void Current(int32_t value);

private:
    int32_t _target = 0;
    int32_t _current = 0;
};

struct CheckPointStatus {
    int32_t index = 0;
    bool available = false;
    bool claimed = false;
    bool operator==(const CheckPointStatus&) const = default;
};

// The saved progress of one variant (0 weekly, 1 butterfly); one instance per variant.
template <int Variant>
class ChallengeUserProgress {
public:
    static ChallengeUserProgress& Instance();
    // Keeps the tuning (for the key) and the owning event (for its store).
    static void Init(const ChallengeConfigData* config, GameEvent* gameEvent);

    const std::optional<int32_t>& CurrentCheckPointIndex() const { return _currentCheckPointIndex; }
    int32_t CurrentProgress() const { return _currentProgress; }
    const std::vector<CheckPointStatus>& CheckPointsStatus() const { return _checkPointsStatus; }
    int32_t CurrentSeason() const { return _currentSeason; }
    void CurrentSeason(int32_t value) { _currentSeason = value; }
    int32_t ChallengeConfigIndex() const { return _challengeConfigIndex; }
    void ChallengeConfigIndex(int32_t value) { _challengeConfigIndex = value; }
    int32_t TempObject() const { return _tempObject; }
    void TempObject(int32_t value) { _tempObject = value < 0 ? 0 : value; }
    int32_t TempLevel() const { return _tempLevel; }
    void TempLevel(int32_t value) { _tempLevel = value < 0 ? 0 : value; }
    int32_t TempObjectCollectedInLevel() const { return _tempObjectCollectedInLevel; }
    void TempObjectCollectedInLevel(int32_t value) {
        _tempObjectCollectedInLevel = value < 0 ? 0 : value;
    }

    // The saved text of this progress.
    std::string ToText() const;
    // Writes the text and the event's file at once; nothing before Init.
    void Save() const;
    // Makes the stored text the instance. False (a reset) when nothing is stored, before Init,
    // or when the text does not read: then a default progress becomes the instance.
    static bool Load();
    // None when the text does not read in full or holds no checkpoint states.
    static std::optional<ChallengeUserProgress> ReadSaveData(const std::string& stringData);
    // Back to the defaults, and the key deleted (the file is written by the next save).
    void Clear();

    // Takes the track's state and saves: the current checkpoint (none when the track has
    // none), its count and every checkpoint's state; nothing of it while the track is not valid.
    template <class Track>
    void UpdateCheckPointManager(const Track& track) {
        if (track.IsValid()) {
            _currentCheckPointIndex = track.CurrentCheckPointIndex();
            _currentProgress = track.CurrentCheckPointProgress();
            _checkPointsStatus = track.GetListCheckPointStatus();
        } else {
            _checkPointsStatus.clear();
            _currentCheckPointIndex.reset();
            _currentProgress = 0;
        }
        Save();
    }
    template <class Track, class Config>
    void SetData(const Track& track, const Config* config, int32_t tempObjectCount,
                 int32_t tempLevel, int32_t tempObjectCollectedInLevelCount) {
        _challengeConfigIndex = config ? config->IndexInList() : -1;
        _currentSeason = config ? config->GetCurrentSeason() : -1;
        UpdateCheckPointManager(track);
        TempObject(tempObjectCount);
        TempLevel(tempLevel);
        TempObjectCollectedInLevel(tempObjectCollectedInLevelCount);
        Save();
    }
    // Stores the three values as they are, and saves.
    void UpdateTempData(int32_t tempObjectCount, int32_t tempLevel,
                        int32_t tempObjectCollectedInLevelCount);

    // The stored text ("" when missing); none before Init.
    static std::optional<std::string> GetData();
    // A text that reads becomes the instance and is stored; others change nothing.
    static void SetData(const std::string& stringData);

private:
    std::optional<int32_t> _currentCheckPointIndex = 0;
    int32_t _currentProgress = 0;
    int32_t _tempObject = 0;
    int32_t _tempLevel = 0;
    int32_t _tempObjectCollectedInLevel = 0;
    int32_t _challengeConfigIndex = 0;
    int32_t _currentSeason = 0;
    std::vector<CheckPointStatus> _checkPointsStatus;
};

extern template class ChallengeUserProgress<0>;
extern template class ChallengeUserProgress<1>;

namespace WeeklyChallenge {
using UserProgress = ChallengeUserProgress<0>;
}
namespace ButterflyChallenge {
using UserProgress = ChallengeUserProgress<1>;
}

}  // namespace QVXGameEvent
