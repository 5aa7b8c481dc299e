/*
 * Decides the order and slots of the held tiles from their kinds alone, without touching tile
 * objects or keeping state. Kinds are strings, and results are positions in the caller's lists,
 * which the caller applies to its own tiles. KindOrder supplies the order by first appearance,
 * SortByKind groups by it, and OganizeHoldObjects uses both twice: once to place tiles, once to
 * settle the final order.
 */
#include "game/level/play/runner/HolderRules.h"

#include <algorithm>
#include <numeric>

namespace HolderRules {

Kinds KindOrder(const Kinds& tiles) {
    Kinds order;
    for (const auto& kind : tiles)
        if (!kind.empty() && std::find(order.begin(), order.end(), kind) == order.end())
            order.push_back(kind);
    return order;
}

// Two different kinds that are both missing from order give -1 in either direction, and so do
// empty kinds. That is why SortByKind asks both ways round.
int CompareObjectIndex(const std::string& k1, const std::string& k2, const Kinds& order) {
    if (k1.empty() || k2.empty()) return -1;
    if (k1 == k2) return 0;
    const auto i1 = std::find(order.begin(), order.end(), k1);
    const auto i2 = std::find(order.begin(), order.end(), k2);
    return i1 <= i2 ? -1 : 1;
}

std::vector<std::size_t> SortByKind(const Kinds& tiles, const Kinds& order) {
    std::vector<std::size_t> index(tiles.size());
    std::iota(index.begin(), index.end(), std::size_t{0});
    // Before only when each side agrees, which leaves kinds missing from order where they are.
    std::stable_sort(index.begin(), index.end(), [&](std::size_t x, std::size_t y) {
        return CompareObjectIndex(tiles[x], tiles[y], order) < 0 &&
               CompareObjectIndex(tiles[y], tiles[x], order) > 0;
    });
    return index;
}

// Pending groups reserve slots first, then held tiles fill the gaps in sorted order. With a, b, a
// held and one c pending at index 1, the display is a, c, a, b: heldSlots is 0, 3, 2, the pending
// slot is 1, and order is 0, 2, 1.
Arrangement OganizeHoldObjects(const Kinds& held, const std::vector<Pending>& pending,
                               int workSlots) {
    Arrangement out;
    out.heldSlots.assign(held.size(), -1);
    out.pendingSlots.resize(pending.size());
    const auto slots = static_cast<std::size_t>(std::max(workSlots, 0));
    // Per work slot: whether it is taken, and by which held tile or which pending group's tile.
    std::vector<bool> taken(slots, false);
    std::vector<int> pendingAt(slots, -1), pendingTile(slots, -1), heldAt(slots, -1);

    for (std::size_t g = 0; g < pending.size(); ++g) {
        const int size = static_cast<int>(pending[g].kinds.size());
        out.pendingSlots[g].assign(pending[g].kinds.size(), -1);
        // A group needs neighbouring free slots at or after its index; if none fit, its slots stay
        // -1.
        for (int i = std::max(pending[g].index, 0); i <= static_cast<int>(slots) - size; ++i) {
            bool free = true;
            for (int k = 0; k < size && free; ++k) free = !taken[static_cast<std::size_t>(i + k)];
            if (!free) continue;
            for (int k = 0; k < size; ++k) {
                const auto s = static_cast<std::size_t>(i + k);
                taken[s] = true;
                pendingAt[s] = static_cast<int>(g);
                pendingTile[s] = k;
            }
            break;
        }
    }

    const std::vector<std::size_t> sorted = SortByKind(held, KindOrder(held));
    std::size_t next = 0;
    for (std::size_t s = 0; s < slots && next < sorted.size(); ++s)
        if (!taken[s]) {
            heldAt[s] = static_cast<int>(sorted[next++]);
            taken[s] = true;
        }

    // The display is the taken slots closed up; its kinds give the holder its final order.
    Kinds display;
    int slot = 0;
    for (std::size_t s = 0; s < slots; ++s) {
        if (!taken[s]) continue;
        if (heldAt[s] >= 0) {
            out.heldSlots[static_cast<std::size_t>(heldAt[s])] = slot;
            display.push_back(held[static_cast<std::size_t>(heldAt[s])]);
        } else {
            const auto g = static_cast<std::size_t>(pendingAt[s]);
            const auto k = static_cast<std::size_t>(pendingTile[s]);
            out.pendingSlots[g][k] = slot;
            display.push_back(pending[g].kinds[k]);
        }
        ++slot;
    }

    Kinds afterFirst;
    for (std::size_t i : sorted) afterFirst.push_back(held[i]);
    for (std::size_t i : SortByKind(afterFirst, KindOrder(display))) out.order.push_back(sorted[i]);
    return out;
}

// A holder at capacity is not full while some kind has exactly three tiles, since that triple is
// about to free its places.
bool CheckFull(const Kinds& held, int capacity) {
    if (static_cast<int>(held.size()) != capacity) return false;
    for (const auto& k : held)
        if (!k.empty() && std::count(held.begin(), held.end(), k) == 3) return false;
    return true;
}

std::vector<std::size_t> Check(const Kinds& held, const std::string& kind) {
    std::vector<std::size_t> same;
    if (kind.empty()) return same;
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i] == kind) same.push_back(i);
    return same;
}

}  // namespace HolderRules
