/*
 * Fills GameConfigDataList from the text resource or from given text, and makes sure it holds at
 * least one entry afterwards.
 */
#include "game/minigames/flower_sort/JsonReader.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace MiniGames::M02FS {

LevelDataDto JsonReader::DefaultEntry() {
    LevelDataDto d;
    d.level = 1;
    d.waitToEndTime = 60;
    d.numberBasketToWin = 5;
    d.minFlowerPerSlot = 1;
    d.maxFlowerPerSlot = 3;
    d.startIndexFlowerTaken = 1;
    d.endIndexFlowerTaken = 6;
    d.gridSizeType = "Grid3x3";
    return d;
}

void JsonReader::ReadJsonFromFile() {
    auto asset = engine::Resources::Load<engine::TextAsset>(kResource);
    // A missing asset becomes empty text, which parses to an empty list and so takes the same
    // fallback.
    ReadJsonFromText(asset ? asset->text() : std::string_view());
}

void JsonReader::ReadJsonFromText(std::string_view text) {
    GameConfigDataList = LevelDesignListDto::Parse(text);
    // Only the entry count matters here: a malformed entry still counts, with its fields zero or
    // empty.
    if (GameConfigDataList.levelList.empty()) {
        engine::Log::Error("JsonReader - no level in ", kResource, "; playing the built-in level");
        GameConfigDataList.levelList.push_back(DefaultEntry());
    }
}

}  // namespace MiniGames::M02FS
