/*
 * Turns a challenge's progress into one line of text and back, and keeps that text in the owning
 * event's prefs. Each variant has one slot with the live instance and the event pointer that Init
 * sets; until then the prefs are neither read nor written. Save goes through ToText, while Load
 * and the static SetData go through ReadSaveData, which yields a complete progress or none.
 * Progress is a separate small counter that keeps a count at or below its target.
 */
#include "game/events/challenges/ChallengeProgress.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

namespace QVXGameEvent {

const char* ChallengeDetail::LogPrefix(int variant) {
    return variant == 0 ? "Weekly Challenge - " : "Butterfly Challenge - ";
}

// Negatives are raised to 0 before the swap: (5, 3) gives 3 of 5, while (3, -1) first becomes (3,
// 0) and ends as 0 of 3.
Progress::Progress(int32_t current, int32_t target) {
    if (current < 0) current = 0;
    if (target < 0) target = 0;
    if (current > target) std::swap(current, target);
    _current = current;
    _target = target;
}

// The count follows the target down: 5 of 5 with Target(0) becomes 1 of 1.
void Progress::Target(int32_t value) {
    _target = value < 1 ? 1 : value;
    if (_current > _target) _current = _target;
}

void Progress::Current(int32_t value) { _current = value < _target ? value : _target; }

namespace {

// Keeps empty parts and returns at least one, so index 0 exists even for an empty text: "a||b"
// gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(by, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::optional<int32_t> Int(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end makes the whole text count: "12a" stops early and fails, as do an
    // empty text and a number too large for int32_t.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The event is borrowed, not owned: it has to stay alive while progress is loaded or saved, or be
// replaced through Init.
template <int Variant>
struct Slot {
    ChallengeUserProgress<Variant> instance;
    const ChallengeConfigData* config = nullptr;
    GameEvent* gameEvent = nullptr;
};
template <int Variant>
Slot<Variant>& S() {
    return engine::PerEngine<Slot<Variant>>();
}

}  // namespace

template <int V>
ChallengeUserProgress<V>& ChallengeUserProgress<V>::Instance() {
    return S<V>().instance;
}

template <int V>
void ChallengeUserProgress<V>::Init(const ChallengeConfigData* config, GameEvent* gameEvent) {
    S<V>().config = config;
    S<V>().gameEvent = gameEvent;
}

template <int V>
std::string ChallengeUserProgress<V>::ToText() const {
    std::string text = std::to_string(_currentCheckPointIndex ? *_currentCheckPointIndex : -1);
    text += "|" + std::to_string(_currentProgress) + "|" + std::to_string(_currentSeason) + "|" +
            std::to_string(_challengeConfigIndex) + "|" + std::to_string(_tempObject) + "-" +
            std::to_string(_tempLevel) + "-" + std::to_string(_tempObjectCollectedInLevel) + "|";
    for (const CheckPointStatus& s : _checkPointsStatus)
        text += std::to_string(s.index) + "-" + (s.available ? "1" : "0") + "-" +
                (s.claimed ? "1" : "0") + ";";
    // Removes the last ";", which would otherwise give ReadSaveData an empty entry and fail the
    // whole text. Without checkpoint states it removes the "|" instead, so a default progress
    // gives 0|0|0|0|0-0-0.
    text.pop_back();
    return text;
}

template <int V>
void ChallengeUserProgress<V>::Save() const {
    GameEvent* event = S<V>().gameEvent;
    if (!event) return;
    GameEventPrefsExtensions::SetString(event->Prefs(), ChallengeConfigData::UserProgressData,
                                        ToText());
    GameEventPrefsExtensions::ForceSaveToFileNow(event->Prefs());
}

template <int V>
std::optional<ChallengeUserProgress<V>> ChallengeUserProgress<V>::ReadSaveData(
    const std::string& stringData) {
    const std::vector<std::string> fields = Split(stringData, '|');
    if (fields.size() < 6 || fields[5].empty()) return std::nullopt;
    ChallengeUserProgress p;
    if (fields[0].empty() || fields[0] == "-1") {
        p._currentCheckPointIndex.reset();
    } else {
        const auto index = Int(fields[0]);
        if (!index) return std::nullopt;
        // Only -1 or an empty field means no checkpoint; -5 becomes 0.
        p._currentCheckPointIndex = *index < 0 ? 0 : *index;
    }
    const auto progress = Int(fields[1]);
    const auto season = Int(fields[2]);
    const auto record = Int(fields[3]);
    if (!progress || !season || !record) return std::nullopt;
    p._currentProgress = *progress;
    p._currentSeason = *season;
    p._challengeConfigIndex = *record;
    // The dash is the separator here, so these numbers must not be negative: "-1-27-0" starts with
    // an empty part and the read fails.
    const std::vector<std::string> temp = Split(fields[4], '-');
    if (temp.size() < 2) return std::nullopt;
    const auto objects = Int(temp[0]);
    const auto level = Int(temp[1]);
    if (!objects || !level) return std::nullopt;
    p._tempObject = *objects;
    p._tempLevel = *level;
    p._tempObjectCollectedInLevel = 0;
    // A two-part field is accepted too and leaves the collected count at 0.
    if (temp.size() == 3) {
        const auto collected = Int(temp[2]);
        if (!collected) return std::nullopt;
        p._tempObjectCollectedInLevel = *collected;
    }
    for (const std::string& entry : Split(fields[5], ';')) {
        const std::vector<std::string> parts = Split(entry, '-');
        if (parts.size() < 3) return std::nullopt;
        const auto index = Int(parts[0]);
        const auto available = Int(parts[1]);
        const auto claimed = Int(parts[2]);
        if (!index || !available || !claimed) return std::nullopt;
        // Only 1 means true; another number reads as false.
        p._checkPointsStatus.push_back({*index, *available == 1, *claimed == 1});
    }
    return p;
}

template <int V>
bool ChallengeUserProgress<V>::Load() {
    GameEvent* event = S<V>().gameEvent;
    if (!event) return false;
    const std::string text = GameEventPrefsExtensions::GetString(
        event->Prefs(), ChallengeConfigData::UserProgressData, "");
    // An empty store leaves the current instance untouched; only a text that fails to read resets
    // it below, and that text stays stored until something overwrites it.
    if (text.empty()) return false;
    if (auto read = ReadSaveData(text)) {
        S<V>().instance = std::move(*read);
        return true;
    }
    engine::Log::Warning(ChallengeDetail::LogPrefix(V),
                         "unreadable progress, starting anew: ", text);
    S<V>().instance = ChallengeUserProgress();
    return false;
}

template <int V>
void ChallengeUserProgress<V>::Clear() {
    *this = ChallengeUserProgress();
    if (GameEvent* event = S<V>().gameEvent)
        GameEventPrefsExtensions::DeleteKey(event->Prefs(), ChallengeConfigData::UserProgressData);
}

template <int V>
void ChallengeUserProgress<V>::UpdateTempData(int32_t tempObjectCount, int32_t tempLevel,
                                              int32_t tempObjectCollectedInLevelCount) {
    _tempObject = tempObjectCount;
    _tempLevel = tempLevel;
    _tempObjectCollectedInLevel = tempObjectCollectedInLevelCount;
    Save();
}

template <int V>
std::optional<std::string> ChallengeUserProgress<V>::GetData() {
    GameEvent* event = S<V>().gameEvent;
    if (!event) return std::nullopt;
    return GameEventPrefsExtensions::GetString(event->Prefs(),
                                               ChallengeConfigData::UserProgressData, "");
}

template <int V>
void ChallengeUserProgress<V>::SetData(const std::string& stringData) {
    if (stringData.empty()) return;
    auto read = ReadSaveData(stringData);
    if (!read) return;
    S<V>().instance = std::move(*read);
    // Stores the given text as it came, without the forced file write that Save does.
    if (GameEvent* event = S<V>().gameEvent)
        GameEventPrefsExtensions::SetString(event->Prefs(), ChallengeConfigData::UserProgressData,
                                            stringData);
}

// The header declares these two extern, so their code is generated here; a further variant needs a
// line in both places.
template class ChallengeUserProgress<0>;
template class ChallengeUserProgress<1>;

}  // namespace QVXGameEvent
