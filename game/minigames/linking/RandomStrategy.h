#pragma once
// Picks the colour of each new dot of a linking board.
class LevelDesign;

class RandomStrategy {
public:
    virtual ~RandomStrategy() = default;
    // A colour index for a new dot; arrayLength is the number of dot sprites of the pack.
    virtual int RandomIndex(const LevelDesign& levelDesign, int arrayLength);
};
