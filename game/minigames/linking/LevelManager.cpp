#include "game/minigames/linking/LevelManager.h"

#include <charconv>
#include <climits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/minigames/linking/LogicLoopManager.h"

namespace Pellarin {
namespace {

using Difficult = LevelDesign::Difficult;

// The minimum share of each colour goal when the single dots are shared out at random.
constexpr int kMinDotsPerType = 6;
// Colours a dot pack has: more fixed goals than this could never get distinct colours.
constexpr int kMaxSingleTypes = 5;

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(at, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Digits only, within int.
bool Unsigned(std::string_view field, int& out) {
    if (field.empty()) return false;
    for (char c : field)
        if (c < '0' || c > '9') return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (ec != std::errc() || end != field.data() + field.size()) return false;
    out = v;
    return true;
}

// The checks shared by both sources; an empty text when the design may be played.
std::string Check(const LevelDesign& d, const std::vector<int>& goal, bool countTypesZero) {
    if (goal.size() > 1)
        for (int g : goal)
            if (g == 0) return "true goal contains 0";
    if (d.moveCount < 1) return "moves < 0";
    if (static_cast<int>(goal.size()) > kMaxSingleTypes) return "number of single types > 5";
    if (goal.empty()) {
        const int s = d.totalTypeDots - (d.allBallNeed != 0 ? 1 : 0);
        if (d.totalDots < s) return "number of single types > count dots";
        if (s > kMaxSingleTypes) return "number of single types > 5";
        if (d.totalDots > 0 && s == 0) return "number of single types = 0";
        if (countTypesZero && d.totalTypeDots == 0) return "count type dots = 0";
        // Fewer would leave the random share of some colour an empty range.
        if (static_cast<long long>(d.totalDots) < static_cast<long long>(kMinDotsPerType) * s)
            return "count dots < 6 per type";
    }
    return "";
}

// Fixed goals replace the kinds and the single dots; false when their sum leaves int.
bool ApplyTrueGoal(LevelDesign& d, const std::vector<int>& goal) {
    if (goal.empty()) return true;
    long long sum = 0;
    for (int g : goal) sum += g;
    if (sum > INT_MAX) return false;
    d.totalTypeDots = static_cast<int>(goal.size()) + (d.allBallNeed != 0 ? 1 : 0);
    d.totalDots = static_cast<int>(sum);
    return true;
}

LevelDesign Fallback(const std::string& error) {
    engine::Log::Info("level data exception: ", error);
    engine::Log::Info("get level data: wrong format");
    return LevelManager::GetDefaultLevelDesign();
}

}  // namespace

std::optional<LevelDesign> LevelManager::TryParse(std::string_view raw, std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<LevelDesign> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (raw.size() > kMaxTextLength) return refuse("level text too long");
    std::string text;
    for (char c : raw)
        if (c != '"' && c != ' ') text += c;
    engine::Log::Info("formatstring: ", text);
    const auto fields = Split(text, ',');
    auto field = [&](size_t i) -> std::optional<std::string_view> {
        if (i < fields.size()) return fields[i];
        return std::nullopt;
    };
    int kinds = 0, dots = 0, all = 0, moves = 15, dropping = 0;
    Difficult difficult = Difficult::Normal;
    auto number = [&](size_t i, int& out) { return !field(i) || Unsigned(*field(i), out); };
    if (!number(0, kinds) || !number(1, dots) || !number(2, all) || !number(3, moves))
        return refuse("a field is not a number");
    if (const auto marker = field(4)) {
        if (*marker == "s") difficult = Difficult::SuperHard;
        if (*marker == "u") difficult = Difficult::UltraHard;
    }
    auto goal = std::make_shared<std::vector<int>>();
    if (const auto goals = field(5))
        for (std::string_view part : Split(*goals, '-')) {
            int v = 0;
            if (!Unsigned(part, v)) return refuse("a true goal is not a number");
            goal->push_back(v);
        }
    if (!number(6, dropping)) return refuse("the dropping percent is not a number");
    if (goal->size() == 1 && (*goal)[0] == 0) goal->clear();

    LevelDesign design(kinds, dots, all, goal, dropping, moves, difficult);
    if (!ApplyTrueGoal(design, *goal)) return refuse("true goal too large");
    if (std::string why = Check(design, *goal, true); !why.empty()) return refuse(why);
    return design;
}

std::optional<LevelDesign> LevelManager::TryCreate(
    const std::shared_ptr<const PellarinMatch3Kit::LevelData>& asset, std::string* error) {
    auto refuse = [&](std::string why) -> std::optional<LevelDesign> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!asset) return refuse("no level asset");
    LevelDesign design;
    design.width = asset->Width;
    design.height = asset->Height;
    design.moveCount = asset->Moves;
    design.difficult = static_cast<Difficult>(asset->UiDifficult);
    design.totalTypeDots = asset->totalTypeDots;
    design.trueGoal = std::make_shared<std::vector<int>>(asset->trueGoal);
    design.droppingPercent = asset->droppingPercent;
    design.levelData = asset;
    for (const auto& g : asset->Goals) {
        if (g.Type == PellarinMatch3Kit::GoalType::CollectMultiColorDots)
            design.allBallNeed = g.Amount;
        if (g.Type == PellarinMatch3Kit::GoalType::CollectTotalSingleDots)
            design.totalDots = g.Amount;
    }
    if (!ApplyTrueGoal(design, *design.trueGoal)) return refuse("true goal too large");
    if (std::string why = Check(design, *design.trueGoal, false); !why.empty()) return refuse(why);
    return design;
}

LevelDesign LevelManager::ParseFromString(std::string_view text) {
    std::string error;
    if (auto design = TryParse(text, &error)) return *design;
    return Fallback(error);
}

LevelDesign LevelManager::CreateFromLevelDataElement(
    const std::shared_ptr<const PellarinMatch3Kit::LevelData>& asset) {
    std::string error;
    if (auto design = TryCreate(asset, &error)) return *design;
    return Fallback(error);
}

LevelDesign LevelManager::GetDefaultLevelDesign() {
    return LevelDesign(4, 42, 80, std::make_shared<std::vector<int>>(std::vector<int>{14, 14, 14}),
                       0, 15, Difficult::Normal);
}

LevelDesign LevelManager::GetLevelData(int level) {
    const auto element = LogicLoopManager::GetLevelDataElementFromCollection(level);
    if (element.ScriptableLevelData) {
        engine::Log::Info("get level ", level, " from scriptableObj");
        return CreateFromLevelDataElement(element.ScriptableLevelData);
    }
    engine::Log::Info("get level ", level, " from string");
    return ParseFromString(element.stringLevelData);
}

}  // namespace Pellarin
