// The save store's scrambled group file: any bytes load without a crash, every record gets
// exactly what the unscrambled dictionary holds for it, and what loaded saves and loads back.
#include <string>
#include <vector>

#include "FuzzRecord.h"
#include "FuzzSupport.h"
#include "game/core/data/SaveGameManager.h"

using AFramework::SaveGameManager;

namespace {
// "ads" is the name the ads manager registers; the others are short so the fuzzer finds them.
const char* const kNames[] = {"ads", "a", "b"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    const std::string file = SaveGameManager::MANDATORY_SAVE_NAME;
    fuzz::PutFile(file, fuzz::Text(data, size));

    SaveGameManager& store = SaveGameManager::instance();
    static fuzz::FuzzRecord records[3];
    for (size_t i = 0; i < 3; ++i) {
        records[i] = fuzz::FuzzRecord();
        records[i].data = "unset";
        store.RegisterMandatoryData(kNames[i], &records[i]);
    }
    store.Load(true, false);

    std::vector<uint8_t> plain(data, data + size);
    SaveGameManager::SimpleEncrypt(plain);
    SaveGameManager::LoadGameDictionary dictionary;
    const bool parsed =
        SaveGameManager::FromJson(std::string(plain.begin(), plain.end()), dictionary);
    std::vector<std::string> loaded;
    for (size_t i = 0; i < 3; ++i) {
        const std::string* saved = parsed ? dictionary.Find(kNames[i]) : nullptr;
        fuzz::Check(records[i].data == (saved ? *saved : std::string()),
                    "a record did not get the text its file holds");
        loaded.push_back(records[i].data);
    }

    records[0].changed = true;
    store.Save(true, false, true);
    for (auto& r : records) r.data = "unset";
    store.Load(true, false);
    for (size_t i = 0; i < 3; ++i) {
        fuzz::Check(records[i].data == loaded[i], "save then load changed a record");
    }
    return 0;
}
