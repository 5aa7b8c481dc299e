#pragma once
// The tile templates of the two mini boosters, registered at the tile paths of their pack
// ("Packs/PackMiniBooster/MiniClock", ".../MiniLighting"): a tile box with the mini booster's
// component, its picture on top and the glow the basket switches on.
class MiniBoosterTemplates {
public:
    // A mini-booster tile lies a little larger than a plain tile so it stands out on the board.
    static constexpr float kScale = 1.15f;
    static void Register();
};
