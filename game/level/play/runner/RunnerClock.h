#pragma once
// The level's clock and counters: the clock object and the level's time and tile count, the
// triples left on the board, and the in-level interstitial cool-down with the checks that read
// it. The runner owns one and keeps the level's flow.
#include "game/ads/AdsType.h"

class ClockController;
class GameManager;

class RunnerClock {
public:
    explicit RunnerClock(GameManager& runner) : r_(runner) {}
    RunnerClock(const RunnerClock&) = delete;
    RunnerClock& operator=(const RunnerClock&) = delete;

    ::ClockController* GetClockController() const;
    int GetObjectCountByLevel(int level);
    float GetTimeByLevel(int level);
    // The triples left on the board (mini boosters not counted), as last counted.
    int PairCount() const;
    void UpdatePairCount();
    // The seconds of play since the last in-level interstitial.
    float IntersTimeCounter() const;
    void IntersTimeCounter(float v);
    // The in-level, merge-mode and general interstitial counters back to 0.
    void ResetInterTimeCounter(bool anim);
    // Every interstitial counter just short of due: the next frame of play passes the cool-downs.
    void SetInterTimeCounterEnoughToShowAdBreak(bool anim);
    bool CanShowIntersGame();
    bool BasicCheckCanShowInterWhenMatch(AdCheckMap& map);
    bool BasicCheckCanShowInterWhenMatch();
    // Offers the audio ad at a level start, except on the first level of the session.
    void CheckAndShowAudioAds();

private:
    friend class GameManager;

    // The pre-level Extra Time: the in-level screen flies the clock bonus and adds it.
    void UsePreLevelExtraTime();

    GameManager& r_;
};
