#include "game/merge/core/board/BoardDescription.h"

#include <algorithm>
#include <cmath>

#include "game/merge/shell/BoardObjectPresence.h"

namespace MergeGame::Board {

namespace {
void ReadVec2(const engine::JsonNode& node, engine::Vec2& out) {
    if (!node.IsObject()) return;
    if (node.HasKey("x")) out.x = node["x"].AsFloat();
    if (node.HasKey("y")) out.y = node["y"].AsFloat();
}
void ReadVec3(const engine::JsonNode& node, engine::Vec3& out) {
    if (!node.IsObject()) return;
    if (node.HasKey("x")) out.x = node["x"].AsFloat();
    if (node.HasKey("y")) out.y = node["y"].AsFloat();
    if (node.HasKey("z")) out.z = node["z"].AsFloat();
}
void ReadColor(const engine::JsonNode& node, engine::Color& out) {
    if (!node.IsObject()) return;
    if (node.HasKey("r")) out.r = node["r"].AsFloat();
    if (node.HasKey("g")) out.g = node["g"].AsFloat();
    if (node.HasKey("b")) out.b = node["b"].AsFloat();
    if (node.HasKey("a")) out.a = node["a"].AsFloat();
}
void ReadSprite(const engine::JsonNode& node, engine::Sprite& out) {
    if (!node.IsString()) return;
    out.path = node.Value();
    const auto slash = out.path.find_last_of('/');
    out.name = slash == std::string::npos ? out.path : out.path.substr(slash + 1);
}
}  // namespace

int32_t BoardDescription::BlockerCount() const {
    const int64_t rowsButOne = static_cast<int64_t>(size.x) * (static_cast<int64_t>(size.y) - 1);
    return static_cast<int32_t>(std::min<int64_t>(configBlockerCount, rowsButOne));
}

void BoardDescription::AutoAdjustOtherParams() {
    cellCenterOffset = cellSize * 0.5f;
    originWorldPos = {bottomLeftCellPos.x - cellCenterOffset.x,
                      bottomLeftCellPos.y - cellCenterOffset.y, bottomLeftCellPos.z};
    const engine::Vec2 margin{boardPhysicalSize.x * 0.5f - std::fabs(originWorldPos.x),
                              boardPhysicalSize.y * 0.5f - std::fabs(originWorldPos.y)};
    playBoardSize = boardPhysicalSize - margin * 2.0f;
}

engine::Vec3 BoardDescription::FromCoordinateToPosition(BoardCoordinate coordinate) const {
    return {originWorldPos.x + (cellSize.x * static_cast<float>(coordinate.x) + cellCenterOffset.x),
            originWorldPos.y + (cellSize.y * static_cast<float>(coordinate.y) + cellCenterOffset.y),
            originWorldPos.z};
}

BoardCoordinate BoardDescription::FromPositionToCoordinate(engine::Vec3 position) const {
    const float fx = std::floor((position.x - originWorldPos.x) / cellSize.x);
    const float fy = std::floor((position.y - originWorldPos.y) / cellSize.y);
    // Compared as floats first: a far position (or a zero cell size) must not overflow an int.
    if (!(fx >= 0 && fx < static_cast<float>(size.x) && fy >= 0 && fy < static_cast<float>(size.y)))
        return BoardCoordinate::InvalidCoordinate();
    return {static_cast<int32_t>(fx), static_cast<int32_t>(fy)};
}

void BoardDescription::ReadFields(const engine::JsonNode& f) {
    if (!f.IsObject()) return;
    if (f.HasKey("boardName")) boardName = f["boardName"].Value();
    if (f["size"].IsObject()) {
        size.x = f["size"]["x"].AsInt();
        size.y = f["size"]["y"].AsInt();
    }
    ReadVec2(f["boardPhysicalSize"], boardPhysicalSize);
    ReadVec2(f["cellSize"], cellSize);
    ReadVec3(f["bottomLeftCellPos"], bottomLeftCellPos);
    ReadSprite(f["environmentBg"], environmentBg);
    ReadSprite(f["board"], board);
    ReadColor(f["oddCell"], oddCell);
    ReadColor(f["evenCell"], evenCell);
    ReadVec2(f["playBoardSize"], playBoardSize);
    ReadVec2(f["cellCenterOffset"], cellCenterOffset);
    ReadVec3(f["originWorldPos"], originWorldPos);
    if (f["existings"].IsArray()) {
        existings.clear();
        for (const auto& e : f["existings"].Children()) {
            auto p = std::make_shared<BoardObjectPresence>();
            p->branchName = e["branchName"].Value();
            p->level = e["level"].AsInt();
            p->coordinate = {e["x"].AsInt(), e["y"].AsInt()};
            const int type = e["type"].AsInt();
            p->type = type >= 0 && type <= 4 ? static_cast<BoardObjectType>(type)
                                             : BoardObjectType::Standard;
            p->activeFactor = e["activeFactor"].AsInt();
            existings.push_back(std::move(p));
        }
    }
    if (f.HasKey("configBlockerCount")) configBlockerCount = f["configBlockerCount"].AsInt();
    if (f["initBoardObjects"].IsArray()) {
        initBoardObjects.clear();
        for (const auto& l : f["initBoardObjects"].Children())
            initBoardObjects.push_back(l.AsInt());
    }
}

}  // namespace MergeGame::Board
