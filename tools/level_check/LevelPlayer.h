#pragma once
// The checker's players: what to tap next among the tiles a tap reaches, seeing only what a
// player sees (a covered tile's kind is unknown until it lands in the holder).
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class LevelPlayer {
public:
    enum class Style {
        // Finishes kinds already in the holder first, starts a kind only with room to finish
        // it, and never fills the holder while a safer tap exists.
        Reference,
        // Any tile in reach, at random: how much room a level leaves a beginner.
        Random,
    };

    // A tile in reach as the player sees it.
    struct Candidate {
        Candidate(std::string k = {}, std::string partner = {}, bool isLinked = false)
            : kind(std::move(k)), partnerKind(std::move(partner)), linked(isLinked) {}
        std::string kind;         // empty while covered
        std::string partnerKind;  // a linked tile brings its partner: its kind ("" covered)
        bool linked = false;
    };

    LevelPlayer(Style style, std::uint64_t seed) : style_(style), random_(seed) {}

    // The candidate to tap, or -1 when there is none. `held` lists the kinds in the holder and
    // on their way there; `capacity` is the holder's slots.
    int Choose(const std::vector<Candidate>& reach, const std::vector<std::string>& held,
               int capacity);

    // Slots taken once the candidate's tiles (and any triples they make) have left: the holder
    // fills when this reaches the capacity. Covered tiles count as a kind of their own.
    static int SlotsAfter(const Candidate& c, const std::vector<std::string>& held);

    static const char* Name(Style style) {
        return style == Style::Reference ? "reference" : "random";
    }

private:
    Style style_;
    std::mt19937_64 random_;
};
