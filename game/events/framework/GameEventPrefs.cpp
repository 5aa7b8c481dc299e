#include "game/events/framework/GameEventPrefs.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/BackedUpFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/events/framework/DefaultEventConfig.h"

namespace {

constexpr const char* kLog = "GameEventPrefsManager - ";
constexpr double kTimeEpsilon = 1e-6;

// Stores and handles live for one engine, as the process's would.
struct StoreState {
    std::map<std::string, engine::JsonValue> stores;
    std::map<std::string, std::shared_ptr<GameEventPrefs>> handles;
    // The file of each loaded store, which knows whether it may be saved over.
    std::map<std::string, engine::BackedUpFile> files;
};
StoreState& State() { return engine::PerEngine<StoreState>(); }

// The text of a stored value, as the typed reads parse it.
std::string ValueText(const engine::JsonValue& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

std::optional<int64_t> ParseLong(const std::string& text) {
    int64_t out = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return out;
}

std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string GameEventPrefsManager::FilePath(const std::string& id) {
    return engine::Files::InData("GameEventSystem/" + id + ".json").string();
}

GameEventPrefs* GameEventPrefsManager::Get(const GameEventInfo& info) {
    auto& handles = State().handles;
    auto& slot = handles[info.Id];
    if (!slot) slot = std::make_shared<GameEventPrefs>(info.Id);
    return slot.get();
}

engine::JsonValue& GameEventPrefsManager::Store(const std::string& id) {
    if (!IsInstanceValid()) instance();
    auto& stores = State().stores;
    if (auto it = stores.find(id); it != stores.end()) return it->second;

    engine::JsonValue data = engine::JsonValue::object();
    auto& file = State().files.try_emplace(id, FilePath(id), "GameEventPrefsManager").first->second;
    const auto text = file.Load([&data](const std::string& t, std::string& error) {
        auto parsed = engine::ParseJson(t, &error);
        if (parsed && !parsed->is_object()) error = "the file does not hold a JSON object";
        if (!parsed || !parsed->is_object()) return false;
        data = std::move(*parsed);
        return true;
    });
    if (!text) data = engine::JsonValue::object();
    return stores.emplace(id, std::move(data)).first->second;
}

void GameEventPrefsManager::Awake() { RemoveInterruptedWrites(); }

void GameEventPrefsManager::ForgetLoadedStores() {
    State().stores.clear();
    State().files.clear();
    if (IsInstanceValid()) instance()->_waitingForSaveList.clear();
}

void GameEventPrefsManager::RemoveInterruptedWrites() {
    const auto folder = engine::Files::InData("GameEventSystem");
    for (const auto& file : engine::Files::ListFiles(folder)) {
        if (file.filename().string().find(engine::Files::kTempMarker) == std::string::npos)
            continue;
        if (engine::Files::Delete(file))
            engine::Log::Info(
                kLog, "removed the leftover of an interrupted write: ", file.filename().string());
    }
}

void GameEventPrefsManager::RequestWrite(const std::string& id) { SaveToFile(id, false); }

void GameEventPrefsManager::SaveToFile(const std::string& id, bool forceToSaveNow) {
    engine::Log::Info(kLog, "SaveToFile called ", id, ", ", forceToSaveNow ? "True" : "False");
    Store(id);
    GameEventPrefsManager* component = IsInstanceValid() ? instance() : nullptr;
    if (!forceToSaveNow && component) {
        engine::Log::Info(kLog, "SaveToFile WaitingForSaveToFile ", id);
        const double now = engine::Time::realtimeSinceStartup();
        for (Waiting& w : component->_waitingForSaveList) {
            if (w.id == id) {
                w.lastRequest = now;
                return;
            }
        }
        component->_waitingForSaveList.push_back({id, now, now});
        return;
    }
    WriteNow(id);
}

void GameEventPrefsManager::WriteNow(const std::string& id) {
    engine::Log::Info(kLog, "SaveToFile saved ", id);
    auto& stores = State().stores;
    const auto it = stores.find(id);
    if (it == stores.end()) return;
    std::string text;
    try {
        text = it->second.dump();
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, "Error saving string to file: ", e.what());
        return;
    }
    auto file = State().files.find(id);
    if (file == State().files.end())
        file = State().files.try_emplace(id, FilePath(id), "GameEventPrefsManager").first;
    if (file->second.Save(text))
        engine::Log::Info(kLog, "String saved to file: ", file->second.File().string());
    else
        engine::Log::Error(kLog, "Error saving string to file: the write of ",
                           file->second.File().string(), " failed");
}

void GameEventPrefsManager::Update() {
    if (_waitingForSaveList.empty()) return;
    const double now = engine::Time::realtimeSinceStartup();
    std::vector<Waiting> due;
    for (auto it = _waitingForSaveList.begin(); it != _waitingForSaveList.end();) {
        const bool quiet = now - it->lastRequest >= kDelayTimeToSave - kTimeEpsilon;
        const bool overdue = now - it->firstRequest >= kMaxDelayToSave - kTimeEpsilon;
        if (quiet || overdue) {
            due.push_back(*it);
            it = _waitingForSaveList.erase(it);
        } else {
            ++it;
        }
    }
    for (const Waiting& w : due) WriteNow(w.id);
}

void GameEventPrefsManager::FlushAll() {
    std::vector<Waiting> due;
    due.swap(_waitingForSaveList);
    for (const Waiting& w : due) WriteNow(w.id);
}

void GameEventPrefsManager::OnApplicationPause(bool paused) {
    if (paused) FlushAll();
}

void GameEventPrefsManager::OnApplicationQuit() { FlushAll(); }

void GameEventPrefsManager::OnDestroy() { FlushAll(); }

std::string GameEventPrefsManager::GetGameEventSystemUserData(const std::string& id) {
    return Store(id).dump();
}

void GameEventPrefsManager::LogDictionary(const engine::JsonValue& dictionary) {
    if (!dictionary.is_object()) return;
    for (const auto& [k, v] : dictionary.items())
        engine::Log::Info("Key: ", k, ", Value: ", ValueText(v));
}

void GameEventPrefsManager::Prefs_SetInt(const std::string& id, const std::string& key,
                                         int32_t value) {
    Prefs_SetLong(id, key, value);
}

void GameEventPrefsManager::Prefs_SetLong(const std::string& id, const std::string& key,
                                          int64_t value) {
    Store(id)[key] = value;
    RequestWrite(id);
}

int32_t GameEventPrefsManager::Prefs_GetInt(const std::string& id, const std::string& key,
                                            int32_t defaultValue) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<uint64_t>(Prefs_GetLong(id, key, defaultValue))));
}

int64_t GameEventPrefsManager::Prefs_GetLong(const std::string& id, const std::string& key,
                                             int64_t defaultValue) {
    const auto& store = Store(id);
    const auto it = store.find(key);
    if (it == store.end()) return defaultValue;
    return ParseLong(ValueText(*it)).value_or(defaultValue);
}

void GameEventPrefsManager::Prefs_SetString(const std::string& id, const std::string& key,
                                            const std::optional<std::string>& value) {
    if (!value) {
        Prefs_DeleteKey(id, key);
        return;
    }
    Store(id)[key] = *value;
    RequestWrite(id);
}

std::string GameEventPrefsManager::Prefs_GetString(const std::string& id, const std::string& key,
                                                   const std::string& defaultValue) {
    const auto& store = Store(id);
    const auto it = store.find(key);
    return it == store.end() ? defaultValue : ValueText(*it);
}

void GameEventPrefsManager::Prefs_SetFloat(const std::string& id, const std::string& key,
                                           float value) {
    Store(id)[key] = value;
    RequestWrite(id);
}

float GameEventPrefsManager::Prefs_GetFloat(const std::string& id, const std::string& key,
                                            float defaultValue) {
    const auto& store = Store(id);
    const auto it = store.find(key);
    if (it == store.end()) return defaultValue;
    if (it->is_number()) return it->get<float>();
    return ParseFloat(ValueText(*it)).value_or(defaultValue);
}

void GameEventPrefsManager::Prefs_SetDateTime(const std::string& id, const std::string& key,
                                              engine::DateTime value) {
    Store(id)[key] = std::to_string(value.ToBinary());
    RequestWrite(id);
}

std::optional<engine::DateTime> GameEventPrefsManager::Prefs_GetDateTime(
    const std::string& id, const std::string& key, std::optional<engine::DateTime> defaultValue) {
    const auto& store = Store(id);
    const auto it = store.find(key);
    if (it == store.end()) return defaultValue;
    const auto packed = ParseLong(ValueText(*it));
    if (!packed) return defaultValue;
    const auto date = engine::DateTime::TryFromBinary(*packed);
    return date ? date : defaultValue;
}

bool GameEventPrefsManager::Prefs_HasKey(const std::string& id, const std::string& key) {
    return Store(id).contains(key);
}

void GameEventPrefsManager::Prefs_DeleteKey(const std::string& id, const std::string& key) {
    auto& store = Store(id);
    if (!store.contains(key)) return;
    store.erase(key);
    RequestWrite(id);
}

void GameEventPrefsManager::Prefs_DeleteAll(const std::string& id) {
    if (!IsInstanceValid()) instance();
    State().stores[id] = engine::JsonValue::object();
    RequestWrite(id);
}

namespace GameEventPrefsExtensions {
using M = GameEventPrefsManager;
void SetInt(const GameEventPrefs& p, const std::string& key, int32_t value) {
    M::Prefs_SetInt(p.GameEventID(), key, value);
}
void SetLong(const GameEventPrefs& p, const std::string& key, int64_t value) {
    M::Prefs_SetLong(p.GameEventID(), key, value);
}
int32_t GetInt(const GameEventPrefs& p, const std::string& key, int32_t d) {
    return M::Prefs_GetInt(p.GameEventID(), key, d);
}
int64_t GetLong(const GameEventPrefs& p, const std::string& key, int64_t d) {
    return M::Prefs_GetLong(p.GameEventID(), key, d);
}
void SetString(const GameEventPrefs& p, const std::string& key,
               const std::optional<std::string>& value) {
    M::Prefs_SetString(p.GameEventID(), key, value);
}
std::string GetString(const GameEventPrefs& p, const std::string& key, const std::string& d) {
    return M::Prefs_GetString(p.GameEventID(), key, d);
}
void SetFloat(const GameEventPrefs& p, const std::string& key, float value) {
    M::Prefs_SetFloat(p.GameEventID(), key, value);
}
float GetFloat(const GameEventPrefs& p, const std::string& key, float d) {
    return M::Prefs_GetFloat(p.GameEventID(), key, d);
}
void SetDateTime(const GameEventPrefs& p, const std::string& key, engine::DateTime value) {
    M::Prefs_SetDateTime(p.GameEventID(), key, value);
}
std::optional<engine::DateTime> GetDateTime(const GameEventPrefs& p, const std::string& key,
                                            std::optional<engine::DateTime> d) {
    return M::Prefs_GetDateTime(p.GameEventID(), key, d);
}
bool HasKey(const GameEventPrefs& p, const std::string& key) {
    return M::Prefs_HasKey(p.GameEventID(), key);
}
void DeleteKey(const GameEventPrefs& p, const std::string& key) {
    M::Prefs_DeleteKey(p.GameEventID(), key);
}
void DeleteAll(const GameEventPrefs& p) { M::Prefs_DeleteAll(p.GameEventID()); }
void ForceSaveToFileNow(const GameEventPrefs& p) { M::SaveToFile(p.GameEventID(), true); }
}  // namespace GameEventPrefsExtensions
