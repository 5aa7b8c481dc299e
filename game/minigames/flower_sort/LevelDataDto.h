#pragma once
// One entry of the flower-sort level list, and the list as the text "GameLevelDesignJSON"
// holds it: {"levelList": [entry, ...]}. Keys are the field names; a missing or mistyped key
// reads as 0, false or the empty text.
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::M02FS {

struct LevelDataDto {
    int level = 0;  // informative: an entry is chosen by its place in the list
    bool isShowGameTutorial = false;
    int waitToEndTime = 0;
    int numberBasketToWin = 0;
    int minFlowerPerSlot = 0;
    int maxFlowerPerSlot = 0;
    int startIndexFlowerTaken = 0;
    int endIndexFlowerTaken = 0;
    std::string gridSizeType;
};

struct LevelDesignListDto {
    std::vector<LevelDataDto> levelList;

    // The list in the text; empty when the text is not such an object. At most kMaxEntries
    // entries are read.
    static constexpr size_t kMaxEntries = 10000;
    static LevelDesignListDto Parse(std::string_view text);
};

}  // namespace MiniGames::M02FS
