/*
 * Reads the list of reward kinds from JSON, keeps one copy per configuration path for the engine's
 * lifetime, and answers the lookups by name and by sprite name. The free functions build on those
 * lookups to give a reward line its text and icon, and to merge lines for a panel. Views keep the
 * plain pointers that Load returns, so a loaded list must stay in place and unchanged.
 */
#include "game/events/framework/ui/RewardData.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"

namespace QVXGameEvent::DynamicReward {
namespace {

// Owns the lists that Load hands out as raw pointers. Replacing or erasing an entry would leave
// views such as RewardItem, which caches its pointer, with a dangling one.
struct LoadedLists {
    std::map<std::string, std::unique_ptr<GameEventRewardTypeList>> byPath;
};

}  // namespace

std::string RewardData::ToString() const {
    return RewardName + "," + std::to_string(Quantity) + ", " + (DoubleCollect ? "True" : "False");
}

// The list in out is cleared only after the document has passed the checks, so a failed parse
// leaves it as it was.
bool GameEventRewardTypeList::Parse(std::string_view text, GameEventRewardTypeList& out,
                                    std::string* error) {
    auto doc = engine::ParseJson(text, error);
    if (!doc || !doc->is_object() || !doc->contains("DynamicRewards") ||
        !(*doc)["DynamicRewards"].is_array()) {
        // A reason already given by the JSON parser is kept; this text covers documents that parse
        // but have the wrong shape.
        if (error && error->empty()) *error = "no \"DynamicRewards\" array";
        return false;
    }
    out.DynamicRewards.clear();
    for (const auto& entry : (*doc)["DynamicRewards"]) {
        // An entry that is not an object is skipped and does not fail the whole list.
        if (!entry.is_object()) continue;
        GameEventDynamicReward kind;
        kind.RewardName = entry.value("RewardName", "");
        // A missing prefix becomes "+", while one written as an empty string stays empty, and
        // RewardItem may then centre its quantity.
        kind.RewardPrefix = entry.value("RewardPrefix", "+");
        const std::string sprite = entry.value("Sprite", "");
        if (!sprite.empty()) kind.Sprite = engine::Resources::Load<engine::Sprite>(sprite);
        out.DynamicRewards.push_back(std::move(kind));
    }
    return true;
}

const GameEventRewardTypeList* GameEventRewardTypeList::Load(const GameEventElement& element) {
    const std::string path = FolderPathExtensions::GetConfigFilePath(element, kAssetName);
    auto& held = engine::PerEngine<LoadedLists>().byPath;
    // The key is the resolved path, so elements that resolve to the same path share one list.
    if (auto it = held.find(path); it != held.end()) return it->second.get();
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    // Neither a missing nor an unreadable asset is stored, so the next call tries again.
    if (!asset) return nullptr;
    auto list = std::make_unique<GameEventRewardTypeList>();
    std::string error;
    if (!Parse(asset->text(), *list, &error)) {
        engine::Log::Error("GameEventRewardTypeList: unreadable ", path, " ", error);
        return nullptr;
    }
    return (held[path] = std::move(list)).get();
}

const GameEventDynamicReward* GameEventRewardTypeList::GetRewardByName(
    const std::string& rewardName) const {
    for (const auto& kind : DynamicRewards)
        if (kind.RewardName == rewardName) return &kind;
    return nullptr;
}

const GameEventDynamicReward* GameEventRewardTypeList::GetRewardBySpriteName(
    const std::string& spriteName) const {
    // The null test must come first, because a kind without a "Sprite" entry has no sprite to take
    // a name from.
    for (const auto& kind : DynamicRewards)
        if (kind.Sprite && kind.Sprite->name == spriteName) return &kind;
    return nullptr;
}

const engine::Sprite* GameEventRewardTypeList::GetSpriteByName(
    const std::string& rewardName) const {
    const auto* kind = GetRewardByName(rewardName);
    return kind ? kind->Sprite.get() : nullptr;
}

const engine::Sprite* GameEventRewardTypeList::GetSpriteBySpriteName(
    const std::string& spriteName) const {
    const auto* kind = GetRewardBySpriteName(spriteName);
    return kind ? kind->Sprite.get() : nullptr;
}

std::string GameEventRewardTypeList::GetRewardPrefixByName(const std::string& rewardName) const {
    const auto* kind = GetRewardByName(rewardName);
    return kind ? kind->RewardPrefix : std::string();
}

bool GameEventRewardTypeList::IsValidReward(const std::string& rewardName) const {
    return GetRewardByName(rewardName) != nullptr;
}

// Parts that are zero are left out: 1445 minutes give 1 day, 24 % 24 = 0 hours and 5 minutes, so
// "1d5m". Zero and negative input give an empty string.
std::string GetFormatTime(int32_t minutes) {
    if (minutes < 1) return {};
    const int32_t days = minutes / (24 * 60);
    const int32_t hours = minutes / 60 % 24;
    const int32_t mins = minutes % 60;
    std::string out;
    if (days >= 1) out += std::to_string(days) + "d";
    if (hours >= 1) out += std::to_string(hours) + "h";
    if (mins >= 1) out += std::to_string(mins) + "m";
    return out;
}

// The "+" is fixed and ignores the kind's RewardPrefix. The amount comes from the parameter, not
// from line.Quantity, so a caller can show a different amount for the same line.
std::string PlusQuantityText(const RewardData& line, int32_t quantity) {
    return "+" + (line.IsTimed() ? GetFormatTime(quantity) : std::to_string(quantity));
}

const engine::Sprite* IconOf(const RewardData& line, const GameEventRewardTypeList* list) {
    if (const auto* own = GameEventExtensions::GetInternalItemSprite(line.RewardName)) return own;
    if (!list) return nullptr;
    return line.DoubleCollect ? list->GetSpriteBySpriteName(line.CustomName)
                              : list->GetSpriteByName(line.RewardName);
}

// Works in three passes: zero-quantity placeholders fix the order, the quantities are added, and
// what is not above zero is removed. With A an own item and B a listed kind, the lines B 3, A 2, A
// 5 become A 7, B 3.
std::vector<RewardData> MergeRewardLines(const std::vector<RewardData>& lines,
                                         const GameEventRewardTypeList* list) {
    std::vector<RewardData> merged;  // insertion-ordered; a handful of lines
    // The pointer is valid only until the next emplace_back, which may move the elements, so it is
    // used at once and never kept.
    auto find = [&](const std::string& name) -> RewardData* {
        for (auto& m : merged)
            if (m.RewardName == name) return &m;
        return nullptr;
    };
    for (const auto& line : lines)
        if (!find(line.RewardName) && GameEventExtensions::GetInternalItemSprite(line.RewardName))
            merged.emplace_back(line.RewardName, 0, line.DoubleCollect, line.CustomName);
    if (list)
        for (const auto& kind : list->DynamicRewards)
            if (!find(kind.RewardName)) merged.emplace_back(kind.RewardName, 0);
    // A name without a placeholder finds nothing here, which is how unknown rewards drop out.
    for (const auto& line : lines)
        if (auto* m = find(line.RewardName)) m->Quantity += line.Quantity;
    // This must wait until all lines are summed, since every placeholder starts at zero.
    std::erase_if(merged, [](const RewardData& m) { return m.Quantity <= 0; });
    return merged;
}

// Keeps the order and any repeated names; only MergeRewardLines combines them.
GameEventRewards ToRewards(const std::vector<RewardData>& lines) {
    GameEventRewards out;
    out.reserve(lines.size());
    for (const auto& line : lines) out.emplace_back(line.RewardName, line.Quantity);
    return out;
}

}  // namespace QVXGameEvent::DynamicReward

void Utitlities::SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    auto c = graphic.color;
    c.a = alpha;
    graphic.color = c;
}
