#pragma once
// The boards of the merge mode, by the player's board level (1-based: level n is _boards[n - 1]).
// Built-in data: assets/Merge/BoardDescriptionList.json (scripts/gen_merge_content.py).
#include <memory>
#include <string>
#include <vector>

#include "game/core/so/DataAsset.h"
#include "game/merge/core/board/BoardDescription.h"

namespace MergeGame::Board {

class BoardDescriptionList : public SoSystem::DataAsset {
public:
    static constexpr const char* kResourcePath = "Merge/BoardDescriptionList";

    // The shared list read from the built-in data (once per engine); none, logged, when the
    // data is missing or not a JSON object.
    static std::shared_ptr<BoardDescriptionList> LoadBuiltIn();

    // The description of a board level, or none with "Invalid board level [n]" in the merge log.
    BoardDescription* GetBoardDescription(int level);
    // Resizes a level's board and sets its blocker count; the origin and cell size stay, so the
    // board grows or shrinks towards the right and the top. Nothing for a level without one.
    void AdjustConfigsForLevel(int level, int x, int y, int bush);
    // What authoring runs after every edit: names "Level n" and the derived fields.
    void Validate();

    int Count() const { return static_cast<int>(_boards.size()); }
    void ReadFields(const engine::JsonNode& fields) override;

    std::vector<BoardDescription> _boards;
};

}  // namespace MergeGame::Board
