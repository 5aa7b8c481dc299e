#include "game/merge/core/board/BoardDescriptionList.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame::Board {

std::shared_ptr<BoardDescriptionList> BoardDescriptionList::LoadBuiltIn() {
    if (SoSystem::AssetLibrary::Has(kResourcePath))
        return SoSystem::AssetLibrary::Load<BoardDescriptionList>(kResourcePath);
    auto text = engine::Resources::Load<engine::TextAsset>(kResourcePath);
    if (!text) return nullptr;
    const auto fields = engine::JsonNode::Parse(text->text());
    if (!fields.IsObject()) {
        engine::Log::Error("BoardDescriptionList - ", kResourcePath, " is not a JSON object");
        return nullptr;
    }
    auto list = SoSystem::AssetLibrary::Create<BoardDescriptionList>(kResourcePath);
    if (list) list->ReadFields(fields);
    return list;
}

BoardDescription* BoardDescriptionList::GetBoardDescription(int level) {
    if (level < 1 || level > Count()) {
        MergeGameLogger::LogError("Invalid board level [" + std::to_string(level) + "]", this);
        return nullptr;
    }
    return &_boards[static_cast<size_t>(level - 1)];
}

void BoardDescriptionList::AdjustConfigsForLevel(int level, int x, int y, int bush) {
    BoardDescription* board = GetBoardDescription(level);
    if (!board) return;
    board->size = {x, y};
    board->configBlockerCount = bush;
}

void BoardDescriptionList::Validate() {
    for (size_t i = 0; i < _boards.size(); ++i) {
        _boards[i].boardName = "Level " + std::to_string(i + 1);
        _boards[i].AutoAdjustOtherParams();
    }
}

void BoardDescriptionList::ReadFields(const engine::JsonNode& fields) {
    const auto& boards = fields["_boards"];
    if (!boards.IsArray()) return;
    _boards.clear();
    for (const auto& b : boards.Children()) {
        BoardDescription d;
        d.ReadFields(b);
        _boards.push_back(std::move(d));
    }
}

}  // namespace MergeGame::Board
