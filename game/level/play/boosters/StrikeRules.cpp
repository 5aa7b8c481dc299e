#include "game/level/play/boosters/StrikeRules.h"

#include <algorithm>

namespace StrikeRules {

namespace {

bool Taken(const Tile& t) { return t.held || t.queued; }

// Up to three tiles of the kind, in board order, that pass the filter.
template <class Pred>
std::vector<std::size_t> FirstOfKind(const Board& board, const std::string& kind, Pred pass) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0;
         i < board.size() && out.size() < static_cast<std::size_t>(kTilesPerKind); ++i)
        if (board[i].kind == kind && pass(board[i])) out.push_back(i);
    return out;
}

}  // namespace

bool Available(const Board& board, const std::string& kind) {
    int taken = 0;
    int inPlay = 0;
    for (const Tile& t : board) {
        if (t.kind != kind) continue;
        ++inPlay;
        if (Taken(t)) ++taken;
    }
    return taken == 0 || inPlay >= kTilesPerKind + 1;
}

std::vector<std::size_t> ThunderTargets(const Board& board) {
    std::vector<std::string> chosen;
    std::vector<std::string> refused;
    const auto known = [](const std::vector<std::string>& list, const std::string& k) {
        return std::find(list.begin(), list.end(), k) != list.end();
    };
    for (const Tile& t : board) {
        if (chosen.size() >= static_cast<std::size_t>(kThunderKinds)) break;
        if (t.mini || t.kind.empty() || known(chosen, t.kind) || known(refused, t.kind)) continue;
        if (Available(board, t.kind))
            chosen.push_back(t.kind);
        else
            refused.push_back(t.kind);
    }
    std::vector<std::size_t> out;
    for (const std::string& kind : chosen)
        for (std::size_t i : FirstOfKind(board, kind, [](const Tile& t) { return !Taken(t); }))
            out.push_back(i);
    return out;
}

std::vector<std::size_t> MiniLightingTargets(const Board& board) {
    for (const Tile& t : board) {
        if (t.mini || t.kind.empty() || !Available(board, t.kind)) continue;
        return FirstOfKind(board, t.kind, [](const Tile& x) { return !Taken(x); });
    }
    const auto first = std::find_if(board.begin(), board.end(),
                                    [](const Tile& t) { return !t.mini && !t.kind.empty(); });
    if (first == board.end()) return {};
    // A tile on its way to the holder is never struck: the holder would take a pooled tile.
    std::vector<std::size_t> picked =
        FirstOfKind(board, first->kind, [](const Tile& t) { return !t.mini && !t.queued; });
    std::stable_partition(picked.begin(), picked.end(),
                          [&board](std::size_t i) { return board[i].held; });
    return picked;
}

std::vector<std::size_t> MagnetTargets(const Board& board) {
    std::vector<std::string> chosen;
    for (const Tile& t : board) {
        if (chosen.size() >= static_cast<std::size_t>(kMagnetKinds)) break;
        if (!t.kind.empty() && std::find(chosen.begin(), chosen.end(), t.kind) == chosen.end())
            chosen.push_back(t.kind);
    }
    std::vector<std::size_t> out;
    for (const std::string& kind : chosen)
        for (std::size_t i = 0; i < board.size(); ++i)
            if (board[i].kind == kind && !board[i].queued) out.push_back(i);
    return out;
}

}  // namespace StrikeRules
