#pragma once
// The linking game's popups, each by the index it keeps in the lists that hold them.

enum class LinkingPopup {
    Lose = 0,
    WinNoPiggy = 1,
    Continue = 2,
    Tutorial = 3,
    Pause = 4,
    Setting = 5,
    Win = 6,
    ShopHammerBooster = 7,
    ShopBroomBooster = 8,
    ShopShuffleBooster = 9,
    ShopFanBooster = 10,
    TutorialBooster = 11
};
