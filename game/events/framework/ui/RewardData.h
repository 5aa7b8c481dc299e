#pragma once
// A reward line as every live event, offer and panel hands it around (a reward name, a quantity
// and two display hints), the list of known reward kinds with their icons and text prefixes, and
// the rules every reward view shares: the duration text, the icon of a line and the merging of
// lines for a panel.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"
#include "game/events/framework/GameEvent.h"

namespace engine::ui {
class Graphic;
}

namespace QVXGameEvent::DynamicReward {

struct RewardData {
    std::string RewardName;
    // Minutes for reward names that contain "Time".
    int32_t Quantity = 0;
    // The icon is the sprite named by CustomName, and a timed line shows the tag icon.
    bool DoubleCollect = false;
    std::string CustomName;

    RewardData() = default;
    RewardData(std::string rewardName, int32_t quantity, bool doubleCollect = false,
               std::string customName = {})
        : RewardName(std::move(rewardName)),
          Quantity(quantity),
          DoubleCollect(doubleCollect),
          CustomName(std::move(customName)) {}

    // "name,quantity, True" (for logs).
    std::string ToString() const;
    bool IsTimed() const { return RewardName.find("Time") != std::string::npos; }
    bool operator==(const RewardData&) const = default;
};

struct GameEventDynamicReward {
    std::string RewardName;
    std::shared_ptr<engine::Sprite> Sprite;
    std::string RewardPrefix = "+";
};

// The known reward kinds, in order; names are unique. Built-in JSON asset:
// {"DynamicRewards": [{"RewardName": "C", "Sprite": "<sprite path>", "RewardPrefix": "+"}, ...]}.
class GameEventRewardTypeList {
public:
    static constexpr const char* kAssetName = "GameEventRewardTypeList";

    std::vector<GameEventDynamicReward> DynamicRewards;

    // The list in the element's configuration folder, read once per engine and shared by every
    // view; none (logged) when the asset is missing or unreadable.
    static const GameEventRewardTypeList* Load(const GameEventElement& element);
    // Reads the asset's text; false (with the reason) when it is not such a list.
    static bool Parse(std::string_view text, GameEventRewardTypeList& out, std::string* error);

    const engine::Sprite* GetSpriteByName(const std::string& rewardName) const;
    // Kinds without a sprite never match, even an empty name.
    const engine::Sprite* GetSpriteBySpriteName(const std::string& spriteName) const;
    // Empty for a name that is not listed.
    std::string GetRewardPrefixByName(const std::string& rewardName) const;
    bool IsValidReward(const std::string& rewardName) const;
    const GameEventDynamicReward* GetRewardByName(const std::string& rewardName) const;
    const GameEventDynamicReward* GetRewardBySpriteName(const std::string& spriteName) const;
};

// Whole days, hours and minutes that are at least 1, as "1d1h", "1h30m"; empty for 0.
std::string GetFormatTime(int32_t minutes);

// "+" and the amount, or the duration text of it for a timed line.
std::string PlusQuantityText(const RewardData& line, int32_t quantity);

// The events' own item sprite first, else the list's sprite (by CustomName for double-collect
// lines); none when neither has one or there is no list.
const engine::Sprite* IconOf(const RewardData& line, const GameEventRewardTypeList* list);

// The lines a panel shows: one per name with summed quantities above 0; the events' own items
// first (in the order they first appear, keeping their double-collect hints), then the listed
// kinds in list order. Names that are neither are dropped.
std::vector<RewardData> MergeRewardLines(const std::vector<RewardData>& lines,
                                         const GameEventRewardTypeList* list);

// (name, quantity) pairs of the lines, as the reward delivery takes them.
GameEventRewards ToRewards(const std::vector<RewardData>& lines);

}  // namespace QVXGameEvent::DynamicReward

namespace Utitlities {
// The graphic's alpha, keeping red, green and blue.
void SetAlpha(engine::ui::Graphic& graphic, float alpha);
}  // namespace Utitlities
