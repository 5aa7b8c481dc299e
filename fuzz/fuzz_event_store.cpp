// An event's store file: any bytes load without a crash (a damaged file is kept aside and the
// backup read); what loaded is written back as a JSON object that loads to the same store.
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "game/events/framework/GameEventPrefs.h"

namespace {
const std::string kId = "fz";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    GameEventPrefsManager::ForgetLoadedStores();
    engine::Files::CreateDirectories(fuzz::DataFolder() / "GameEventSystem");
    // The first byte says which of the main file and its backup hold the input.
    const std::string input(fuzz::Text(data, size));
    const int where = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 3;
    const std::string body = input.empty() ? input : input.substr(1);
    const std::string path = GameEventPrefsManager::FilePath(kId);
    if (where != 1) fuzz::PutFile(path, body);
    if (where != 0) fuzz::PutFile(path + ".bak", body);

    GameEventPrefsManager::Prefs_GetInt(kId, "checkpoint", 0);
    GameEventPrefsManager::Prefs_GetLong(kId, "long", 0);
    GameEventPrefsManager::Prefs_GetFloat(kId, "float", 0);
    GameEventPrefsManager::Prefs_GetDateTime(kId, "date");
    GameEventPrefsManager::Prefs_SetInt(kId, "\x01fuzz", 1);
    GameEventPrefsManager::SaveToFile(kId, true);
    const auto written = engine::Files::ReadText(path);
    fuzz::Check(written.has_value(), "the store was not written");
    const auto doc = nlohmann::json::parse(*written, nullptr, false);
    fuzz::Check(doc.is_object(), "the written store is not a JSON object");

    const std::string before = GameEventPrefsManager::GetGameEventSystemUserData(kId);
    GameEventPrefsManager::ForgetLoadedStores();
    fuzz::Check(GameEventPrefsManager::GetGameEventSystemUserData(kId) == before,
                "a written store loads back differently");
    GameEventPrefsManager::ForgetLoadedStores();
    return 0;
}
