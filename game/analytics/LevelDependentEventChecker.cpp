#include "game/analytics/LevelDependentEventChecker.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"

namespace {

struct Rule {
    std::string eventName;
    bool format = false;  // eventName is a pattern
    std::shared_ptr<std::regex> pattern;
    std::set<int> levels;
};

// The expression comes from remote configuration, and the standard engine backtracks: a
// repeated group that itself repeats or branches ("(a+)+", "(a|a)*") can take exponential time
// on a name it fails to match. Such groups, and overlong expressions, are refused.
constexpr size_t kMaxPatternLength = 256;
// Even without nested repeats, n repetitions in a row ("a?a?a?...", "a*a*a*") cost up to
// length^n on a failing name; a few are all a level event needs.
constexpr int kMaxRepetitions = 4;
// Names longer than this are never matched against an expression (the engine also recurses
// per character).
constexpr size_t kMaxMatchedNameLength = 256;

bool RepeatsAfter(const std::string& p, size_t i) {
    return i < p.size() && (p[i] == '*' || p[i] == '+' || p[i] == '{');
}

// Why the expression may backtrack without limit; empty when it may not.
std::string BacktrackRisk(const std::string& p) {
    if (p.size() > kMaxPatternLength)
        return "is longer than " + std::to_string(kMaxPatternLength) + " characters";
    // Per open group: whether it holds a quantifier or an alternation, at any depth.
    std::vector<bool> groups;
    int repetitions = 0;
    auto markVaries = [&] {
        if (!groups.empty()) groups.back() = true;
    };
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '\\') {
            ++i;
        } else if (c == '[') {
            // A class is one character whatever it holds. It is taken to end at the first
            // unescaped "]", never later than the engine ends it, so nothing outside is missed.
            size_t j = i + 1;
            while (j < p.size() && p[j] != ']') j += p[j] == '\\' ? 2 : 1;
            i = j;
        } else if (c == '(') {
            groups.push_back(false);
            if (i + 1 < p.size() && p[i + 1] == '?') i += 2;  // (?: (?= (?!
        } else if (c == ')') {
            if (groups.empty()) continue;  // the compiler reports it
            const bool varies = groups.back();
            groups.pop_back();
            if (varies && RepeatsAfter(p, i + 1))
                return "repeats a group that itself repeats or branches";
            if (varies) markVaries();
        } else if (c == '*' || c == '+' || c == '?' || c == '{' || c == '|') {
            markVaries();
            if (c == '|') continue;
            if (c == '{') {
                while (i < p.size() && p[i] != '}') ++i;
            }
            if (++repetitions > kMaxRepetitions)
                return "repeats more than " + std::to_string(kMaxRepetitions) + " times";
            // "a?*", "a+{2}": a repetition of a repetition (a lazy "?" after one is fine).
            if (RepeatsAfter(p, i + 1)) return "repeats a repetition";
            if (i + 1 < p.size() && p[i + 1] == '?') ++i;
        }
    }
    return {};
}

std::vector<Rule> Parse(const std::string& text, std::string& error) {
    std::vector<Rule> rules;
    auto root = engine::ParseUntrusted(text);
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
            if (std::string risk = BacktrackRisk(r.eventName); !risk.empty()) {
                error = "the expression " + r.eventName + " " + risk;
                return {};
            }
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

std::vector<Rule> DefaultRules() {
    std::string error;
    return Parse(LevelDependentEventChecker::kDefaultConfig, error);
}

std::vector<Rule>& Rules() {
    // Every engine starts from the built-in rules.
    struct Current {
        std::vector<Rule> rules = DefaultRules();
    };
    return engine::PerEngine<Current>().rules;
}

}  // namespace

bool LevelDependentEventChecker::ApplyLevelDependentEventConfig(const std::string& text) {
    std::string error;
    auto rules = Parse(text, error);
    if (!error.empty()) {
        engine::Log::Warning("LevelDependentEventChecker - config refused (", error, "); keeping ",
                             Rules().size(), " rules");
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
            if (eventName.size() > kMaxMatchedNameLength) {
                engine::Log::Info("LevelDependentEventChecker - ", eventName.size(),
                                  "-character event name not matched against ", r.eventName);
                continue;
            }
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
