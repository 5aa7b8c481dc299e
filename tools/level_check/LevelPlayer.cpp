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

int LevelPlayer::Choose(const std::vector<Candidate>& reach, const std::vector<std::string>& held,
                        int capacity) {
    if (reach.empty()) return -1;
    if (style_ == Style::Random)
        return static_cast<int>(std::uniform_int_distribution<size_t>(0, reach.size() - 1)(random_));

    std::map<std::string, int> heldOf, reachOf;
    for (const auto& k : held) ++heldOf[k];
    for (const auto& c : reach)
        if (!c.kind.empty()) ++reachOf[c.kind];
    Holder before;
    for (const auto& k : held) before.Add(k);
    const int slotsBefore = before.Slots();

    int best = -1;
    long bestScore = 0;
    for (size_t i = 0; i < reach.size(); ++i) {
        const Candidate& c = reach[i];
        const int post = SlotsAfter(c, held);
        const bool safe = post < capacity;
        const bool known = !c.kind.empty();
        const int inHolder = known ? heldOf[c.kind] % 3 : 0;
        // A triple made: the slots in use go down (or stay, for a linked pair).
        const bool completes = known && post < slotsBefore + 1 + (c.linked ? 1 : 0);
        // Tiles of its kind still wanted after this one, and how many of them are in reach.
        const int need = (3 - (inHolder + 1) % 3) % 3;
        const int inReach = known ? reachOf[c.kind] - 1 : 0;
        const bool roomy = post + need <= capacity && (need <= inReach || post + need < capacity);
        int tier;
        if (!safe)
            tier = 0;
        else if (completes)
            tier = 4;
        else if (roomy && inHolder > 0)
            tier = 3;
        else if (roomy)
            tier = 2;
        else
            tier = 1;
        const long score = tier * 100000L + (known ? 1000L : 0) +
                           static_cast<long>(std::min(inReach, 2)) * 100 - post * 10;
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}
