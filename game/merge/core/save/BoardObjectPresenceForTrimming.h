#pragma once
// The trimmed copy of one board object for the light-weight board file: branch, level, cell,
// type and active factor, in that field order (0 to 5).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "game/merge/core/save/DataConverter.h"

namespace MergeGame {

struct BoardObjectPresenceForTrimming {
    std::optional<std::string> branchName;  // absent until set
    int32_t level = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    int32_t activeFactor = 0;

    BoardObjectPresenceForTrimming() = default;
    // From a board object record (branchName, level, coordinate, type, activeFactor); generic
    // so that this file needs nothing of the board model above it.
    template <class Presence>
    explicit BoardObjectPresenceForTrimming(const Presence& presence)
        : branchName(presence.branchName),
          level(presence.level),
          x(presence.coordinate.x),
          y(presence.coordinate.y),
          type(static_cast<int32_t>(presence.type)),
          activeFactor(presence.activeFactor) {}
    bool operator==(const BoardObjectPresenceForTrimming&) const = default;
};

template <>
struct FieldOrderTable<BoardObjectPresenceForTrimming> {
    using T = BoardObjectPresenceForTrimming;
    static constexpr auto fields = std::make_tuple(
        FieldOrder{0, &T::branchName}, FieldOrder{1, &T::level}, FieldOrder{2, &T::x},
        FieldOrder{3, &T::y}, FieldOrder{4, &T::type}, FieldOrder{5, &T::activeFactor});
};

}  // namespace MergeGame
