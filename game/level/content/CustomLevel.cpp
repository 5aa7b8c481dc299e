#include "game/level/content/CustomLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/data/Limits.h"

std::vector<std::string> CustomLevel::SplitAtSeparators(const std::string& text) {
    return engine::Text::Split(text, _separators, true);
}

std::vector<int> CustomLevel::ParseNumberList(const std::string& text) {
    std::string bare = engine::Text::Replace(engine::Text::Replace(text, "[", ""), "]", "");
    std::vector<int> out;
    for (const auto& piece : SplitAtSeparators(bare)) {
        double v = 0;
        if (!engine::Text::ParseDouble(piece, v)) {
            engine::Log::Error("CustomLevel - not a number: ", piece);
            continue;
        }
        out.push_back(engine::Text::RoundToInt(v));
    }
    return out;
}

std::shared_ptr<CustomLevel> CustomLevel::CreateCustomLevelFromJson(
    const std::string& key, const nlohmann::ordered_json& node) {
    auto level = std::make_shared<CustomLevel>();
    level->condition = CustomLevelCondition_Creator::CreateFrom(key);
    std::string counts;
    std::string times;
    if (node.is_object()) {
        for (const auto& [k, value] : node.items()) {
            if (k == _objectKey) {
                counts = value.dump();
            } else if (k == _timeKey) {
                times = value.dump();
            } else if (auto child = CreateCustomLevelFromJson(k, value)) {
                level->subCustomLevels.push_back(std::move(child));
            }
        }
    }
    level->ObjectCounts = ParseNumberList(counts);
    std::erase_if(level->ObjectCounts, [&key](int count) {
        if (Limits::TileCountFits(count)) return false;
        engine::Log::Error("CustomLevel - ", key, ": a count of ", count,
                           " tiles is refused (at most ", Limits::kMaxTilesPerLevel, ")");
        return true;
    });
    level->ArrayTimes = ParseNumberList(times);
    if (key != RootCustomLevelKey && (level->ObjectCounts.empty() || level->ArrayTimes.empty())) {
        if (DebugLog) engine::Log::Info("CustomLevel - dropped ", key);
        return nullptr;
    }
    if (DebugLog) engine::Log::Info("CustomLevel - ", key, ": ", level->ToString());
    return level;
}

const CustomLevel& CustomLevel::GetCustomLevel(int v) const {
    for (const auto& child : subCustomLevels)
        if (child->IsCorrectCondition(v)) return child->GetCustomLevel(v);
    return *this;
}

int CustomLevel::Pick(const std::vector<int>& list, int v) const {
    if (list.empty()) return -1;
    if (list.size() == 1) return list[0];
    int n = static_cast<int>(list.size());
    int index = condition ? condition->GetIndexByLevel(v) : 0;
    return list[static_cast<size_t>(((index % n) + n) % n)];
}

int CustomLevel::GetObjectCountByLevel(int v) const {
    const CustomLevel& node = GetCustomLevel(v);
    return node.Pick(node.ObjectCounts, v);
}

int CustomLevel::GetTimeByLevel(int v) const {
    const CustomLevel& node = GetCustomLevel(v);
    return node.Pick(node.ArrayTimes, v);
}

std::string CustomLevel::ToString() const {
    std::string s = "{" + (condition ? condition->ToString() : std::string("none")) + ", counts " +
                    std::to_string(ObjectCounts.size()) + ", times " +
                    std::to_string(ArrayTimes.size()) + ", children [";
    for (size_t i = 0; i < subCustomLevels.size(); ++i)
        s += (i ? ", " : "") + subCustomLevels[i]->ToString();
    return s + "]}";
}
