// The tournament's built-in tuning. The remote value "StarTournament" replaces the calendar, the
// reward table, the level to open, the participant count and the coefficient bound; the rest
// stays as set here.
#include "engine/resources/Resources.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/events/tournament/TournamentConfig.h"

namespace Tournament {

namespace {

std::vector<Reward> Rewards(std::initializer_list<std::pair<RewardType, int>> items) {
    std::vector<Reward> out;
    for (const auto& [type, amount] : items) out.push_back({amount, type, nullptr});
    return out;
}

}  // namespace

std::shared_ptr<TournamentConfig> TournamentConfig::BuiltIn() {
    auto c = std::make_shared<TournamentConfig>();
    // The participant file: "<data folder>/TournamentParticipants.json".
    c->FileName = "TournamentParticipants";

    // Score growth (see the simulation): an opponent's start score is its hours in the
    // tournament times a coefficient from [InitRandomScoreMin, bound], capped by a draw from
    // MaxVectorInitUserScore once above LimitBeforeRandom; three in ten start low, with a score
    // drawn from InitStartScore. Each update redraws base + hours x [UpdateScoreMin, bound).
    c->InitRandomScoreMin = 1;
    c->UpdateScoreMin = 1;
    c->MaxVectorInitUserScore = {60, 120};
    c->InitStartScore = {0, 5};
    c->PercentToBeMin = 0.3f;
    c->LimitBeforeRandom = 150;
    c->SecondsBeforeUseAllLocal = 2;
    // Scores move at most every ten minutes (minutes part) while the window is opened again.
    c->MinutesPassBeforeUpdateLeaderboard = 10;

    c->UserNameDefault = "YOU";
    c->CountryCodeDefault = "OTH";
    c->UserBaseScore = 0;

    // Used only when the record is built from these local values.
    c->LevelToStartTemp = 10;
    c->MaxUserAmountTemp = 50;
    c->MaxUpdateCoefficientTemp = 4;

    // Places 1 to 3 and 10 pay; a place without a pack earns nothing.
    c->rewardTable.rewardPacks = {
        {1, Rewards({{RewardType::Coin, 500}, {RewardType::Hint, 2}, {RewardType::Thunder, 1}}),
         nullptr, nullptr},
        {2, Rewards({{RewardType::Coin, 300}, {RewardType::Hint, 1}}), nullptr, nullptr},
        {3, Rewards({{RewardType::Coin, 200}, {RewardType::Freeze, 1}}), nullptr, nullptr},
        {10, Rewards({{RewardType::Coin, 50}}), nullptr, nullptr},
    };
    // A week's tournament every week from the first Monday of 2027.
    c->timeInput.DateStart = "1/4/2027";
    c->timeInput.DaysLast = 7;
    c->timeInput.DaysBetweenEvent = 0;

    // Icons: the booster faces and the coin.
    const std::pair<RewardType, const char*> icons[] = {
        {RewardType::Freeze, "Sprites/UI/BoosterFreeze"},
        {RewardType::ExtraBox, "Sprites/UI/BoosterExtraBox"},
        {RewardType::Hint, "Sprites/UI/BoosterHint"},
        {RewardType::Coin, "Sprites/UI/coin"},
        {RewardType::ExtraTime, "Sprites/UI/booster_extra_time"},
        {RewardType::Thunder, "Sprites/UI/booster_thunder"},
        {RewardType::TileReturn, "Sprites/UI/BoosterTileReturn"},
    };
    for (const auto& [type, path] : icons)
        c->rewardIconsList.rewardDefineData.push_back(
            {type, engine::Resources::Load<engine::Sprite>(path)});
    // Gift boxes: the first place's gold one, the tournament's red one for the others.
    const auto open = engine::Resources::Load<engine::Sprite>("Sprites/Tournament/gift_box_open");
    const auto closed = engine::Resources::Load<engine::Sprite>("Sprites/Tournament/gift_box");
    const auto firstOpen =
        engine::Resources::Load<engine::Sprite>("Sprites/Tournament/gift_box_first_open");
    const auto firstClosed =
        engine::Resources::Load<engine::Sprite>("Sprites/Tournament/gift_box_first");
    c->rewardIconsList.giftBoxIcons = {
        {firstOpen, firstClosed}, {open, closed}, {open, closed}, {open, closed}};
    c->userLabels.NormalLabel =
        engine::Resources::Load<engine::Sprite>("Sprites/Tournament/row_normal");
    c->userLabels.UserLabel =
        engine::Resources::Load<engine::Sprite>("Sprites/Tournament/row_player");
    for (int m = 0; m < 3; ++m)
        c->userLabels.MedalsIcon[static_cast<size_t>(m)] = engine::Resources::Load<engine::Sprite>(
            "Sprites/Tournament/medal_" + std::to_string(m + 1));

    // The fake players' countries (their table ends with "OTH", the player's default).
    std::vector<CountryFlag> flags;
    for (auto code : QVXGameEvent::GESocial_Adapter::FakeCountries())
        flags.push_back({std::string(code), engine::Resources::Load<engine::Sprite>(
                                                "Sprites/Flags/" + std::string(code))});
    c->countryFlagCollection.SetFlags(std::move(flags));
    c->countryFlagCollection.InitCountryFlagCollection();
    return c;
}

}  // namespace Tournament
