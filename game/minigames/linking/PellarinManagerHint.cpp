// The board controller's idle hint (the longest path on the board pulses), the test for a board
// with no path of three left, and the reshuffle that gives every dot a new colour.
#include <algorithm>
#include <deque>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/linking/BallPackScriptable.h"
#include "game/minigames/linking/CollectibleObject.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/PellarinManager.h"

using PellarinMatch3Kit::TileType;

// Treats dots of one colour on touching cells as a graph and searches it. hint() builds a graph
// for each group with FindGraphFromBall, lets FindLongestPath search it through Dfs and the memo
// table, and keeps the best path in m_listHint for stopHint to switch off. The graphs of one
// hint() call share a single step budget. CheckNoAvailableMove needs only group sizes and skips
// the path search. The shuffle runs in order: shuffleMap1 shrinks the dots, shuffleMap2 replaces
// them, and Set3DotsMatchable can then recolour a line.
DefaultBall* PellarinManager::DotOnCell(int x, int y) const {
    for (const auto& d : m_ListBall)
        if (d && d->x == x && d->y == y) return d.get();
    return nullptr;
}

// Lists the up to eight touching cells inside the board; corner (0, 0) of a larger board gives (0,
// 1), (1, 1) and (1, 0). The fixed order matters: Dfs keeps the first of equally long paths, so it
// decides which one is shown.
std::vector<std::pair<int, int>> PellarinManager::NeighbourCells(int x, int y) const {
    static constexpr int kOrder[8][2] = {{-1, 1}, {0, 1},   {1, 1},  {-1, 0},
                                         {1, 0},  {-1, -1}, {0, -1}, {1, -1}};
    std::vector<std::pair<int, int>> out;
    for (const auto& o : kOrder) {
        const int nx = x + o[0], ny = y + o[1];
        if (nx >= 0 && nx < boardWidth && ny >= 0 && ny < boardHeight) out.emplace_back(nx, ny);
    }
    return out;
}

uint64_t PellarinManager::CellBit(const DefaultBall& dot) const {
    // Numbers cells row by row from the highest y. On a board 6 wide and 7 high, (2, 5) gives 2 +
    // 6 * (7 - 1 - 5) = 8, so bit 8. Bits are unique only while the board has at most 64 cells.
    const int uid = dot.x + boardWidth * (boardHeight - 1 - dot.y);
    return uint64_t{1} << (static_cast<unsigned>(uid) % 64u);
}

// Walks outward from start over same-coloured neighbours. A dot becomes a key when its first such
// neighbour is found, so a lone dot yields an empty graph.
PellarinManager::HintGraph PellarinManager::FindGraphFromBall(DefaultBall* start) const {
    HintGraph graph;
    auto keyOf = [&graph](DefaultBall* d) -> int {
        // Dots are compared with their own operator==, not by address, as in isDone and hint().
        for (size_t i = 0; i < graph.keys.size(); ++i)
            if (*graph.keys[i] == *d) return static_cast<int>(i);
        return -1;
    };
    // Neighbour lists hold dots until every key is known, then turn into key indices.
    std::vector<std::vector<DefaultBall*>> lists;
    std::deque<DefaultBall*> queue{start};
    std::vector<DefaultBall*> done;
    auto isDone = [&done](DefaultBall* d) {
        return std::any_of(done.begin(), done.end(), [d](DefaultBall* o) { return *o == *d; });
    };
    while (!queue.empty()) {
        DefaultBall* c = queue.front();
        queue.pop_front();
        // A dot is queued once for each neighbour that reaches it, so repeats are dropped here;
        // without this two neighbours would queue each other for ever.
        if (isDone(c)) continue;
        for (const auto& [nx, ny] : NeighbourCells(c->x, c->y)) {
            DefaultBall* n = DotOnCell(nx, ny);
            if (!n || n->id != c->id) continue;
            queue.push_back(n);
            int k = keyOf(c);
            if (k < 0) {
                graph.keys.push_back(c);
                lists.emplace_back();
                k = static_cast<int>(graph.keys.size()) - 1;
            }
            // lists and keys grow together, so index k means the same dot in both.
            lists[static_cast<size_t>(k)].push_back(n);
        }
        done.push_back(c);
    }
    // Every neighbour of a key has the key's colour and a neighbour itself, so it is a key.
    graph.neighbours.resize(graph.keys.size());
    for (size_t k = 0; k < lists.size(); ++k)
        for (DefaultBall* n : lists[k])
            if (int i = keyOf(n); i >= 0) graph.neighbours[k].push_back(i);
    return graph;
}

// Hash table with linear probing. An entry from another generation counts as free, so a lookup
// that meets one knows the state is not stored. Nothing is removed within a generation, which
// keeps the probe chains whole.
PellarinManager::MemoEntry* PellarinManager::MemoSlot(int node, uint64_t visited, bool forInsert) {
    // Every step stores at most one entry, so the table never fills beyond the budget.
    constexpr size_t kSize = size_t{1} << 18;
    static_assert(kSize > static_cast<size_t>(kHintSearchBudget));
    // Allocated on first use and then kept. The size is a power of two, so the masks below can
    // stand in for a modulo.
    if (memo.size() != kSize) memo.assign(kSize, MemoEntry{});
    uint64_t h = visited * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(node) + 0x632BE5AB);
    h ^= h >> 29;
    for (size_t i = h & (kSize - 1);; i = (i + 1) & (kSize - 1)) {
        MemoEntry& e = memo[i];
        if (e.generation != memoGeneration_) return forInsert ? &e : nullptr;
        if (e.node == static_cast<uint16_t>(node) && e.visited == visited) return &e;
    }
}

// Returns how many further steps can follow node, not how many dots: in a chain A-B-C it gives 2
// from A and 0 from C with the others visited. The answer depends only on node and visited, which
// is why the pair can serve as the memo key.
int PellarinManager::Dfs(const HintGraph& graph, int node, uint64_t visited) {
    // A step is one visit of a (dot, visited) state, answered from the memo or searched.
    if (hintSearchSteps >= kHintSearchBudget) {
        hintBudgetSpent_ = true;
        return 0;
    }
    ++hintSearchSteps;
    if (const MemoEntry* e = MemoSlot(node, visited, false)) return e->steps;
    int best = 0, next = -1;
    for (int q : graph.neighbours[static_cast<size_t>(node)]) {
        const uint64_t m = CellBit(*graph.keys[static_cast<size_t>(q)]);
        if (visited & m) continue;
        const int c = Dfs(graph, q, visited | m) + 1;
        if (c > best) best = c, next = q;
        // Leaves the loop only after the last result has been compared, so a cut search still
        // counts what that branch found.
        if (hintBudgetSpent_) break;
    }
    // A search cut short keeps what it found: nothing searches after the cut, and the path is
    // read back through these entries.
    MemoEntry* e = MemoSlot(node, visited, true);
    *e = {visited, memoGeneration_, static_cast<uint16_t>(node), static_cast<uint16_t>(best),
          static_cast<int16_t>(next)};
    return best;
}

// Returns the length in steps with the path as key indices, so a complete path has one dot more
// than the length: three dots give 2. An empty graph gives 0 and an empty path.
std::pair<int, std::vector<int>> PellarinManager::FindLongestPath(const HintGraph& graph) {
    // A new generation empties the memo; when the count wraps, old entries could match again.
    if (++memoGeneration_ == 0) {
        memo.assign(memo.size(), MemoEntry{});
        memoGeneration_ = 1;
    }
    int best = 0, start = -1;
    // The longest path may begin at any dot, so each key is tried as a start until the budget runs
    // out.
    for (size_t p = 0; p < graph.keys.size() && !hintBudgetSpent_; ++p) {
        const int len = Dfs(graph, static_cast<int>(p), CellBit(*graph.keys[p]));
        if (len > best) best = len, start = static_cast<int>(p);
    }
    std::vector<int> path;
    if (start < 0) return {best, path};
    path.push_back(start);
    uint64_t visited = CellBit(*graph.keys[static_cast<size_t>(start)]);
    // Follows the stored next links. visited has to be rebuilt exactly as Dfs built it, because it
    // is part of the key; a missing entry or a next of -1 ends the path.
    for (int node = start; path.size() <= graph.keys.size();) {
        const MemoEntry* e = MemoSlot(node, visited, false);
        if (!e || e->next < 0) break;
        node = e->next;
        visited |= CellBit(*graph.keys[static_cast<size_t>(node)]);
        path.push_back(node);
    }
    return {best, path};
}

void PellarinManager::hint() {
    m_listHint.clear();
    hintSearchSteps = 0;
    hintBudgetSpent_ = false;
    std::vector<DefaultBall*> seen;
    int best = 0;
    std::vector<DefaultBall*> bestPath;
    for (const auto& ref : m_ListBall) {
        DefaultBall* d = ref.get();
        if (!d || !d->isTurnOnHint) continue;
        // Dots of a graph already searched are skipped, so a group is handled once rather than
        // once per dot.
        if (std::any_of(seen.begin(), seen.end(), [d](DefaultBall* o) { return *o == *d; }))
            continue;
        const HintGraph graph = FindGraphFromBall(d);
        seen.insert(seen.end(), graph.keys.begin(), graph.keys.end());
        if (graph.keys.size() < 3) continue;
        auto [len, path] = FindLongestPath(graph);
        // The length counts steps, so above 1 means at least three dots. On a tie the group found
        // first stays.
        if (len > 1 && len > best) {
            best = len;
            bestPath.clear();
            for (int i : path) bestPath.push_back(graph.keys[static_cast<size_t>(i)]);
        }
        // The budget is not refilled between groups; the best path found so far is still shown.
        if (hintBudgetSpent_) break;
    }
    if (hintBudgetSpent_)
        engine::Log::Info("PellarinManager - the hint search stopped after ", hintSearchSteps,
                          " steps");
    if (bestPath.empty() || best <= 0) return;
    std::ostringstream line;
    for (size_t i = 0; i < bestPath.size(); ++i) {
        if (i) line << " -> ";
        line << "(" << bestPath[i]->x << ", " << bestPath[i]->y << ")";
        m_listHint.emplace_back(bestPath[i]);
        bestPath[i]->turnOnHint();
    }
    engine::Log::Info("The longest path is: ", line.str());
}

void PellarinManager::stopHint() {
    for (auto& dot : m_listHint)
        if (dot) dot->turnOffHint();
    m_listHint.clear();
}

// Flood fill that returns the whole same-coloured group, start included, so the result has at
// least one entry.
std::vector<DefaultBall*> PellarinManager::FindAllAdjacentBall(DefaultBall* start) const {
    std::vector<DefaultBall*> group{start};
    std::deque<DefaultBall*> queue{start};
    while (!queue.empty()) {
        DefaultBall* c = queue.front();
        queue.pop_front();
        for (const auto& [nx, ny] : NeighbourCells(c->x, c->y)) {
            DefaultBall* n = DotOnCell(nx, ny);
            if (!n || n->id != c->id) continue;
            if (std::find(group.begin(), group.end(), n) != group.end()) continue;
            group.push_back(n);
            queue.push_back(n);
        }
    }
    return group;
}

// Group size is enough: among three or more connected dots, some dot touches two others, and that
// is a path of three. A board with no connected dots returns true.
bool PellarinManager::CheckNoAvailableMove() const {
    std::vector<DefaultBall*> seen;
    for (const auto& ref : m_ListBall) {
        DefaultBall* d = ref.get();
        if (!d || !d->isConnected) continue;
        if (std::find(seen.begin(), seen.end(), d) != seen.end()) continue;
        const std::vector<DefaultBall*> group = FindAllAdjacentBall(d);
        if (group.size() > 2) return false;
        // Marks the whole group, so its other dots do not start the same fill again.
        seen.insert(seen.end(), group.begin(), group.end());
    }
    return true;
}

void PellarinManager::shuffleMap1() {
    for (const auto& d : m_ListBall)
        if (d) engine::Tweens::ScaleTo(d->transform(), 0.f, 0.5f);
}

void PellarinManager::shuffleMap2(const LevelDesign&, std::function<void()> action) {
    // Taken by reference, so a new dot lands in the same list position as the one it replaces.
    for (auto& slot : m_ListBall) {
        DefaultBall* old = slot.get();
        if (!old) continue;
        DefaultBall* fresh = nullptr;
        // Collectibles are replaced by a new collectible; the other dots get a random one.
        if (old->tileType == TileType::Collectible) {
            if (MechanicFactory* f = mechanicFactory.get())
                fresh = f->CreateCollectibleObj(PellarinMatch3Kit::CollectibleType::Donut,
                                                m_ParentBall.get());
        } else {
            fresh = randomBall();
        }
        if (!fresh) continue;
        // Ends tweens still running on the old dot, such as the shrink, before it returns to the
        // pool.
        engine::Tweens::Kill(&old->transform());
        fresh->transform().SetLocalPosition(old->transform().localPosition());
        fresh->SetPosition(old->x, old->y);
        fresh->transform().SetLocalScale({0, 0, 0});
        engine::Tweens::ScaleTo(fresh->transform(), fresh->scaleFactor, 0.2f);
        old->turnOffHint();
        // The attached object goes back separately and the link is cleared, so the pooled dot does
        // not keep pointing at it.
        if (old->collectObject) {
            GPoolManager::instance()->Despawn(old->collectObject.get());
            old->collectObject = nullptr;
        }
        GPoolManager::instance()->Despawn(&old->gameObject());
        slot = fresh;
    }
    stopHint();
    CountDownToHint = kStartHintSeconds;
    // Runs last, when the list holds the new dots; Set3DotsMatchable reads the board through that
    // list.
    if (action) action();
}

// Finds the first dot with at least two usable dots in a straight line beside it and gives that
// whole line its colour. From (0, 5) going right on a usable row 6 wide, the five dots at x 1 to 5
// change.
void PellarinManager::Set3DotsMatchable() {
    const int W = boardWidth, H = boardHeight;
    const int n = static_cast<int>(m_ListBall.size());
    auto usable = [this](int x, int y) -> DefaultBall* {
        DefaultBall* d = DotOnCell(x, y);
        return d && d->isConnected ? d : nullptr;
    };
    // With fewer than three dots the bound is zero or less, so nothing is tried.
    for (int i = 0; i < n - 2; ++i) {
        DefaultBall* c = m_ListBall[static_cast<size_t>(i)].get();
        if (!c || !c->isConnected) continue;
        const int x = c->x, y = c->y;
        const int diagonal = std::min(W, H);
        // right, down-right, down, down-left: a step and how far it may go.
        const struct {
            int dx, dy, limit;
        } directions[] = {{1, 0, W}, {1, -1, diagonal}, {0, -1, H}, {-1, -1, diagonal}};
        // Four directions suffice to describe a line, since the opposite ones would trace it from
        // its other end.
        for (const auto& dir : directions) {
            std::vector<DefaultBall*> run;
            for (int k = 1; k < dir.limit; ++k) {
                const int cx = x + dir.dx * k, cy = y + dir.dy * k;
                // No test against H is needed, because dy is never positive and cy cannot rise
                // above y.
                if (cx < 0 || cx >= W || cy < 0) break;
                DefaultBall* d = usable(cx, cy);
                if (!d) break;
                run.push_back(d);
            }
            // Too short for three in a row, so the next direction is tried, then the next dot.
            if (run.size() < 2) continue;
            BallPackScriptable& pack = ballPack();
            for (DefaultBall* d : run) d->Init(c->id, pack.getSprite(c->id), pack.getColor(c->id));
            engine::Log::Info("PellarinManager - ", run.size(), " dots take the colour ", c->id,
                              " of ", c->ToString());
            return;
        }
    }
}
