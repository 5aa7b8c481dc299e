#include "game/minigames/linking/SaveGameManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/minigames/linking/Serializer.h"

using engine::Log;
using Pellarin::SaveGameManager;
using UserData = SaveGameManager::UserData;

namespace {

constexpr const char* kLog = "SaveGameManager - ";
constexpr const char* kTutorialKey = "tt";

struct State {
    bool loaded = false;
    bool fileKept = false;  // an unreadable file that could not be set aside stays untouched
    UserData data;
};
State& S() { return engine::PerEngine<State>(); }

// Each field with its name in the file, in the record's order.
template <class Fn>
void ForEachField(UserData& d, Fn&& fn) {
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

bool Fits(const engine::JsonValue& v, const int&) {
    return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
}
bool Fits(const engine::JsonValue& v, const bool&) { return v.is_boolean(); }
bool Fits(const engine::JsonValue& v, const std::vector<int>&) {
    return v.is_array() && std::all_of(v.begin(), v.end(),
                                       [](const engine::JsonValue& e) { return Fits(e, int{}); });
}

int* Count(UserData& d, GameBooster::BoosterType type) {
    using B = GameBooster::BoosterType;
    switch (type) {
        case B::Rocket: return &d.boosterRocket;
        case B::Bomb: return &d.boosterBomb;
        case B::Shuffle: return &d.boosterShuffle;
        case B::Hammer: return &d.boosterHammer;
        case B::Broom: return &d.boosterBroom;
        case B::Fan: return &d.boosterFan;
        default: return nullptr;
    }
}

// Progress must not wait for the next background: the record in use is written at once.
void SaveIfInUse(const UserData& d) {
    if (S().loaded && &d == &S().data) d.SaveUserData();
}

}  // namespace

int UserData::GetBoosterQuan(GameBooster::BoosterType type) const {
    const int* n = Count(const_cast<UserData&>(*this), type);
    return n ? *n : -1;
}

void UserData::IncreaseBooster(GameBooster::BoosterType type, int num) {
    int* n = Count(*this, type);
    if (!n) return;
    const long long next = static_cast<long long>(*n) + num;
    *n = static_cast<int>(std::clamp<long long>(next, 0, INT32_MAX));
    if (num < 0) SaveIfInUse(*this);
}

bool UserData::CheckCompleteLevel(int level) const {
    return std::find(completeLevelList.begin(), completeLevelList.end(), level) !=
           completeLevelList.end();
}

void UserData::AddCompleteLevel(int level) {
    completeLevelList.push_back(level);
    SaveIfInUse(*this);
}

std::string UserData::ToText() const {
    engine::JsonValue json = engine::JsonValue::object();
    UserData copy = *this;
    ForEachField(copy, [&](const char* name, auto& field) { json[name] = field; });
    return json.dump();
}

std::optional<UserData> UserData::Read(std::string_view text, std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<UserData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > Serializer::kMaxFileBytes) return refuse("too large");
    if (!engine::JsonDepthWithin(text)) return refuse("nested too deep");
    std::string parseError;
    const auto json = engine::ParseJson(text, &parseError);
    if (!json) return refuse(parseError);
    if (!json->is_object()) return refuse("not a JSON object");
    UserData record;
    std::string wrong;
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
        field = it->template get<std::remove_reference_t<decltype(field)>>();
    });
    if (!wrong.empty()) return refuse(wrong);
    record.currentLevel = std::max(record.currentLevel, 1);
    return record;
}

void UserData::LoadUserData() {
    const std::string file = Pellarin::kUserDataFile;
    State& s = S();
    if (auto record = Serializer::Load<UserData>(file)) {
        *this = *record;
        return;
    }
    if (engine::Files::Exists(file)) {
        // Kept for a look later beside the earlier ones: the fresh record must not be saved
        // over it.
        std::string aside;
        for (int n = 1; aside.empty() || engine::Files::Exists(aside); ++n)
            aside = file + ".corrupt-" + std::to_string(n);
        if (engine::Files::Move(file, aside)) {
            Log::Report(kLog, "the unreadable ", file, " was set aside as ", aside);
        } else {
            s.fileKept = true;
            *this = UserData{};
            return;
        }
    }
    *this = UserData{};
    SaveUserData();
    // Read back what was written; the fresh record stands when even that does not read.
    if (auto again = Serializer::Load<UserData>(file)) *this = *again;
}

bool UserData::SaveUserData() const {
    if (S().fileKept) {
        Log::Error(kLog, "not saved: ", kUserDataFile, " does not read and is kept as it is");
        return false;
    }
    if (!Serializer::Save(kUserDataFile, *this)) {
        Log::Error(kLog, "Save Data failed");
        return false;
    }
    Log::Info("Save Data Success");
    return true;
}

UserData& Pellarin::CurrentUserData() {
    State& s = S();
    if (!s.loaded) {
        s.loaded = true;
        s.data.LoadUserData();
    }
    return s.data;
}

bool Pellarin::SaveUserData() { return CurrentUserData().SaveUserData(); }

SaveGameManager::SaveGameManager()
    : userData(CurrentUserData()),
      levelTutorial(engine::PlayerPrefs::GetString(kTutorialKey, "")) {}

void SaveGameManager::OnApplicationPause(bool paused) {
    Log::Info(paused ? "Paused" : "resumed");
    if (paused) userData.SaveUserData();
}

void SaveGameManager::OnApplicationQuit() { userData.SaveUserData(); }

void SaveGameManager::addLevelTutorial(int level) {
    levelTutorial = engine::PlayerPrefs::GetString(kTutorialKey, "") + std::to_string(level) + ",";
    engine::PlayerPrefs::SetString(kTutorialKey, levelTutorial);
}

std::vector<int> SaveGameManager::getLevelTutorial() const {
    const std::string text = engine::PlayerPrefs::GetString(kTutorialKey, "");
    std::vector<int> out;
    size_t start = 0;
    // Every piece before a comma; the piece after the last comma is the empty end.
    for (size_t comma = text.find(','); comma != std::string::npos;
         start = comma + 1, comma = text.find(',', start)) {
        const std::string_view piece(text.data() + start, comma - start);
        int v = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        if (ec != std::errc() || end != piece.data() + piece.size()) {
            Log::Error(kLog, "the level tutorials \"", text, "\" do not read");
            return {};
        }
        out.push_back(v);
    }
    return out;
}
