/*
 * Keeps one progress record per engine and moves it between memory and a JSON file.
 * CurrentUserData loads on its first call and then hands out the same reference, so callers edit
 * the record in place and a change reaches the disk at the next SaveUserData. ToText and Read both
 * walk ForEachField, which keeps the written and the accepted names the same. A save writes the
 * state as it stands, and is refused for as long as fileKept is set.
 */
#include "game/minigames/LinkingSave.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

using engine::Log;

namespace {

constexpr const char* kLog = "SaveGameManager - ";

struct State {
    bool loaded = false;
    bool fileKept = false;  // an unreadable file that could not be set aside stays untouched
    Pellarin::UserData data;
};
State& S() { return engine::PerEngine<State>(); }

// Each field with its name in the file, in the record's order.
template <class Fn>
void ForEachField(Pellarin::UserData& d, Fn&& fn) {
    fn("currentLevel", d.currentLevel);
    fn("boosterRocket", d.boosterRocket);
    fn("boosterBomb", d.boosterBomb);
    fn("boosterShuffle", d.boosterShuffle);
    fn("boosterHammer", d.boosterHammer);
    fn("boosterBroom", d.boosterBroom);
    fn("boosterFan", d.boosterFan);
    fn("haveReward", d.haveReward);
    fn("coinReward", d.coinReward);
    fn("currentDotPack", d.currentDotPack);
    fn("completeLevelList", d.completeLevelList);
    fn("lastUnlockLevel", d.lastUnlockLevel);
    fn("trackEnterGame", d.trackEnterGame);
}

// The unnamed argument only selects the overload by the field's type. A value such as 3000000000
// is refused here instead of being narrowed to int later.
bool Fits(const engine::JsonValue& v, const int&) {
    return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
}
bool Fits(const engine::JsonValue& v, const bool&) { return v.is_boolean(); }
bool Fits(const engine::JsonValue& v, const std::vector<int>&) {
    return v.is_array() && std::all_of(v.begin(), v.end(),
                                       [](const engine::JsonValue& e) { return Fits(e, int{}); });
}

Pellarin::UserData Load() {
    const std::string file = Pellarin::kUserDataFile;
    if (engine::Files::Exists(file)) {
        std::string error = "the file could not be read";
        if (auto text = engine::Files::ReadText(file))
            if (auto record = Pellarin::UserData::Read(*text, &error)) return *record;
        Log::Error(kLog, file, " does not read: ", error);
        // Kept for a look later beside the earlier ones: the fresh record must not be saved
        // over it.
        std::string aside;
        // The empty name forces a first pass, so with ".corrupt-1" already taken the loop tries
        // it, finds it and stops at ".corrupt-2".
        for (int n = 1; aside.empty() || engine::Files::Exists(aside); ++n)
            aside = file + ".corrupt-" + std::to_string(n);
        if (engine::Files::Move(file, aside))
            Log::Warning(kLog, "the unreadable ", file, " was set aside as ", aside);
        else {
            // Makes SaveUserData refuse from now on, so this run's progress lives in memory only.
            S().fileKept = true;
            return {};
        }
    }
    Pellarin::UserData fresh;
    // SaveUserData writes what is in S(), so the fresh record has to be put there first; if the
    // write fails, the record is still used.
    S().data = fresh;
    Pellarin::SaveUserData();
    return fresh;
}

}  // namespace

bool Pellarin::UserData::CheckCompleteLevel(int level) const {
    return std::find(completeLevelList.begin(), completeLevelList.end(), level) !=
           completeLevelList.end();
}

std::string Pellarin::UserData::ToText() const {
    engine::JsonValue json = engine::JsonValue::object();
    // ForEachField takes a mutable record, so this const method walks a copy.
    UserData copy = *this;
    ForEachField(copy, [&](const char* name, auto& field) { json[name] = field; });
    return json.dump();
}

std::optional<Pellarin::UserData> Pellarin::UserData::Read(std::string_view text,
                                                           std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<UserData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string parseError;
    const auto json = engine::ParseJson(text, &parseError);
    if (!json) return refuse(parseError);
    if (!json->is_object()) return refuse("not a JSON object");
    UserData record;
    std::string wrong;
    // The walk cannot stop early, so `wrong` keeps the first problem: for {"currentLevel":"3"} the
    // error is about currentLevel, not the missing fields after it.
    ForEachField(record, [&](const char* name, auto& field) {
        const auto it = json->find(name);
        if (it == json->end()) {
            if (std::string_view(name) != "completeLevelList" && wrong.empty())
                wrong = std::string("no ") + name;
            return;
        }
        if (!Fits(*it, field)) {
            if (wrong.empty()) wrong = std::string(name) + " has the wrong type";
            return;
        }
        // Fits has to run first: get alone would throw on a string and cut 2.5 down to 2.
        field = it->template get<std::remove_reference_t<decltype(field)>>();
    });
    if (!wrong.empty()) return refuse(wrong);
    record.currentLevel = std::max(record.currentLevel, 1);
    return record;
}

Pellarin::UserData& Pellarin::CurrentUserData() {
    State& s = S();
    if (!s.loaded) {
        s.loaded = true;
        s.data = Load();
    }
    return s.data;
}

bool Pellarin::SaveUserData() {
    if (S().fileKept) {
        Log::Error(kLog, "not saved: ", kUserDataFile, " does not read and is kept as it is");
        return false;
    }
    if (!engine::Files::WriteTextAtomic(kUserDataFile, S().data.ToText())) {
        Log::Error(kLog, "Save Data failed");
        return false;
    }
    Log::Info(kLog, "Save Data Success");
    return true;
}
