#include "game/minigames/linking/LogicLevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

std::vector<int> LogicLevelManager::randomBall(int total, int countBall) {
    std::vector<int> out;
    const int wanted = std::min(countBall, std::max(total, 0));
    while (static_cast<int>(out.size()) < wanted) {
        const int v = engine::Random::Shared().Range(0, total);
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
}

std::vector<int> LogicLevelManager::randomDot(int total, int countBall, int min) {
    const int parts = countBall - 1;
    if (parts < 1) {
        engine::Log::Info("LogicLevelManager - dot part ", total);
        return {total};
    }
    std::vector<int> out;
    int max = total - min * parts;
    for (int k = 0; k < parts; ++k) {
        // An empty range (a total below countBall x min) draws nothing: the part takes the
        // minimum, or what is left when that is less, so no part goes below 0.
        const int b =
            max < min ? std::clamp(total, 0, min) : engine::Random::Shared().Range(min, max + 1);
        out.push_back(b);
        engine::Log::Info("LogicLevelManager - dot part ", b);
        total -= b;
        max = total - min * (countBall - 2 - k);
    }
    out.push_back(total);
    engine::Log::Info("LogicLevelManager - dot part ", total);
    return out;
}

int LogicLevelManager::logicLoadLevel(int level) {
    if (level <= 120) return level;
    if (level <= 200) {
        const int r = (level - 100) % 20;
        return r == 0 ? 120 : 100 + r;
    }
    const int r = (level - 200) % 10;
    return r == 0 ? 130 : 120 + r;
}
