#pragma once
// The host game's haptics, for a mini-game.
namespace MiniGames {

class IMiniGameVibrateManager {
public:
    virtual ~IMiniGameVibrateManager() = default;
    virtual void TriggerLightImpact() = 0;
    virtual void TriggerMediumImpact() = 0;
    virtual void TriggerHeavyImpact() = 0;
};

}  // namespace MiniGames
