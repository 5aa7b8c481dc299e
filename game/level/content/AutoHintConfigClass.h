#pragma once
// The level runner's auto-hint settings: from StartLevel (as the player counts levels; -1 is
// off), after CountDown seconds without a move (below 1 is off).
#include <string>

class AutoHintConfigClass {
public:
    int StartLevel = -1;
    int CountDown = 0;

    AutoHintConfigClass() = default;
    AutoHintConfigClass(int startLevel, int countDown)
        : StartLevel(startLevel), CountDown(countDown) {}

    // "StartLevel|CountDown"; any other text logs "Auto hint config in wrong format!" and gives
    // the switched-off settings (-1, 0).
    static AutoHintConfigClass FromText(const std::string& text);
    // Whether the hint runs on the level with this zero-based number.
    bool IsOnForLevel(int zeroBasedLevel) const {
        return StartLevel >= 0 && zeroBasedLevel + 1 >= StartLevel && CountDown >= 1;
    }
};
