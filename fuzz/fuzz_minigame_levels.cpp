// The mini-games' stored level list ("MiniGameAllLevelsByGameID"): any stored text reads as
// code units without failing, writes back as valid UTF-8 that reads the same, and a level set
// at an index (the first two bytes pick it and the level) reads back after the round trip.
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "game/minigames/host/MiniGameLevelText.h"

using MiniGames::MiniGameLevelText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::u16string units = MiniGameLevelText::Decode(fuzz::Text(data, size));
    const std::string text = MiniGameLevelText::Encode(units);
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        fuzz::Fail("the written text is not UTF-8");
    }
    fuzz::Check(MiniGameLevelText::Decode(text) == units, "the written text reads differently");

    if (size < 3) return 0;
    // As the store sets one: grown with 1 up to the index, any level from 1 to 65534.
    const size_t index = data[0] % 64;
    const char16_t level = static_cast<char16_t>(1 + (data[1] | (data[2] << 8)) % 65534);
    std::u16string set = units;
    if (set.size() <= index) set.resize(index + 1, u'\x01');
    set[index] = level;
    const std::u16string back = MiniGameLevelText::Decode(MiniGameLevelText::Encode(set));
    fuzz::Check(back == set, "a set level did not read back");
    return 0;
}
