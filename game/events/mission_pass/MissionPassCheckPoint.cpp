/*
 * Builds a season's track from JSON, holding for each checkpoint its missions and up to two reward
 * sides, and keeps it in step with the player's saved record. A bad mission or an empty reward
 * list marks its owner uninitialised, and that failure climbs through the checkpoint to the
 * manager. Track and record are joined by position alone: checkpoint k answers to saved entry k.
 * The constructor reads the track, InitDataCheckPoint then fits the shared record to it,
 * CheckAndSaveCheckPointsList unlocks the sides of finished checkpoints, and GetRewardAfterEnd
 * collects what was unlocked but not claimed.
 */
#include "game/events/mission_pass/MissionPassCheckPoint.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/events/mission_pass/MissionPassServices.h"

namespace {

using MetaLayer::MissionPass::RewardData;
namespace Data = MetaLayer::MissionPass::Data;

// Splits on commas and keeps empty pieces: "C,5,x" gives three parts, "L," gives "L" and "". Empty
// text gives one empty part, so the first element exists for callers that read it unchecked.
std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        out.push_back(text.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

// A number that does not fit an int reads as 0.
int NumberOr0(const std::string& text) {
    int value = 0;
    return engine::Text::ParseInt(text, value) ? value : 0;
}

// A side is due when the track offers it, the record holds it, and it is unlocked but not yet
// claimed. Taking rewards and testing for them share this check, so the two agree.
bool Counts(const MissionPassReward* side, const std::optional<Data::RewardData>& saved) {
    return side && saved && saved->isUnlocked && !saved->isClaimed;
}

// The unclaimed earned sides of a track against a record, claimed as they are taken.
void TakeEarnedRewards(std::vector<MissionPassCheckPoint>& track, MissionPassUserProgress& progress,
                       std::vector<RewardData>& out) {
    // The index is the link between track and record. A checkpoint with no saved entry is passed
    // over, so a record shorter than the track is no error.
    for (size_t k = 0; k < track.size(); ++k) {
        Data::CheckPoint* saved = progress.GetCheckPoint(static_cast<int>(k));
        if (!saved) continue;
        const MissionPassReward* free = track[k].GetRewardFree();
        if (Counts(free, saved->rewardDataFree)) {
            out.insert(out.end(), free->GetRewards().begin(), free->GetRewards().end());
            // Marked right after copying, so a second pass over the same record gives nothing
            // twice. The mark is made in memory; writing it out is up to the caller.
            saved->rewardDataFree->isClaimed = true;
        }
        const MissionPassReward* vip = track[k].GetRewardVip();
        if (Counts(vip, saved->rewardDataVip)) {
            out.insert(out.end(), vip->GetRewards().begin(), vip->GetRewards().end());
            saved->rewardDataVip->isClaimed = true;
        }
    }
}

// The same walk as TakeEarnedRewards, but it changes nothing and stops at the first hit.
bool AnySideCounts(const std::vector<MissionPassCheckPoint>& track,
                   const MissionPassUserProgress& progress) {
    for (size_t k = 0; k < track.size(); ++k) {
        const Data::CheckPoint* saved = progress.GetCheckPoint(static_cast<int>(k));
        if (!saved) continue;
        if (Counts(track[k].GetRewardFree(), saved->rewardDataFree) ||
            Counts(track[k].GetRewardVip(), saved->rewardDataVip))
            return true;
    }
    return false;
}

// Reaching the needed value is enough: with 10 needed, level 10 is full and level 9 is not.
bool BankFull(const MissionPassUserProgress& progress, const MissionPassConfigData& config) {
    return progress.bonusBankLevel >= config.BonusBankValueNeededPerClaim;
}

}  // namespace

// --- missions ---

std::string Mission::ToString() const {
    const char* kind = _missionType == MissionType::Level     ? "Level"
                       : _missionType == MissionType::Collect ? "Collect"
                                                              : "None";
    return std::string("Mission: ") + kind + ", Target: " + std::to_string(_targetValue);
}

// Progress stops at the target: at 8 of 10, adding 5 gives 10. The sum is made in 64 bits so that
// a large value cannot overflow before the cap is applied. There is no lower bound, so a negative
// value takes progress back.
void Mission::IncreaseValue(int value) {
    _currentValue = static_cast<int>(
        std::min<int64_t>(_targetValue, static_cast<int64_t>(_currentValue) + value));
}

MissionType Mission::GetMissionType(const std::string& kind) {
    if (kind == "L") return MissionType::Level;
    if (kind == "C") return MissionType::Collect;
    return MissionType::None;
}

// Reads just the kind, which lets the list pick the mission class before the whole text is
// checked.
MissionType Mission::GetMissionType2(const std::string& mission) {
    if (mission.empty()) return MissionType::None;
    return GetMissionType(Parts(mission).front());
}

// Takes the second part without checking that it exists, so both constructors run Verify before
// calling this.
void Mission::ReadKindAndTarget(const std::string& mission) {
    const auto parts = Parts(mission);
    _missionType = GetMissionType(parts[0]);
    _targetValue = NumberOr0(parts[1]);
}

// Text that fails the pattern leaves the base defaults in place instead of throwing.
// MissionPassMission::Add tests the text again and is what turns the failure into an error.
LevelMission::LevelMission(const std::string& mission) : Mission(mission) {
    if (Verify(mission)) ReadKindAndTarget(mission);
}

bool LevelMission::Verify(const std::string& text) {
    return MissionPassConfig::Matches(text, Pattern);
}

// The third part names the item to collect: "C,20,x" asks for 20 of item "x". On a mismatch the
// item type is not set from the text.
CollectMission::CollectMission(const std::string& mission) : Mission(mission) {
    if (!Verify(mission)) return;
    ReadKindAndTarget(mission);
    _itemType = Parts(mission)[2];
}

bool CollectMission::Verify(const std::string& text) {
    return MissionPassConfig::Matches(text, Pattern);
}

std::string CollectMission::ToString() const {
    return Mission::ToString() + ", Item type: " + _itemType;
}

// The item name must match exactly, case included; other items leave the progress as it was.
void CollectMission::IncreaseValue(int value, const std::string& itemType) {
    if (itemType == _itemType) Mission::IncreaseValue(value);
}

// An empty list counts as a failure. A bad entry fails the whole object, yet reading goes on, so
// every bad entry gets its own log line.
MissionPassMission::MissionPassMission(const engine::JsonNode& missions) {
    if (missions.Count() == 0) _isInitialized = false;
    for (const auto& node : missions.Children()) {
        const std::string& text = node.Value();
        switch (Mission::GetMissionType2(text)) {
            case MissionType::Collect: Add(std::make_unique<CollectMission>(text), text); break;
            case MissionType::Level: Add(std::make_unique<LevelMission>(text), text); break;
            case MissionType::None:
                engine::Log::Error("MissionType.None");
                _isInitialized = false;
                break;
        }
    }
}

// Takes ownership of the mission. Both the source text and the parsed values must pass, since text
// can fit the pattern and still give a number that NumberOr0 turned into 0.
void MissionPassMission::Add(std::unique_ptr<Mission> mission, const std::string& text) {
    if (mission->IsValidData(text) && mission->IsValid()) {
        engine::Log::Info("MissionPass - mission ", mission->ToString());
        _missions.push_back(std::move(mission));
    } else {
        engine::Log::Error("MissionPass - mission ", text);
        _isInitialized = false;
    }
}

// Summed in 64 bits and clamped at both ends, because single values can be negative as well as
// large.
int MissionPassMission::GetProgress() const {
    int64_t sum = 0;
    for (const auto& m : _missions) sum += m->GetCurrentValue();
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Capped at the top alone: two targets of 2,000,000,000 give 2,147,483,647 rather than wrapping to
// a negative number.
int MissionPassMission::GetTarget() const {
    int64_t sum = 0;
    for (const auto& m : _missions) sum += m->GetTargetValue();
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

// Values are matched to missions by position. Missions past the end of the list keep their value,
// and surplus numbers are ignored.
void MissionPassMission::SetMissionProgress(const std::vector<int>& progress) {
    for (size_t i = 0; i < _missions.size() && i < progress.size(); ++i)
        _missions[i]->SetCurrentValue(progress[i]);
}

// One action can move several missions, as each mission of its type receives it. An empty action
// does nothing.
void MissionPassMission::DoMission(const std::optional<MissionAction>& action) {
    if (!action) return;
    for (auto& m : _missions) {
        if (m->GetMissionType() != action->type) continue;
        // A level action adds 1 whatever its amount says, while a collect action passes on its
        // amount and item. The downcast below relies on the constructor making a CollectMission
        // for every text of kind "C", the same text the mission reads its type from.
        if (action->type == MissionType::Level)
            m->IncreaseValue(1);
        else if (action->type == MissionType::Collect)
            static_cast<CollectMission&>(*m).IncreaseValue(action->amount, action->itemType);
    }
}

std::string MissionPassMission::ToString() const {
    return "(Progress:" + std::to_string(GetProgress()) +
           ", Target:" + std::to_string(GetTarget()) + ")";
}

// --- rewards and checkpoints ---

MissionPassReward::MissionPassReward(const engine::JsonNode& rewards) {
    if (rewards.Count() == 0) _isInitialized = false;
    for (const auto& node : rewards.Children()) {
        std::string text = node.ToString();
        // The node is taken as JSON text, so quotes are stripped before splitting; otherwise they
        // would cling to the kind's name and to the number.
        text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
        const auto parts = Parts(text);
        RewardData line;
        // An unknown kind is logged but its line is kept with no type, and the side still counts
        // as initialised. Code that hands out rewards has to expect such a line.
        line.RewardType = MissionPassRewardTypeManager::GetRewardTypeByName(parts[0]);
        if (!line.RewardType)
            engine::Log::Warning("MissionPass - reward kind ", parts[0], " is not known");
        // A missing or unreadable quantity becomes 0 and does not fail the side.
        line.Quantity = parts.size() > 1 ? NumberOr0(parts[1]) : 0;
        _rewards.push_back(std::move(line));
    }
}

// Missions are required, reward sides are not. Errors set the flag but do not stop the reading, so
// one pass logs the problems of the missions and of both sides.
MissionPassCheckPoint::MissionPassCheckPoint(const engine::JsonNode& checkpoint) {
    using K = MissionPassEnums::RewardListType;
    if (!checkpoint.HasKey(MissionPassConstant::KeyMissions)) {
        engine::Log::Error("Missions initialized fail2");
        _isInitialized = false;
    } else if (const auto& missions = checkpoint[MissionPassConstant::KeyMissions];
               !missions.IsArray()) {
        engine::Log::Error("Missions initialized fail3");
        _isInitialized = false;
    } else {
        _mission.emplace(missions);
        if (!_mission->IsInitialized()) {
            engine::Log::Error("Missions initialized fail");
            _isInitialized = false;
        }
    }
    const K kind = MissionPassConfig::RewardListType();
    // A side whose key is absent is simply not offered. Once the key is there, it must hold an
    // array with at least one reward, or the whole checkpoint fails.
    const auto readSide = [&](const char* key, std::optional<MissionPassReward>& side,
                              const char* name) {
        if (!checkpoint.HasKey(key)) return;
        const auto& rewards = checkpoint[key];
        if (!rewards.IsArray()) {
            engine::Log::Error("Reward ", name, " initialized fail3");
            _isInitialized = false;
            return;
        }
        side.emplace(rewards);
        if (!side->IsInitialized()) {
            engine::Log::Error("Reward ", name, " initialized fail");
            _isInitialized = false;
        }
    };
    // The configured list type decides which sides are read at all. JSON for a side that is
    // switched off is ignored, even if malformed.
    if (kind == K::FreeOnly || kind == K::Both)
        readSide(MissionPassConstant::KeyRewardFree, _rewardFree, "Free");
    if (kind == K::VipOnly || kind == K::Both)
        readSide(MissionPassConstant::KeyRewardVip, _rewardVip, "Vip");
}

// Gives the total target and one zero per mission, the starting progress for a saved entry.
// Targets 5 and 3 give 8 and {0, 0}. A total of 0 means there is nothing to do, and
// InitDataCheckPoint creates such an entry already unlocked.
std::pair<int, std::vector<int>> MissionPassCheckPoint::TargetSumAndZeroList() const {
    std::pair<int, std::vector<int>> out{0, {}};
    if (!_mission) return out;
    for (const auto& m : _mission->GetMissionList()) {
        out.second.push_back(0);
        out.first = static_cast<int>(
            std::min<int64_t>(std::numeric_limits<int>::max(),
                              static_cast<int64_t>(out.first) + m->GetTargetValue()));
    }
    return out;
}

// --- the track ---

MissionPassCheckPointManager::MissionPassCheckPointManager(
    const engine::JsonNode& node, std::shared_ptr<MissionPassConfigData> missionPassConfigData)
    : _missionPassConfigData(missionPassConfigData ? std::move(missionPassConfigData)
                                                   : std::make_shared<MissionPassConfigData>()) {
    // A missing config was replaced by a default one above, which is why the methods below
    // dereference it without a null check.
    InitCheckPoints(node);
}

namespace {

// The initialised checkpoints of a track node, in order; false when any element fails.
bool ReadTrack(const engine::JsonNode& list, std::vector<MissionPassCheckPoint>& out) {
    // Elements without a checkpoint object are skipped without counting as errors, while a broken
    // checkpoint makes the result false. Neither takes up a place: if the second of three is
    // dropped, the third lands at index 1, and that index is what pairs it with the record.
    bool ok = true;
    for (const auto& element : list.Children()) {
        if (!element.HasKey(MissionPassConstant::KeyCheckPoint)) continue;
        const auto& object = element[MissionPassConstant::KeyCheckPoint];
        if (!object.IsObject()) continue;
        MissionPassCheckPoint checkpoint(object);
        if (checkpoint.IsInitialized()) {
            engine::Log::Info("Add matchPassCheckPoint ", checkpoint.ToString());
            out.push_back(std::move(checkpoint));
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace

void MissionPassCheckPointManager::InitCheckPoints(const engine::JsonNode& node) {
    // Set again on each call so that an earlier failure does not stick. If the key is missing, the
    // method leaves before clearing, so the old list remains in memory but the flag hides it from
    // the getters.
    _isInitialized = true;
    if (!node.HasKey(MissionPassConstant::KeyCheckPoints)) {
        engine::Log::Error("MatchPassCheckPointManager data null");
        _isInitialized = false;
        return;
    }
    const auto& list = node[MissionPassConstant::KeyCheckPoints];
    _matchPassCheckPoints.clear();
    engine::Log::Info("MatchPassCheckPointManager count ", list.Count());
    if (list.Count() == 0) {
        engine::Log::Error("MatchPassCheckPointManager no data");
        _isInitialized = false;
        return;
    }
    // One broken checkpoint marks the track uninitialised although the readable ones stay in the
    // list.
    if (!ReadTrack(list, _matchPassCheckPoints)) _isInitialized = false;
    if (_matchPassCheckPoints.empty()) {
        engine::Log::Error("MatchPassCheckPointManager no data3");
        _isInitialized = false;
    } else {
        engine::Log::Info("MatchPassCheckPointManager has data");
    }
}

// The pointer leads into this object's own vector, so it must not be kept across another
// InitCheckPoints.
std::vector<MissionPassCheckPoint>* MissionPassCheckPointManager::GetCheckPoints() {
    return _isInitialized ? &_matchPassCheckPoints : nullptr;
}

// The negative test comes before the cast, which would turn -1 into a huge index.
MissionPassCheckPoint* MissionPassCheckPointManager::GetCheckPointByIndex(int index) {
    if (!_isInitialized || index < 0 || static_cast<size_t>(index) >= _matchPassCheckPoints.size())
        return nullptr;
    return &_matchPassCheckPoints[static_cast<size_t>(index)];
}

// This getter can write: it may move the shared record on from checkpoint 0 to 1. The change is
// made through SetCurrentCheckPoint, so callers should not count on the index being the same
// before and after.
MissionPassCheckPoint* MissionPassCheckPointManager::GetCurrentCheckPoint() {
    MissionPassUserProgress* progress = MissionPassGameEventDataManager::UserProgress();
    // Ruling out an empty track here also keeps the size() - 1 further down from wrapping.
    if (!progress || !_isInitialized || _matchPassCheckPoints.empty()) return nullptr;
    const int i = progress->GetCurrentCheckPoint();
    if (i == 0 && _matchPassCheckPoints[0].GetMission().GetProgress() == 0) {
        // A first checkpoint of no levels is done at once: the player starts at the next one.
        // With a single checkpoint there is no next one, and it stays the current one.
        if (_matchPassCheckPoints.size() < 2) return &_matchPassCheckPoints[0];
        progress->SetCurrentCheckPoint(1);
        return &_matchPassCheckPoints[1];
    }
    // Past the end of the track the last checkpoint stays current.
    const size_t at =
        std::min(static_cast<size_t>(std::max(i, 0)), _matchPassCheckPoints.size() - 1);
    // Negative indexes are raised to 0. With five checkpoints, 7 gives index 4 and -2 gives index
    // 0.
    return &_matchPassCheckPoints[at];
}

// Each call logs the whole track before testing it, which matters if it is called often. The test
// ends at the first unfinished checkpoint.
bool MissionPassCheckPointManager::IsCompleteAllCheckPoint() {
    if (!_isInitialized) return false;
    std::vector<std::string> items;
    for (const auto& c : _matchPassCheckPoints) items.push_back(c.ToString());
    MissionPassUtilities::Print(&items);
    for (size_t k = 0; k < _matchPassCheckPoints.size(); ++k) {
        if (!_matchPassCheckPoints[k].IsComplete()) {
            engine::Log::Info("Check point [", k, "] is not complete");
            return false;
        }
    }
    return true;
}

// Matches the saved record to the track just read. There are four outcomes: a new season, where
// the old record is kept until its rewards are claimed and then dropped; the same season with the
// same track text, where nothing changes; the same season with a new text, where progress is
// rebuilt; and no saved data, where a fresh record is made. Run it after InitCheckPoints, as it
// sizes the record from the loaded checkpoints.
void MissionPassCheckPointManager::InitDataCheckPoint(const std::string& rawData) {
    engine::Log::Info("InitDataCheckPoint");
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    // -1 stands for "no event config"; the tests below treat it as an unknown season.
    const int season = config ? config->GetSeason() : -1;
    engine::Log::Info("current season: ", season);
    const MissionPassConfigData& tuning = *_missionPassConfigData;

    std::shared_ptr<MissionPassUserProgress> held =
        MissionPassGameEventDataManager::GameEventData().UserProgress;
    if (held && held->HasData()) {
        auto loaded = std::make_shared<MissionPassUserProgress>(held->LoadData());
        // Installed before the season test because HasRewardToClaim reads the shared record, not a
        // local one.
        MissionPassGameEventDataManager::SetUserProgress(loaded);
        MissionPassUserProgress& record = *loaded;
        // An unknown season, or season 0, does not count as a change, so a record is not thrown
        // away just because the config is absent.
        if (season > 0 && season != record.currentSeason) {
            // The old season's rewards are handed out before a new record replaces it.
            if (HasRewardToClaim()) return;
            engine::Log::Info("Refresh data");
            // The shared record is cleared first, so RefreshData starts without the old season's
            // data. This call then ends, as the local record is no longer the current one.
            MissionPassGameEventDataManager::SetUserProgress(nullptr);
            MissionPassGameEventManager::RefreshData();
            return;
        }
        engine::Log::Info("Set data");
        // The stored track text works as the change marker. When it is equal, saved progress must
        // be left alone, since the loop below would reset it.
        if (record.rawData == rawData) return;
        record.rawData = rawData;
        // Adds entries until the record is at least as long as the track; without this,
        // checkPoints[k] in the next loop could run past the end. Surplus saved entries are not
        // removed.
        for (size_t k = record.checkPoints.size(); k < _matchPassCheckPoints.size(); ++k) {
            const auto [sum, zeros] = _matchPassCheckPoints[k].TargetSumAndZeroList();
            record.checkPoints.emplace_back(Data::RewardData(sum == 0, false),
                                            Data::RewardData(sum == 0, false), zeros, false);
        }
        for (size_t k = 0; k < _matchPassCheckPoints.size(); ++k) {
            // Just the progress numbers are rewritten, so unlocked and claimed marks survive and a
            // claimed reward cannot be earned again. An unlocked checkpoint with targets 5 and 3
            // gets the single value {8}; a locked one gets {0, 0}. The free side's mark decides
            // for both sides, as they are unlocked together.
            Data::CheckPoint& saved = record.checkPoints[k];
            auto [sum, zeros] = _matchPassCheckPoints[k].TargetSumAndZeroList();
            // Progress toward a checkpoint not yet completed starts again with a new track.
            if (saved.rewardDataFree && saved.rewardDataFree->isUnlocked)
                saved.progresses = {sum};
            else
                saved.progresses = std::move(zeros);
        }
        record.SaveData();
        return;
    }

    engine::Log::Info("InitDataCheckPoint1");
    // The raw track text goes into the record so that rewards can still be worked out from the
    // record alone, as GetCheckPointListFromConfig does.
    auto record =
        std::make_shared<MissionPassUserProgress>(rawData, tuning.BonusBankValueNeededPerClaim);
    record->config = tuning;
    record->SetPrefsEventKey(tuning.PrefsKeyUserProgress);
    if (config) record->SetEventKey(config->remoteConfigKey);
    // With no event config the season is left at the record's own default instead of being set to
    // -1.
    if (season >= 0) record->currentSeason = season;
    // The VIP track is active for the whole season.
    record->isActivePass = true;
    for (const auto& checkpoint : _matchPassCheckPoints) {
        const auto [sum, zeros] = checkpoint.TargetSumAndZeroList();
        // A checkpoint whose targets add up to 0 starts with both sides unlocked and unclaimed;
        // one with a target of 5 starts locked.
        record->checkPoints.emplace_back(Data::RewardData(sum == 0, false),
                                         Data::RewardData(sum == 0, false), zeros, false);
    }
    MissionPassGameEventDataManager::SetUserProgress(record);
    engine::Log::Info("MissionPass - new record ", record->ToJson());
    record->SaveData();
}

// Copies live mission values into the record, unlocks both sides of completed checkpoints and
// saves. Unlocking is one-way: an unfinished checkpoint is skipped, not locked again. The save
// also runs when the track is uninitialised, so other changes in the record are still written.
void MissionPassCheckPointManager::CheckAndSaveCheckPointsList() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return;
    if (_isInitialized) {
        for (size_t k = 0; k < _matchPassCheckPoints.size(); ++k) {
            Data::CheckPoint* saved = record->GetCheckPoint(static_cast<int>(k));
            if (!saved) continue;
            const auto& missions = _matchPassCheckPoints[k].GetMission().GetMissionList();
            // Bounded by both lists, because a saved entry may hold a single summed value where
            // the track has several missions.
            for (size_t i = 0; i < saved->progresses.size() && i < missions.size(); ++i)
                saved->progresses[i] = missions[i]->GetCurrentValue();
            if (!_matchPassCheckPoints[k].IsComplete()) continue;
            if (!saved->rewardDataFree) saved->rewardDataFree.emplace();
            saved->rewardDataFree->isUnlocked = true;
            // The mark is saved with the record, so completion is reported once per checkpoint
            // however many times this method runs.
            if (!saved->isTracked) {
                AnalyticServiceManager::TrackEventCompleteCheckPoint(static_cast<int>(k));
                saved->isTracked = true;
            }
            // A side missing from the record is created here, even if the track has no reward for
            // it; Counts later ignores a side the track does not offer.
            if (!saved->rewardDataVip) saved->rewardDataVip.emplace();
            saved->rewardDataVip->isUnlocked = true;
        }
    }
    record->SaveData();
}

// Also true when nothing but the bonus bank is waiting. InitDataCheckPoint depends on this to hold
// back the change of season.
bool MissionPassCheckPointManager::HasRewardToClaim() const {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return false;
    return AnySideCounts(_matchPassCheckPoints, *record) ||
           BankFull(*record, *_missionPassConfigData);
}

// Looks at checkpoint sides and leaves out the bonus bank, so it can give -1 while
// HasRewardToClaim is true.
int MissionPassCheckPointManager::FirstCheckPointWithSideToClaim() const {
    const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return -1;
    for (size_t k = 0; k < _matchPassCheckPoints.size(); ++k) {
        const Data::CheckPoint* saved = record->GetCheckPoint(static_cast<int>(k));
        if (saved && (Counts(_matchPassCheckPoints[k].GetRewardFree(), saved->rewardDataFree) ||
                      Counts(_matchPassCheckPoints[k].GetRewardVip(), saved->rewardDataVip)))
            return static_cast<int>(k);
    }
    return -1;
}

// Works from the track text stored in the given record rather than the loaded track, so it can
// judge a record from another season. Without a readable track the answer is false, whatever the
// bank holds.
bool MissionPassCheckPointManager::AnyClaimableReward(
    const MissionPassUserProgress& progress, const MissionPassConfigData& missionPassConfigData) {
    auto track = GetCheckPointListFromConfig(progress);
    if (!track) return false;
    return AnySideCounts(*track, progress) || BankFull(progress, missionPassConfigData);
}

std::optional<std::vector<MissionPassCheckPoint>>
MissionPassCheckPointManager::GetCheckPointListFromConfig(const MissionPassUserProgress& progress,
                                                          const std::string& /*passName*/) {
    const engine::JsonNode root = engine::JsonNode::Parse(progress.rawData);
    if (!root.HasKey(MissionPassConstant::KeyCheckPoints)) return std::nullopt;
    std::vector<MissionPassCheckPoint> out;
    // The result is ignored on purpose of this lookup: checkpoints that do read are returned even
    // if others failed, and nothing is returned when none did.
    ReadTrack(root[MissionPassConstant::KeyCheckPoints], out);
    if (out.empty()) return std::nullopt;
    return out;
}

// Settles a given record using its own stored track, claiming as it goes. Both lists unset means
// there was nothing to settle; a first list that is set but empty means the track was read and no
// side was due.
RewardLists MissionPassCheckPointManager::GetRewardAfterEnd(
    MissionPassUserProgress& progress, const MissionPassConfigData& missionPassConfigData) {
    if (progress.openCount < 1) return {};
    auto track = GetCheckPointListFromConfig(progress);
    if (!track) return {};
    RewardLists out;
    out.first.emplace();
    TakeEarnedRewards(*track, progress, *out.first);
    // In step mode the bank pays by the count collected, as a separate second list. Otherwise it
    // pays its fixed rewards when full, added to the first list.
    if (missionPassConfigData.EnableBonusBankRewardProgressStep) {
        const int collected = progress.LoadCurrentBonusBankData().ProgressBonusBankCollectedCount;
        if (collected != 0) {
            out.second = missionPassConfigData.BonusBankRewards;
            // The first bank reward's quantity is replaced by the count: 7 collected gives 7 of
            // it, and any further rewards keep their configured amounts. This edits the copy, not
            // the config.
            if (!out.second->empty()) out.second->front().Quantity = collected;
        }
    } else if (BankFull(progress, missionPassConfigData)) {
        out.first->insert(out.first->end(), missionPassConfigData.BonusBankRewards.begin(),
                          missionPassConfigData.BonusBankRewards.end());
        // Emptying the bank in the same step keeps a later call from paying it again.
        progress.ResetBonusBankLevel();
    }
    // Writes out the claimed marks; without this they would be lost on restart and the same
    // rewards paid again.
    progress.SaveData();
    return out;
}

// The counterpart for the running season, using the loaded track and the shared record. Here the
// first list is set whenever a record exists, even if it stays empty.
RewardLists MissionPassCheckPointManager::GetRewardAfterEnd() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return {};
    const MissionPassConfigData& tuning = *_missionPassConfigData;
    RewardLists out;
    out.first.emplace();
    TakeEarnedRewards(_matchPassCheckPoints, *record, *out.first);
    if (BankFull(*record, tuning)) {
        if (tuning.EnableShowClaimBonusBankPopup) {
            // With the popup enabled, the bank's rewards travel separately in the second list and
            // its level is left as it is by this call.
            out.second = tuning.BonusBankRewards;
        } else {
            out.first->insert(out.first->end(), tuning.BonusBankRewards.begin(),
                              tuning.BonusBankRewards.end());
            // Emptying the bank saves the record.
            record->ResetBonusBankLevel();
        }
    }
    return out;
}
