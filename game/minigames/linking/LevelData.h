#pragma once
// The linking kit's authored level asset: its enumerations, its goals and its tiles.
#include <string>
#include <vector>

namespace PellarinMatch3Kit {

enum class TileType {
    Color = 0,
    RandomColor = 1,
    Blocker = 2,
    Collectible = 3,
    Hole = 4,
    Empty = 5
};
enum class ColorTileType { Red = 0, Orange = 1, Green = 2, Blue = 3, Purple = 4 };
enum class RandomColorTileType {
    RandomColorRed = 0,
    RandomColorOrange = 1,
    RandomColorGreen = 2,
    RandomColorBlue = 3,
    RandomColorPurple = 4
};
enum class BlockerType { Grass = 0, Stone = 1, Wood = 2 };
enum class CollectibleType { Donut = 0, Cake = 1, Cupcake = 2 };
enum class SlotType { Normal = 0, Ice = 1, Jelly = 2 };
enum class GoalType {
    CollectTiles = 0,
    CollectRandomTiles = 1,
    CollectSlots = 2,
    CollectBlockers = 3,
    CollectCollectibles = 4,
    CollectMultiColorDots = 5,
    CollectTotalSingleDots = 6
};

// The difficulty a level asset shows; the same values as LevelDesign::Difficult.
enum class UiDifficult { Normal = 0, SuperHard = 1, UltraHard = 2 };

struct LevelGoalData {
    GoalType Type = GoalType::CollectTiles;
    ColorTileType colorTileType = ColorTileType::Red;
    RandomColorTileType randomColorTileType = RandomColorTileType::RandomColorRed;
    SlotType slotType = SlotType::Normal;
    BlockerType blockerType = BlockerType::Grass;
    CollectibleType collectibleType = CollectibleType::Donut;
    int Amount = 0;

    // "Collect {0} tiles" and its kin by type; empty for any other type.
    std::string ToString() const;
};

struct LevelTileData {
    PellarinMatch3Kit::TileType TileType = PellarinMatch3Kit::TileType::Color;
    ColorTileType colorTileType = ColorTileType::Red;
    RandomColorTileType randomColorTileType = RandomColorTileType::RandomColorRed;
    BlockerType blockerType = BlockerType::Grass;
    CollectibleType collectibleType = CollectibleType::Donut;
    SlotType slotType = SlotType::Normal;
};

struct LevelData {
    int Number = 0;
    int Width = 0;
    int Height = 0;
    int Moves = 0;
    int Star1Score = 0;
    int Star2Score = 0;
    int Star3Score = 0;
    bool IsCrusherAvailable = false;
    bool IsSwapAvailable = false;
    bool IsColorBombAvailable = false;
    bool IsBombAvailable = true;
    bool IsRocketAvailable = true;
    PellarinMatch3Kit::UiDifficult UiDifficult = PellarinMatch3Kit::UiDifficult::Normal;
    bool EndGameAward = false;
    bool IsDropCollectible = false;
    int CollectibleDropPercent = 0;
    std::vector<LevelTileData> Tiles;
    std::vector<LevelGoalData> Goals;
    std::vector<ColorTileType> AvailableColors;
    int totalTypeDots = 0;
    std::vector<int> trueGoal;
    int droppingPercent = 0;

    // Authoring aid: appends every colour, in order, to AvailableColors.
    void Initialize();
};

}  // namespace PellarinMatch3Kit
