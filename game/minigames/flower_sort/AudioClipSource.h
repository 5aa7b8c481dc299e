#pragma once
// The flower-sort game's sound names, which the game's audio list maps to the host's sounds.
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class AudioClipSource : public Singleton<AudioClipSource> {
public:
    static constexpr const char* musicSound = "BackgroundMusic";  // every level start
    static constexpr const char* flowerPick = "FlowerPick";       // a drag begins
    static constexpr const char* waterSplash = "WaterSplash";     // a drag begins
    static constexpr const char* flowerDrop = "FlowerDrop";       // a basket takes a flower
    static constexpr const char* fullBasket = "FullBasket";
    static constexpr const char* flowerExplosion = "FlowerExplosion";  // a full basket refills
    static constexpr const char* flowerGrow = "FlowerGrow";            // nothing plays it
    static constexpr const char* btnClick = "ButtonClick";  // the pause button, the tutorial's tap
    static constexpr const char* clockWarning = "ClockWarning";  // the countdown at 5 to 1
    static constexpr const char* clockEnd = "ClockEnd";          // the countdown at 0

    static constexpr const char* kAll[] = {musicSound,   flowerPick,      waterSplash, flowerDrop,
                                           fullBasket,   flowerExplosion, flowerGrow,  btnClick,
                                           clockWarning, clockEnd};
};

}  // namespace MiniGames::M02FS
