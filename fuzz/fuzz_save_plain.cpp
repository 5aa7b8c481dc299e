// The save store's plain forms: the record dictionary text and the scrambled Base64 text.
// Both parse without a crash, and what parses writes back to a text that parses the same.
#include <string>

#include "FuzzSupport.h"
#include "game/core/data/SaveGameManager.h"

using AFramework::SaveGameManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));

    SaveGameManager::LoadGameDictionary dictionary;
    if (SaveGameManager::FromJson(text, dictionary)) {
        SaveGameManager::LoadGameDictionary copy = dictionary;
        std::string written;
        // A record text that is not UTF-8 cannot be written as JSON; that is refused, not lost.
        if (SaveGameManager::ToJson(copy, written)) {
            SaveGameManager::LoadGameDictionary again;
            fuzz::Check(SaveGameManager::FromJson(written, again),
                        "a written dictionary does not parse");
            fuzz::Check(again.Entries() == dictionary.Entries(),
                        "write then parse changed the dictionary");
        }
    }

    const std::string decoded = SaveGameManager::EncryptBase64ToString(text);
    if (!decoded.empty()) {
        const std::string encoded = SaveGameManager::StringToEncryptBase64(decoded);
        fuzz::Check(SaveGameManager::EncryptBase64ToString(encoded) == decoded,
                    "Base64 text does not survive encode then decode");
    }
    return 0;
}
