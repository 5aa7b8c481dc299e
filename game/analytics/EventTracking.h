#pragma once
// The enumerations of resource analytics and their texts in the events.
//   ItemType      the resource that moves (sent as "currency"): "hint", "coin", ...
//   SourceType / SinkType   why it moves (sent as "itemType"): "claim", "buy", "use", "continue"
//   ItemIDSource / ItemIDSink   where it moves (sent as "itemID"): "daily_reward", "gameplay", ...
#include <string>

namespace EventTracking {

enum class ItemType {
    Hint = 1,
    Freeze = 2,
    TileReturn = 3,
    ExtraBox = 4,
    Thunder = 5,
    ExtraTime = 6,
    Coin = 8,
    Gem = 9,
    Energy = 10,
    Star = 11,
};

enum class ItemIDSource {
    Error = 0,
    MissionPass = 1,
    SpecialWeek = 2,
    EventOffer = 3,
    Tournament = 4,
    ChestStar = 5,
    ChestLevel = 6,
    ShopFreeCoin = 7,
    ShopRvCoin = 8,
    Gameplay = 12,
    PrePlay = 13,
    TryAgain = 14,
    Restart = 15,
    MiniGame = 16,
    // The continue offer's coins, when the clock ran out or the holder filled up.
    TimeUp = 17,
    OutOfBox = 18,
    DailyReward = 23,
    TeamDonate = 26,
    WeeklyChallenge = 28,
    ButterflyChallenge = 30,
    ThemeCollection = 31,
};

enum class ItemIDSink {
    Error = 0,
    TimeUp = 1,
    OutOfBox = 2,
    MiniGame = 3,
    Gameplay = 5,
    PrePlay = 6,
    // Pre-boosters taken for a retry from the fail screen, or a restart from pause.
    TryAgain = 7,
    Restart = 8,
};

enum class SourceType {
    Claim = 1,
    Buy = 2,
};

enum class SinkType {
    Use = 1,
    Buy = 2,
    Continue = 3,
};

std::string ToText(ItemType v);
// The special week's claims carry no item id.
std::string ToText(ItemIDSource v);
std::string ToText(ItemIDSink v);
std::string ToText(SourceType v);
std::string ToText(SinkType v);

}  // namespace EventTracking
