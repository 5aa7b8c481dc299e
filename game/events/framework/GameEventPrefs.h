#pragma once
// Per-event key-value stores: one JSON object per event in "GameEventSystem/<id>.json" under the
// data folder. A store is read from its file on first touch and then lives in memory; changes
// are written back after a quiet time per event (0.2 s of real time after that event's last
// change, and never later than 1 s after its first unwritten change), or at once on request.
// Every pending store is written when the store's component goes (scene unload), when the app
// pauses and when it quits.
//
// Files are kept like the settings store's (engine::BackedUpFile): each write goes through
// "<id>.json.new" and leaves the previous file as "<id>.json.bak"; a file that does not parse is
// kept aside as "<id>.json.corrupt-<n>" (never overwritten by a later damage) and the backup is
// loaded, one write older; a file that cannot be read is never saved over.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/core/base/Singleton.h"

class GameEventInfo;

// The handle an event holds on its store; one per id, made by GameEventPrefsManager::Get.
class GameEventPrefs {
public:
    explicit GameEventPrefs(std::string id) : _gameEventID(std::move(id)) {}
    const std::string& GameEventID() const { return _gameEventID; }

private:
    std::string _gameEventID;
};

class GameEventPrefsManager : public AFramework::SingletonMono<GameEventPrefsManager> {
public:
    static constexpr float kDelayTimeToSave = 0.2f;
    // However busy an event's store is, its changes reach the disk within this time.
    static constexpr float kMaxDelayToSave = 1.0f;

    static GameEventPrefs* Get(const GameEventInfo& info);

    static void Prefs_SetInt(const std::string& id, const std::string& key, int32_t value);
    static void Prefs_SetLong(const std::string& id, const std::string& key, int64_t value);
    // The low 32 bits of the stored number.
    static int32_t Prefs_GetInt(const std::string& id, const std::string& key,
                                int32_t defaultValue = 0);
    // The stored value's text read as a signed 64-bit integer; the default when missing or not one.
    static int64_t Prefs_GetLong(const std::string& id, const std::string& key,
                                 int64_t defaultValue = 0);
    // A none value deletes the key.
    static void Prefs_SetString(const std::string& id, const std::string& key,
                                const std::optional<std::string>& value);
    static std::string Prefs_GetString(const std::string& id, const std::string& key,
                                       const std::string& defaultValue = "");
    static void Prefs_SetFloat(const std::string& id, const std::string& key, float value);
    static float Prefs_GetFloat(const std::string& id, const std::string& key,
                                float defaultValue = 0);
    // Stored as the decimal text of the date's packed 64-bit form.
    static void Prefs_SetDateTime(const std::string& id, const std::string& key,
                                  engine::DateTime value);
    static std::optional<engine::DateTime> Prefs_GetDateTime(
        const std::string& id, const std::string& key,
        std::optional<engine::DateTime> defaultValue = {});
    static bool Prefs_HasKey(const std::string& id, const std::string& key);
    // Nothing (and no write) when the key is missing.
    static void Prefs_DeleteKey(const std::string& id, const std::string& key);
    // An empty store (the file is not read first); written as an empty object.
    static void Prefs_DeleteAll(const std::string& id);

    // Asks for a debounced write, or writes now.
    static void SaveToFile(const std::string& id, bool forceToSaveNow);
    // The store as JSON text (loaded first when needed).
    static std::string GetGameEventSystemUserData(const std::string& id);
    static void LogDictionary(const engine::JsonValue& dictionary);

    // "<data folder>/GameEventSystem/<id>.json".
    static std::string FilePath(const std::string& id);
    // Writes every pending store now.
    void FlushAll();
    // Deletes the temporary files that writes cut short (a crash, a kill) left in the stores'
    // folder; the stores themselves are never touched. Run when the component is created, before
    // any store is read.
    static void RemoveInterruptedWrites();
    // Forgets the stores read into memory, unwritten changes included, so the next touch reads
    // the files again, as a relaunch would (the fuzz targets, which keep one engine).
    static void ForgetLoadedStores();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Waiting {
        std::string id;
        double lastRequest = 0;   // real seconds
        double firstRequest = 0;  // real seconds, of the oldest unwritten change
    };

    static engine::JsonValue& Store(const std::string& id);
    static void RequestWrite(const std::string& id);
    static void WriteNow(const std::string& id);

    std::vector<Waiting> _waitingForSaveList;
};

// The typed operations on a handle.
namespace GameEventPrefsExtensions {
void SetInt(const GameEventPrefs& p, const std::string& key, int32_t value);
void SetLong(const GameEventPrefs& p, const std::string& key, int64_t value);
int32_t GetInt(const GameEventPrefs& p, const std::string& key, int32_t defaultValue = 0);
int64_t GetLong(const GameEventPrefs& p, const std::string& key, int64_t defaultValue = 0);
void SetString(const GameEventPrefs& p, const std::string& key,
               const std::optional<std::string>& value);
std::string GetString(const GameEventPrefs& p, const std::string& key,
                      const std::string& defaultValue = "");
void SetFloat(const GameEventPrefs& p, const std::string& key, float value);
float GetFloat(const GameEventPrefs& p, const std::string& key, float defaultValue = 0);
void SetDateTime(const GameEventPrefs& p, const std::string& key, engine::DateTime value);
std::optional<engine::DateTime> GetDateTime(const GameEventPrefs& p, const std::string& key,
                                            std::optional<engine::DateTime> defaultValue = {});
bool HasKey(const GameEventPrefs& p, const std::string& key);
void DeleteKey(const GameEventPrefs& p, const std::string& key);
void DeleteAll(const GameEventPrefs& p);
void ForceSaveToFileNow(const GameEventPrefs& p);
}  // namespace GameEventPrefsExtensions
