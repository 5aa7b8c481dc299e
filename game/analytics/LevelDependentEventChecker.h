#pragma once
// The remote per-level analytics filter. Its configuration is a JSON object whose "events" list
// holds rules:
//   "eventName"      the event's name ("eventNameMode" "exact"), or a regular expression over
//                    the whole name whose first group is the level ("eventNameMode" "format")
//   "levelMode"      "exact": the event is sent only at the levels listed
//   "levels"         list of level numbers
// The first rule whose name matches decides; an event no rule names is always sent. A rule
// without a level in the name ("exact", or a pattern without a group) looks at the current
// level, and lets the event through while that is unknown.
// The filter starts with the built-in rule. A text that is not such an object, or holds a rule
// that is malformed or whose expression does not compile, is refused as a whole with a log
// line, and the rules in force stay. So is an expression that could backtrack without limit:
// longer than 256 characters, or repeating ("*", "+", "{}") a group that itself holds a
// quantifier or an alternation, with more than four repetitions, or repeating a repetition.
// Event names longer than 256 characters match no expression.
#include <optional>
#include <string>

class LevelDependentEventChecker {
public:
    // The built-in rule: "CompleteLevel_<n>" only at the milestone levels.
    static constexpr const char* kDefaultConfig =
        R"({"events":[{"eventName":"^CompleteLevel_([1-9]\\d*)$","levelMode":"exact",)"
        R"("eventNameMode":"format","levels":[1,5,15,20,30,40,45,50,60,80,85,100,120,150,200,)"
        R"(220,250,380,540,735,870,900,1000,1200,1500,2000]}]})";

    // Replaces the rules with the "events" list of the text; false (rules kept) when refused.
    static bool ApplyLevelDependentEventConfig(const std::string& text);
    // Whether the event may be sent; `currentLevel` is the level being played, when known.
    static bool CanSend(const std::string& eventName, std::optional<int> currentLevel);
    static size_t RuleCount();
};
