#pragma once
// The profanity filter the team chat runs over every message: a settings asset
// ("SocialServices"/"ProfanityFilter") with a replacement character and a word list. Each entry
// is matched as literal text (never as an expression, so no entry can make the match slow), only
// as a whole word, in any ASCII letter case. Before matching, fullwidth forms count as their
// ASCII letters and zero-width characters are not there, so neither hides a word. Input past
// kMaxInputBytes is cut off (at a character boundary) before filtering.
#include <cstddef>
#include <string>
#include <vector>

#include "game/core/so/DataAsset.h"

class ProfanityFilter : public SoSystem::DataAsset {
public:
    static constexpr size_t kMaxInputBytes = 16 * 1024;

    char ReplaceValue = '*';
    std::vector<std::string> ProfanityWords;

    // The shipped filter, or none (the next use looks again).
    static ProfanityFilter* I();

    // "\b(" + the entries joined by "|" + ")\b" (for the log; matching does not use it); "*" for
    // an empty list.
    std::string Pattern() const;
    // Every match, left to right, not overlapping, duplicates included: the input's own text of
    // each (fullwidth letters and zero-width characters as they stand).
    std::vector<std::string> GetWords(const std::string& inputString) const;
    bool Contains(const std::string& inputString) const { return !GetWords(inputString).empty(); }
    // Every occurrence of each found text (exact case, also inside longer words) has each of its
    // characters replaced by ReplaceValue, in one pass over the input.
    std::string ReplaceAll(const std::string& inputString) const;
    void InitWithDefaultValues() {}

    void ReadFields(const engine::JsonNode& fields) override;
};
