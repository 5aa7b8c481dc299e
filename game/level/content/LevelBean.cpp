#include "game/level/content/LevelBean.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace DataTable {

LevelBean::LevelBean(const ConfigLevelsRecord& row)
    : Level(row.Level),
      Prefix(row.ELevelPrefix()),
      LevelType(row.ELevelType()),
      Tag(GetTag(ConfigLevelsRecord::GetValue(row.Tag))),
      TotalPair(row.TotalPair),
      Time(row.Time),
      PoolSize(row.PoolSize),
      MaxLoop(row.MaxLoop),
      FirstTryReward(row.FirstTryReward),
      WinReward(row.WinReward),
      Hidden(row.Hidden),
      LinkObject(row.LinkObject),
      Difficulty(row.LevelDifficulty()) {}

namespace {
bool IsNumber(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}
}  // namespace

std::vector<ObjectTag> LevelBean::GetTag(const std::string& text) {
    std::vector<ObjectTag> tags;
    if (text.empty()) return tags;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    for (const auto& piece : pieces) {
        // Any number names a category, as an enumeration parse of a number always succeeds.
        int n = 0;
        if (IsNumber(piece) && engine::Text::ParseInt(piece, n)) {
            tags.push_back(ObjectTag(static_cast<ObjectCategory>(n)));
        } else if (auto c = ObjectData::ParseCategory(piece, false)) {
            tags.push_back(ObjectTag(*c));
        } else if (auto col = ObjectData::ParseColor(piece, false)) {
            tags.push_back(ObjectTag(*col));
        } else if (auto r = ObjectData::ParseRarity(piece, false)) {
            tags.push_back(ObjectTag(*r));
        } else {
            engine::Log::Error("Cannot parse category : ", piece);
        }
    }
    return tags;
}

std::vector<std::pair<ExtraObjectType, float>> LevelBean::GetExtraObjectType() const {
    std::vector<std::pair<ExtraObjectType, float>> out;
    if (Hidden > 0) out.emplace_back(ExtraObjectType::HiddenObject, static_cast<float>(Hidden));
    if (LinkObject > 0)
        out.emplace_back(ExtraObjectType::LinkedObject, static_cast<float>(LinkObject));
    return out;
}

std::string LevelBean::ToString() const {
    std::string tags;
    for (size_t i = 0; i < Tag.size(); ++i) tags += (i ? ";" : "") + Tag[i].Name();
    return engine::Log::Concat(
        "Level: ", Level, ", Prefix: ", static_cast<int>(Prefix),
        ", LevelType: ", static_cast<int>(LevelType), ", Tag: ", tags, ", TotalPair: ", TotalPair,
        ", Time: ", Time, ", PoolSize: ", PoolSize, ", MaxLoop: ", MaxLoop, ", Hidden: ", Hidden,
        ", LinkObject: ", LinkObject, ", Difficulty: ", LevelDifficultyName(Difficulty));
}

}  // namespace DataTable
