#include "game/analytics/EventTracking.h"

namespace EventTracking {

std::string ToText(ItemType v) {
    switch (v) {
        case ItemType::Hint: return "hint";
        case ItemType::Freeze: return "freeze";
        case ItemType::TileReturn: return "tile_return";
        case ItemType::ExtraBox: return "extra_box";
        case ItemType::Thunder: return "thunder";
        case ItemType::ExtraTime: return "extra_time";
        case ItemType::Coin: return "coin";
        case ItemType::Gem: return "gem";
        case ItemType::Energy: return "energy";
        case ItemType::Star: return "star";
    }
    return "unknown";
}

std::string ToText(ItemIDSource v) {
    switch (v) {
        case ItemIDSource::Error: return "error";
        case ItemIDSource::MissionPass: return "mission_pass";
        case ItemIDSource::SpecialWeek: return "";
        case ItemIDSource::EventOffer: return "event_offer";
        case ItemIDSource::Tournament: return "tournament";
        case ItemIDSource::ChestStar: return "chest_star";
        case ItemIDSource::ChestLevel: return "chest_level";
        case ItemIDSource::ShopFreeCoin: return "shop_free_coin";
        case ItemIDSource::ShopRvCoin: return "shop_rv_coin";
        case ItemIDSource::Gameplay: return "gameplay";
        case ItemIDSource::PrePlay: return "pre_play";
        case ItemIDSource::TryAgain: return "try_again";
        case ItemIDSource::Restart: return "restart";
        case ItemIDSource::TimeUp: return "time_up";
        case ItemIDSource::OutOfBox: return "out_of_box";
        case ItemIDSource::MiniGame: return "mini_game";
        case ItemIDSource::DailyReward: return "daily_reward";
        case ItemIDSource::TeamDonate: return "team_donate";
        case ItemIDSource::WeeklyChallenge: return "weekly_challenge";
        case ItemIDSource::ButterflyChallenge: return "butterfly_challenge";
        case ItemIDSource::ThemeCollection: return "theme_collection";
    }
    return "unknown";
}

std::string ToText(ItemIDSink v) {
    switch (v) {
        case ItemIDSink::Error: return "error";
        case ItemIDSink::TimeUp: return "time_up";
        case ItemIDSink::OutOfBox: return "out_of_box";
        case ItemIDSink::MiniGame: return "mini_game";
        case ItemIDSink::Gameplay: return "gameplay";
        case ItemIDSink::PrePlay: return "pre_play";
        case ItemIDSink::TryAgain: return "try_again";
        case ItemIDSink::Restart: return "restart";
    }
    return "unknown";
}

std::string ToText(SourceType v) {
    switch (v) {
        case SourceType::Claim: return "claim";
        case SourceType::Buy: return "buy";
    }
    return "unknown";
}

std::string ToText(SinkType v) {
    switch (v) {
        case SinkType::Use: return "use";
        case SinkType::Buy: return "buy";
        case SinkType::Continue: return "continue";
    }
    return "unknown";
}

}  // namespace EventTracking
