#include "LevelPlayer.h"

#include <algorithm>
#include <map>

namespace {

// Kinds counted with each covered tile a kind of its own (it matches nothing the player knows).
struct Holder {
    std::map<std::string, int> count;
    int covered = 0;
    void Add(const std::string& kind) {
        if (kind.empty())
            ++covered;
        else
            ++count[kind];
    }
    int Slots() const {
        int n = covered;
        for (const auto& [kind, c] : count) n += c % 3;
        return n;
    }
};

}  // namespace

int LevelPlayer::SlotsAfter(const Candidate& c, const std::vector<std::string>& held) {
    Holder h;
    for (const auto& k : held) h.Add(k);
    h.Add(c.kind);
    if (c.linked) h.Add(c.partnerKind);
    return h.Slots();
}

namespace {

// The search works on kinds by number: the holder's count of each, and the moves in reach (a
// move is a kind, or a linked pair of kinds, with how many such tiles are in reach).
constexpr int kCovered = -1;
struct Move {
    int kind = kCovered, partner = kCovered;
    bool linked = false;
    int count = 0;
    int first = 0;  // the first candidate of this kind
};

struct Search {
    std::vector<int> held;  // by kind, modulo 3
    int covered = 0;
    int triples = 0;
    int capacity = 7;
    std::vector<Move> moves;

    int Slots() const {
        int n = covered;
        for (int h : held) n += h;
        return n;
    }
    void Add(int kind) {
        if (kind == kCovered) {
            ++covered;
            return;
        }
        if (++held[static_cast<size_t>(kind)] == 3) {
            held[static_cast<size_t>(kind)] = 0;
            ++triples;
        }
    }
    // A step's worth: a triple made counts most; then the slots in use, dearer as the holder
    // fills (a full one loses), then pairs (two of a kind are nearer a triple than two kinds),
    // most of all those whose third tile is in reach.
    long Value(int made) const {
        long pairs = 0, ready = 0;
        for (int h : held) pairs += h == 2;
        for (const Move& m : moves)
            if (!m.linked && m.kind != kCovered && m.count > 0 &&
                held[static_cast<size_t>(m.kind)] == 2)
                ++ready;
        const long slots = Slots();
        const long crowd = std::max(0L, slots - (capacity - 3));
        return made * 1000L - slots * 10L - crowd * crowd * 40L + pairs * 5 + ready * 4;
    }
    // One tap of the move: its step's worth, or a loss when the holder fills.
    long Take(Move& m) {
        const int before = triples;
        Add(m.kind);
        if (m.linked) Add(m.partner);
        --m.count;
        return Slots() >= capacity ? kLost : Value(triples - before);
    }
    // The best sum of step worths over the next `depth` taps of the tiles in reach (what a tap
    // uncovers is not known); 0 when nothing is in reach, kLost times the taps left when every
    // way fills the holder.
    long Best(int depth) {
        if (depth == 0) return 0;
        long best = 0;
        bool any = false;
        for (Move& m : moves) {
            if (m.count == 0) continue;
            const std::vector<int> keep = held;
            const int keepCovered = covered, keepTriples = triples;
            const long step = Take(m);
            // A loss sooner is worse than one later: the taps before it uncover tiles, and
            // what they uncover may save the holder.
            const long v = step == kLost ? kLost * depth : step + Best(depth - 1);
            ++m.count;
            held = keep;
            covered = keepCovered;
            triples = keepTriples;
            best = any ? std::max(best, v) : v;
            any = true;
        }
        return best;
    }
    static constexpr long kLost = -1000000L;
};

}  // namespace

int LevelPlayer::Choose(const std::vector<Candidate>& reach, const std::vector<std::string>& held,
                        int capacity) {
    if (reach.empty()) return -1;
    if (style_ == Style::Random)
        return static_cast<int>(
            std::uniform_int_distribution<size_t>(0, reach.size() - 1)(random_));

    std::map<std::string, int> number;
    auto kindOf = [&](const std::string& k) {
        if (k.empty()) return kCovered;
        return number.emplace(k, static_cast<int>(number.size())).first->second;
    };
    Search s;
    s.capacity = capacity;
    std::vector<int> heldKinds;
    for (const auto& k : held) heldKinds.push_back(kindOf(k));
    for (size_t i = 0; i < reach.size(); ++i) {
        const Candidate& c = reach[i];
        Move m{kindOf(c.kind), c.linked ? kindOf(c.partnerKind) : kCovered, c.linked, 1,
               static_cast<int>(i)};
        // Covered tiles and linked pairs are each a move of their own; plain tiles of a kind
        // are one move with a count.
        bool merged = false;
        if (!m.linked && m.kind != kCovered)
            for (Move& o : s.moves)
                if (!o.linked && o.kind == m.kind) {
                    ++o.count;
                    merged = true;
                    break;
                }
        if (!merged) s.moves.push_back(m);
    }
    s.held.assign(number.size(), 0);
    for (int k : heldKinds) s.Add(k);
    s.triples = 0;

    // When no kind can make a triple from the holder and the plain tiles in reach, the thirds
    // are covered or buried: a covered tile is turned over while the holder has room to finish
    // whatever it turns out to be.
    std::vector<int> have = s.held;
    int covered = -1;
    for (const Move& m : s.moves) {
        if (m.linked) continue;
        if (m.kind == kCovered)
            covered = covered < 0 ? m.first : covered;
        else
            have[static_cast<size_t>(m.kind)] += m.count;
    }
    const bool tripleInSight = std::any_of(have.begin(), have.end(), [](int n) { return n >= 3; });
    if (!tripleInSight && covered >= 0 && s.Slots() + 3 <= capacity) return covered;

    // Looks three taps ahead over the tiles in reach now (what a tap uncovers is not known).
    int best = -1;
    long bestValue = 0;
    for (Move& m : s.moves) {
        const std::vector<int> keep = s.held;
        const int keepCovered = s.covered;
        const long step = s.Take(m);
        long v = step == Search::kLost ? Search::kLost * 3 : step + s.Best(2);
        // Among equals, the kind with more tiles in reach.
        v = v * 16 + std::min(m.count, 15);
        ++m.count;
        s.held = keep;
        s.covered = keepCovered;
        s.triples = 0;
        if (best < 0 || v > bestValue) {
            best = m.first;
            bestValue = v;
        }
    }
    return best;
}
