#include "game/social/services/ProfanityFilter.h"

#include <regex>

#include "engine/core/PerEngine.h"
#include "game/core/so/AssetFieldReader.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/SocialServicesSettings.h"

namespace {
struct Held {
    std::shared_ptr<ProfanityFilter> filter;
};
}  // namespace

ProfanityFilter* ProfanityFilter::I() {
    auto& held = engine::PerEngine<Held>().filter;
    if (!held)
        held = EditorAssets::LoadSetting<ProfanityFilter>("SocialServices", "ProfanityFilter");
    return held.get();
}

std::string ProfanityFilter::Pattern() const {
    if (ProfanityWords.empty()) return "*";
    std::string alternatives;
    for (const auto& word : ProfanityWords)
        alternatives += (alternatives.empty() ? "" : "|") + word;
    return "\\b(" + alternatives + ")\\b";
}

std::vector<std::string> ProfanityFilter::GetWords(const std::string& inputString) const {
    std::vector<std::string> found;
    if (ProfanityWords.empty()) return found;
    std::regex expression;
    try {
        expression = std::regex(Pattern(), std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error& e) {
        // A broken entry in the asset filters nothing rather than stopping the chat.
        Logger::LogError(std::string("ProfanityFilter: ") + e.what());
        return found;
    }
    for (auto it = std::sregex_iterator(inputString.begin(), inputString.end(), expression);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

std::string ProfanityFilter::ReplaceAll(const std::string& inputString) const {
    std::string out = inputString;
    for (const std::string& word : GetWords(inputString)) {
        if (word.empty()) continue;
        const std::string stars(word.size(), ReplaceValue);
        for (size_t at = out.find(word); at != std::string::npos;
             at = out.find(word, at + word.size()))
            out.replace(at, word.size(), stars);
    }
    return out;
}

void ProfanityFilter::ReadFields(const engine::JsonNode& fields) {
    std::string replace;
    if (SoSystem::AssetFieldReader::ReadMember(fields, "ReplaceValue", replace) && !replace.empty())
        ReplaceValue = replace[0];
    SoSystem::AssetFieldReader::ReadMember(fields, "ProfanityWords", ProfanityWords);
}
