#pragma once
// Small analytics calls of the game's own milestones, and the app-open ad's session flag.
class GameEventLog {
public:
    // While false, the next return of the app to the foreground shows no app-open ad. True at
    // start; cleared when the game itself sends the player out of the app.
    static bool& sessionFlag;  // per engine

    // Levels 1 to 1200: the limited event "af_level_achieved" with "af_level" = the level.
    static void TrackAchievedLevel(int level);
    // "DailyReward" with "product_id" = dayCount and "reason" "Claim Bonus" or "Claim".
    static void TrackDailyReward(int dayCount, bool isBonus);
};
