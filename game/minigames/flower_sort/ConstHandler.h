#pragma once
// The flower-sort game's named constants.
namespace MiniGames::M02FS {

struct ConstHandler {
    static constexpr float FitWithScreenSpriteScale = 0.3f;  // the mission panel's shown scale
    static constexpr float AspectDefault = 0.46f;            // the grid layout's width / height
    static constexpr float TimeFadePnl = 0.5f;               // panel fades, seconds
    static constexpr float TimeMissionPnlShowAtBegin = 2;
    static constexpr float TimeFlowerBlooming = 1;          // a full basket's flare
    static constexpr float TimeReShakeTagWhileWating = 10;  // before an idle basket's tag shakes
    static constexpr int CurrentMaxFlower = 18;             // the highest flower id
    static constexpr float SpeedBoostAtBegin = 1.5f;        // tween speed before the first tutorial
};

}  // namespace MiniGames::M02FS
