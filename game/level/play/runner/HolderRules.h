#pragma once
// The holder's ordering and fullness rules over tile kinds alone, so they hold without a scene.
// A kind is the tile's ObjectData::UniqueID; the empty text stands for a tile without data.
#include <cstddef>
#include <string>
#include <vector>

namespace HolderRules {

using Kinds = std::vector<std::string>;

// A triple being matched: the holder index where it started and the kinds of its tiles.
struct Pending {
    int index = 0;
    Kinds kinds;
};

// Where OganizeHoldObjects puts everything.
struct Arrangement {
    // The held tiles in their new holder order, as indexes into the held kinds given.
    std::vector<std::size_t> order;
    // Per held tile (by its index in the kinds given), its slot in the holder display.
    std::vector<int> heldSlots;
    // Per pending triple, the display slot of each of its tiles.
    std::vector<std::vector<int>> pendingSlots;
};

// The kinds in order of first appearance; tiles without a kind are skipped.
Kinds KindOrder(const Kinds& tiles);

// Below 0 when k1 sorts before k2 in order, 0 for one kind, above 0 after. A tile without a
// kind compares below everything both ways, so it never moves.
int CompareObjectIndex(const std::string& k1, const std::string& k2, const Kinds& order);

// A stable sort of the tiles by order: indexes into tiles.
std::vector<std::size_t> SortByKind(const Kinds& tiles, const Kinds& order);

// The holder keeps each kind together in order of first arrival. The pending triples keep
// their slots (from their start index, the first free run), the held tiles fill the other slots
// of workSlots in that order.
Arrangement OganizeHoldObjects(const Kinds& held, const std::vector<Pending>& pending,
                               int workSlots);

// The holder is at capacity and holds no triple.
bool CheckFull(const Kinds& held, int capacity);

// The held tiles of the kind, in holder order (indexes into held); none for a tile without one.
std::vector<std::size_t> Check(const Kinds& held, const std::string& kind);

}  // namespace HolderRules
