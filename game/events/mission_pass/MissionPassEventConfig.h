#pragma once
// The mission pass's configuration as the home screen reads it: the level (levels won) from
// which the pass is open.
class MissionPassEventConfig {
public:
    int levelRequired = 0;

    // currentLevel >= levelRequired.
    bool IsMatchLevelRequired(int currentLevel) const { return currentLevel >= levelRequired; }
};
