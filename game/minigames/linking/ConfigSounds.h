/*
 * Ties each sound use in the game to a clip name, as compile-time strings, and gathers the
 * constants in the array All so that a check can walk them. Callers pick a constant by use, and
 * two uses may share one clip. The strings carry no folder, as that is added when a clip is
 * played.
 */
#pragma once
// The names of the linking game's sound effects. The clips are under "Sounds/Linking/"
// (written by scripts/gen_linking_sounds.py); SoundMusicManager adds the folder.
#include <array>

// A constant added here must also be added to All by hand. Leaving it out still compiles, and its
// clip then goes unchecked. The array's size has to follow: more entries than 36 do not compile,
// while a size above the number of entries fills the rest with null pointers.
struct ConfigSounds {
    // Static constexpr members are implicitly inline from C++17 on, so the header can be included
    // in many files with no separate definition.
    static constexpr const char* tapButton = "MA_Readsounds_Tap_1";
    static constexpr const char* getCoins = "MA_BANT_Coins_1";
    static constexpr const char* chooseBooster = "MA_Readsounds_BubblePop_3";
    // The same clip as chooseBooster, so a change to one string leaves the other use with the old
    // sound. The shared clip also stands twice in All.
    static constexpr const char* clearADot = "MA_Readsounds_BubblePop_3";
    // The spaces and the "(1)" belong to the clip's name and have to match it.
    static constexpr const char* hammer = "Cartoon Pop Up (1)";
    static constexpr const char* broom = "Swoosh Ding";
    static constexpr const char* fan = "MA_Betacut_CasualGameSound_3";
    static constexpr const char* shuffle = "The Wizards Wonderful Wands - Button 1";
    // Shares its clip with fan. With the pair above, the 36 constants name 34 different clips.
    static constexpr const char* bomb = "MA_Betacut_CasualGameSound_3";
    static constexpr const char* rocket1 = "MA_Betacut_Fireball_9";
    static constexpr const char* rocket2 = "MA_IVLIOR_Fireworks_Whistle_3";
    static constexpr const char* collectStars = "Star 2";
    // The five steps are separate constants, not an array, so code that plays them by number has
    // to map the number to a constant itself.
    static constexpr const char* starMove1 = "Pop Bonus 01";
    static constexpr const char* starMove2 = "Pop Bonus 02";
    static constexpr const char* starMove3 = "Pop Bonus 03";
    static constexpr const char* starMove4 = "Pop Bonus 04";
    static constexpr const char* starMove5 = "Pop Bonus 05";
    static constexpr const char* win = "Win Linking";
    static constexpr const char* lose = "Cartoon Failure 4";
    // Despite its text this is not the sound of open_chest, which is a constant further down with
    // the clip "StartChest".
    static constexpr const char* gift = "Open_Chest_Magic";
    static constexpr const char* luckyChest = "MA_Warp-Efx_Loot_Box_Opening_3";
    static constexpr const char* pick_coin_piggy = "Pick Coin Piggy";
    static constexpr const char* pick_coin_out_piggy = "Out Coin Piggy";
    static constexpr const char* key_fly = "KeyFly";
    // The appear and impact sounds come in pairs for lives, boosters and stars. Coins have only an
    // impact and the chest only an appear.
    static constexpr const char* coin_impact = "Coin_Impact";
    static constexpr const char* live_appear = "Heart_Appear";
    static constexpr const char* live_impact = "Heart_Impact";
    static constexpr const char* booster_appear = "Booster_Appear";
    static constexpr const char* booster_impact = "Booster_Impact";
    static constexpr const char* star_appear = "Star_Appear";
    static constexpr const char* star_impact = "Star_Impact";
    static constexpr const char* open_chest = "StartChest";
    static constexpr const char* chest_appear = "Chest_Appear";
    static constexpr const char* spin_gacha = "Gacha_Spin";

    // The effects the facade plays by a name of its own.
    static constexpr const char* tapDot = "TapTileLink";
    // One letter away from clearADot, which names another clip. Both compile, so a slip between
    // them shows up only as the wrong sound.
    static constexpr const char* cleanADot = "Bubble Win 1";

    // Every name above, for the clip check.
    static constexpr std::array<const char*, 36> All = {tapButton,
                                                        getCoins,
                                                        chooseBooster,
                                                        clearADot,
                                                        hammer,
                                                        broom,
                                                        fan,
                                                        shuffle,
                                                        bomb,
                                                        rocket1,
                                                        rocket2,
                                                        collectStars,
                                                        starMove1,
                                                        starMove2,
                                                        starMove3,
                                                        starMove4,
                                                        starMove5,
                                                        win,
                                                        lose,
                                                        gift,
                                                        luckyChest,
                                                        pick_coin_piggy,
                                                        pick_coin_out_piggy,
                                                        key_fly,
                                                        coin_impact,
                                                        live_appear,
                                                        live_impact,
                                                        booster_appear,
                                                        booster_impact,
                                                        star_appear,
                                                        star_impact,
                                                        open_chest,
                                                        chest_appear,
                                                        spin_gacha,
                                                        tapDot,
                                                        cleanADot};
};
