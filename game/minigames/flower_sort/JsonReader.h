#pragma once
// Reads the flower-sort level list from the built-in text "GameLevelDesignJSON" at every level
// start. A list that is missing, unreadable or empty becomes one built-in entry (logged).
#include "game/minigames/flower_sort/LevelDataDto.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class JsonReader : public Singleton<JsonReader> {
public:
    static constexpr const char* kResource = "GameLevelDesignJSON";

    LevelDesignListDto GameConfigDataList;

    void Init() { ReadJsonFromFile(); }
    void ReadJsonFromFile();
    // Reads a list from text, the default entry standing in for an empty one.
    void ReadJsonFromText(std::string_view text);
    // The entry played when the list has none: a 3 x 3 grid of a 60 s level.
    static LevelDataDto DefaultEntry();
};

}  // namespace MiniGames::M02FS
