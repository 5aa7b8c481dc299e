#include "game/analytics/LevelDependentEventChecker.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

struct Rule {
    std::string eventName;
    bool format = false;  // eventName is a pattern
    std::shared_ptr<std::regex> pattern;
    std::set<int> levels;
};

std::vector<Rule> Parse(const std::string& text, std::string& error) {
    std::vector<Rule> rules;
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return {};
    }
    if (!root.contains("events") || !root["events"].is_array()) {
        error = "no \"events\" list";
        return {};
    }
    for (const auto& item : root["events"]) {
        if (!item.is_object()) {
            error = "a rule is not an object";
            return {};
        }
        Rule r;
        auto name = item.value("eventName", nlohmann::json());
        if (!name.is_string() || name.get<std::string>().empty()) {
            error = "a rule has no \"eventName\"";
            return {};
        }
        r.eventName = name.get<std::string>();
        auto nameMode = item.value("eventNameMode", nlohmann::json("exact"));
        auto levelMode = item.value("levelMode", nlohmann::json("exact"));
        if (!nameMode.is_string() || (nameMode != "exact" && nameMode != "format")) {
            error = "unknown \"eventNameMode\" in the rule for " + r.eventName;
            return {};
        }
        if (!levelMode.is_string() || levelMode != "exact") {
            error = "unknown \"levelMode\" in the rule for " + r.eventName;
            return {};
        }
        r.format = nameMode == "format";
        if (r.format) {
            try {
                r.pattern = std::make_shared<std::regex>(r.eventName, std::regex::ECMAScript);
            } catch (const std::regex_error& e) {
                error = "the expression " + r.eventName + " does not compile: " + e.what();
                return {};
            }
        }
        auto levels = item.value("levels", nlohmann::json());
        if (!levels.is_array()) {
            error = "no \"levels\" list in the rule for " + r.eventName;
            return {};
        }
        for (const auto& l : levels) {
            if (!l.is_number_integer()) {
                error = "a level that is not a whole number in the rule for " + r.eventName;
                return {};
            }
            r.levels.insert(l.get<int>());
        }
        rules.push_back(std::move(r));
    }
    return rules;
}

std::vector<Rule>& Rules() {
    static std::vector<Rule> rules;
    static bool registered = [] {
        engine::Engine::RegisterReset([] {
            std::string error;
            Rules() = Parse(LevelDependentEventChecker::kDefaultConfig, error);
        });
        std::string error;
        rules = Parse(LevelDependentEventChecker::kDefaultConfig, error);
        return true;
    }();
    (void)registered;
    return rules;
}

}  // namespace

bool LevelDependentEventChecker::ApplyLevelDependentEventConfig(const std::string& text) {
    std::string error;
    auto rules = Parse(text, error);
    if (!error.empty()) {
        engine::Log::Warning("LevelDependentEventChecker - config refused (", error,
                             "); keeping ", Rules().size(), " rules");
        return false;
    }
    Rules() = std::move(rules);
    engine::Log::Info("LevelDependentEventChecker - ", Rules().size(), " rules applied");
    return true;
}

bool LevelDependentEventChecker::CanSend(const std::string& eventName,
                                         std::optional<int> currentLevel) {
    for (const auto& r : Rules()) {
        std::optional<int> level;
        if (r.format) {
            std::smatch m;
            if (!std::regex_match(eventName, m, *r.pattern)) continue;
            int parsed = 0;
            if (m.size() > 1 && engine::Text::ParseInt(m[1].str(), parsed))
                level = parsed;
            else
                level = currentLevel;
        } else {
            if (eventName != r.eventName) continue;
            level = currentLevel;
        }
        if (!level) return true;
        return r.levels.count(*level) > 0;
    }
    return true;
}

size_t LevelDependentEventChecker::RuleCount() { return Rules().size(); }
