#include "LevelPlayer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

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
// move is a kind, or a linked pair of kinds, with how many such tiles are in reach; covered
// tiles, which all look alike, are one move, and so are linked pairs of the same two kinds).
// The step's worth is kept up to date tap by tap: the look-ahead visits tens of thousands of
// states a tap on a big board, and counting the holder and the moves again at each one was
// most of the checker's time.
constexpr int kCovered = -1;
struct Move {
    int kind = kCovered, partner = kCovered;
    bool linked = false;
    int count = 0;
    int first = 0;  // the first candidate of this move
};

struct Search {
    std::vector<int> held;     // by kind, modulo 3
    std::vector<int> plain;    // by kind: its plain move, or -1
    std::vector<char> paired;  // by kind: a linked pair in reach brings it
    int covered = 0;
    int triples = 0;
    int capacity = 7;
    std::vector<Move> moves;
    // Kept with `held`, `covered` and the moves' counts: the slots in use, the kinds held twice,
    // and those of them whose third tile is in reach as a plain tile.
    int slots = 0, pairs = 0, ready = 0;

    int Slots() const { return slots; }
    int PlainInReach(int kind) const {
        const int m = plain[static_cast<size_t>(kind)];
        return m < 0 ? 0 : moves[static_cast<size_t>(m)].count;
    }
    void SetHeld(int kind, int value) {
        int& h = held[static_cast<size_t>(kind)];
        slots += value - h;
        const int pair = (value == 2) - (h == 2);
        pairs += pair;
        if (PlainInReach(kind) > 0) ready += pair;
        h = value;
    }
    void Add(int kind) {
        if (kind == kCovered) {
            ++covered;
            ++slots;
            return;
        }
        const int h = held[static_cast<size_t>(kind)] + 1;
        if (h == 3) ++triples;
        SetHeld(kind, h == 3 ? 0 : h);
    }
    // A tile of the move leaves the reach.
    void Spend(Move& m) {
        if (!m.linked && m.kind != kCovered && held[static_cast<size_t>(m.kind)] == 2 &&
            m.count == 1)
            --ready;
        --m.count;
    }
    // A step's worth: a triple made counts most; then the slots in use, dearer as the holder
    // fills (a full one loses), then pairs (two of a kind are nearer a triple than two kinds),
    // most of all those whose third tile is in reach.
    long Value(int made) const {
        const long crowd = std::max(0L, static_cast<long>(slots) - (capacity - 3));
        return made * 1000L - slots * 10L - crowd * crowd * 40L + pairs * 5L + ready * 4L;
    }
    // What a tap changes, to be put back after the look-ahead.
    struct Saved {
        int kind, heldKind, partner, heldPartner, covered, triples, slots, pairs, ready;
    };
    Saved Save(const Move& m) const {
        auto heldOf = [&](int k) { return k == kCovered ? 0 : held[static_cast<size_t>(k)]; };
        return {m.kind, heldOf(m.kind), m.partner, heldOf(m.partner), covered, triples,
                slots,  pairs,          ready};
    }
    void Restore(Move& m, const Saved& s) {
        ++m.count;
        if (m.linked && s.partner != kCovered) held[static_cast<size_t>(s.partner)] = s.heldPartner;
        if (s.kind != kCovered) held[static_cast<size_t>(s.kind)] = s.heldKind;
        covered = s.covered;
        triples = s.triples;
        slots = s.slots;
        pairs = s.pairs;
        ready = s.ready;
    }
    // One tap of the move: its step's worth, or a loss when the holder fills.
    long Take(Move& m) {
        const int before = triples;
        Add(m.kind);
        if (m.linked) Add(m.partner);
        Spend(m);
        return slots >= capacity ? kLost : Value(triples - before);
    }
    // The best sum of step worths over the next `depth` taps of the tiles in reach (what a tap
    // uncovers is not known); 0 when nothing is in reach, kLost times the taps left when every
    // way fills the holder.
    // Plain kinds that give the look-ahead the same best, so that one of them is enough: on the
    // last tap, a kind's worth reads only how many of it are held and whether it keeps a tile
    // in reach; before that, kinds alike in both counts are alike all the way down unless a
    // linked pair brings one of them. -1 for a move of its own.
    int Likeness(const Move& m, int depth) const {
        if (m.linked || m.kind == kCovered) return -1;
        const int h = held[static_cast<size_t>(m.kind)];
        if (depth == 1) return h * 2 + (m.count > 1);
        if (paired[static_cast<size_t>(m.kind)] || m.count > 15) return -1;
        return 6 + h * 16 + m.count;
    }
    long Best(int depth) {
        if (depth == 0) return 0;
        long best = 0;
        bool any = false;
        uint64_t tried = 0;  // by likeness
        for (Move& m : moves) {
            if (m.count == 0) continue;
            if (const int like = Likeness(m, depth); like >= 0) {
                if (tried >> like & 1) continue;
                tried |= uint64_t{1} << like;
            }
            const Saved saved = Save(m);
            const long step = Take(m);
            // A loss sooner is worse than one later: the taps before it uncover tiles, and
            // what they uncover may save the holder.
            const long v = step == kLost ? kLost * depth : step + Best(depth - 1);
            Restore(m, saved);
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
        // A pair is the same move whichever of its kinds comes first.
        if (m.linked && m.partner < m.kind) std::swap(m.kind, m.partner);
        bool merged = false;
        for (Move& o : s.moves)
            if (o.linked == m.linked && o.kind == m.kind && o.partner == m.partner) {
                ++o.count;
                merged = true;
                break;
            }
        if (!merged) s.moves.push_back(m);
    }
    s.held.assign(number.size(), 0);
    s.plain.assign(number.size(), -1);
    s.paired.assign(number.size(), 0);
    for (size_t i = 0; i < s.moves.size(); ++i) {
        const Move& m = s.moves[i];
        if (!m.linked && m.kind != kCovered)
            s.plain[static_cast<size_t>(m.kind)] = static_cast<int>(i);
        if (m.linked)
            for (int k : {m.kind, m.partner})
                if (k != kCovered) s.paired[static_cast<size_t>(k)] = 1;
    }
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
            covered = m.first;
        else
            have[static_cast<size_t>(m.kind)] += m.count;
    }
    const bool tripleInSight = std::any_of(have.begin(), have.end(), [](int n) { return n >= 3; });
    if (!tripleInSight && covered >= 0 && s.Slots() + 3 <= capacity) return covered;

    // Looks three taps ahead over the tiles in reach now (what a tap uncovers is not known).
    int best = -1;
    long bestValue = 0;
    for (Move& m : s.moves) {
        const Search::Saved saved = s.Save(m);
        const bool single = m.linked || m.kind == kCovered;
        const int inReach = single ? 1 : m.count;
        const long step = s.Take(m);
        long v = step == Search::kLost ? Search::kLost * 3 : step + s.Best(2);
        // Among equals, the kind with more tiles in reach (a covered tile or a linked pair is
        // a tile of its own).
        v = v * 16 + std::min(inReach, 15);
        s.Restore(m, saved);
        s.triples = 0;
        if (best < 0 || v > bestValue) {
            best = m.first;
            bestValue = v;
        }
    }
    return best;
}
