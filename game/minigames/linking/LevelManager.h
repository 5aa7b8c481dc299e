#pragma once
// The level design of a linking level number, from its entry's authored asset or its one-line
// level text. A bad entry never stops the game: it is logged and the default design given.
//
// Level text: comma-separated fields, empty ones dropped, quotes and spaces ignored:
//   kinds, single dots, all-dots goal, moves (15), "n"/"s"/"u", goals "14-14-14", dropping %
// Fixed goals replace the kinds (their count, plus one with an all-dots goal) and the single
// dots (their sum).
#include <optional>
#include <string>
#include <string_view>

#include "game/minigames/linking/LevelDataCollection.h"
#include "game/minigames/linking/LevelDesign.h"

namespace Pellarin {

class LevelManager {
public:
    // Longer level texts are refused: the longest sensible one is a few dozen characters.
    static constexpr size_t kMaxTextLength = 1024;

    static LevelDesign GetLevelData(int level);
    static LevelDesign ParseFromString(std::string_view text);
    static LevelDesign CreateFromLevelDataElement(
        const std::shared_ptr<const PellarinMatch3Kit::LevelData>& asset);
    static LevelDesign GetDefaultLevelDesign();

    // The design of a level text, or none with the reason in *error (what ParseFromString logs
    // before it falls back to the default design).
    static std::optional<LevelDesign> TryParse(std::string_view text, std::string* error);
    static std::optional<LevelDesign> TryCreate(
        const std::shared_ptr<const PellarinMatch3Kit::LevelData>& asset, std::string* error);
};

}  // namespace Pellarin
