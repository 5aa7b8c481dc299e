#pragma once
// Remote records of running events, as a test's remote.json holds them. J is the JSON type the
// test writes with, which decides the order of the keys.
#include <string>

namespace tessera::apptest {

// The built-in "VeradEvezu" text, which unlocks the merge mode from level 10.
inline constexpr const char* kVeradEvezuRemote =
    R"({"boardsize":[7,9],"blocker":14,"rare":0,"capacity_cost":[10,5],)"
    R"("crossbreed_cost":[10,5,50],"album_slot_cost":[50,25],"regen":1800,)"
    R"("gem_convert":[10,5,50],"reward_energy":20,"mission":[[0,0],[2,4],[4,7],[7,11],)"
    R"([11,16],[16,23],[23,31],[31,41]],"bonus":[200,10,30],"dailyMissionCap":12,)"
    R"("level_unlock":10,"energy_per_level":20})";

// A star tournament from 1 January 2027 for a week, from level 10, 50 players at the most, 500
// coins for the first place.
template <class J>
std::string TournamentRemote() {
    const J record = {
        {"LevelOpenTournament", 10},
        {"MaxUsersAllow", 50},
        {"MaxUpdateCoefficient", 4},
        {"TimeInput", {{"DateStart", "1/1/2027"}, {"DaysLast", 7}, {"DaysBetweenEvent", 0}}},
        {"RewardTable",
         {{"rewardPacks",
           {{{"placement", 1}, {"rewardsInPack", {{{"amount", 500}, {"type", 3}}}}}}}}}};
    return J{{"StarTournament", record.dump()}}.dump();
}

// The mission pass season "MP_A" from Monday 4 January 2027, weekly, from level 5, with four
// checkpoints of one level each (50 to 80 coins free, a heart with the pass).

template <class J>
std::string MissionPassRemote() {
    J checkpoints = J::array();
    for (int i = 0; i < 4; ++i)
        checkpoints.push_back({{"checkpoint",
                                {{"missions", {"L,1"}},
                                 {"free", {"C," + std::to_string(50 + 10 * i)}},
                                 {"vip", {"H,1"}}}}});
    const J season = {{"enable", true},
                      {"startDate", "2027-01-04"},
                      {"loop", {{"type", "day"}, {"value", 7}, {"delay", 0}}},
                      {"levelRequired", 5},
                      {"themes", {0}},
                      {"checkpoints", checkpoints}};
    const J remote = {{"GameEvent", R"({"events":[{"key":"MP_A","type":"missionpass"}]})"},
                      {"MP_A", season.dump()}};
    return remote.dump();
}

}  // namespace tessera::apptest
