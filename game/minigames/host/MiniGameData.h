#pragma once
// What a load passes to a mini-game and its UI shell: values by name, each in its text form
// ("game_index", "level", "canvas_sort_order").
#include <map>
#include <string>

namespace MiniGames {

using MiniGameData = std::map<std::string, std::string>;

}  // namespace MiniGames
