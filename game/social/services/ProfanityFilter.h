#pragma once
// The profanity filter the team chat runs over every message: a settings asset
// ("SocialServices"/"ProfanityFilter") with a replacement character and a word list. Each entry
// is a regular-expression alternative (used unescaped) that matches only as a whole word, in any
// letter case.
#include <string>
#include <vector>

#include "game/core/so/DataAsset.h"

class ProfanityFilter : public SoSystem::DataAsset {
public:
    char ReplaceValue = '*';
    std::vector<std::string> ProfanityWords;

    // The shipped filter, or none (the next use looks again).
    static ProfanityFilter* I();

    // "\b(" + the entries joined by "|" + ")\b"; "*" for an empty list (never matched).
    std::string Pattern() const;
    // Every match, left to right, duplicates included.
    std::vector<std::string> GetWords(const std::string& inputString) const;
    bool Contains(const std::string& inputString) const { return !GetWords(inputString).empty(); }
    // Every occurrence of each found text (exact case, also inside longer words) becomes
    // ReplaceValue repeated over its length.
    std::string ReplaceAll(const std::string& inputString) const;
    void InitWithDefaultValues() {}

    void ReadFields(const engine::JsonNode& fields) override;
};
