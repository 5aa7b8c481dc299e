#pragma once
// The goal draws of a linking level and the level numbers of looping level lists. Draws come
// from the engine's shared random source.
#include <vector>

class LogicLevelManager {
public:
    // countBall distinct values of 0..total-1 in the order drawn; fewer (all of them, shuffled
    // by the draws) when countBall exceeds total, where the plain redraw would never end.
    static std::vector<int> randomBall(int total, int countBall);
    // total split into countBall parts of at least min each (for total >= countBall x min).
    // Where a smaller total leaves the range empty, the part is min or what is left, if less.
    static std::vector<int> randomDot(int total, int countBall, int min);
    // Levels to 120 stay; 121..200 cycle through 101..120; from 201 through 121..130.
    static int logicLoadLevel(int level);
    static int getLevel200Desgin(int level) { return level - 80; }
};
