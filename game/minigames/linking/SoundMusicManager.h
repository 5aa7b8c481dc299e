#pragma once
// The linking game's sounds, level music and haptics in one place. Effects pass a second gate,
// checkSound, which only updateSoundStatus refreshes from the player's settings: a setting
// changed elsewhere reaches the effects at the next refresh (the audio system applies its own
// switch at once). The music call looks at neither gate.
#include <string>
#include <vector>

class SoundMusicManager {
public:
    enum class TypeMusic { home = 0, game = 1 };

    // Where the effects' clips are, under the audio system's "Sounds/".
    static constexpr const char* kFolder = "Linking/";
    static constexpr const char* kGameMusic = "Orange Garden";
    static constexpr float kGameMusicVolume = 0.8f;

    static bool checkSound();
    static bool checkMusic();
    static void updateSoundStatus();

    static void playMusicAtGame();

    static void playTapButton();
    static void tapButton() { playTapButton(); }
    static void PlayTapButtonAndVibrate();
    static void playSoundChooseBooster();
    static void playSoundTapDot(int count, float volume);
    static void playSoundCleanADot(float volume);
    static void playSoundUseBroomBooster(float volume);
    static void playSoundUseFanBooster(float volume);
    static void playSoundUseShuffleBooster(float volume);
    static void playSoundUseRocketBooster(float volume);
    static void playSoundWinFireWork(float volume);
    // The hammer has no sound of its own.
    static void playSoundUseHammerBooster() {}
    static void playSoundGetCoins();
    static void playSoundUseBombBooster();
    static void playCollectStars();
    static void playSoundLose();
    static void playSoundGift();
    static void playSoundLuckyChest();
    static void PlaySoundPickCoinPiggy();
    static void PlaySoundPickCoinPiggyOut();
    static void PlaySoundFlyKey();
    // The key has no impact sound of its own: the heart's.
    static void PlaySoundKeyImpact();
    static void PlaySoundCoinImpact();
    static void PlaySoundLiveAppear();
    static void PlaySoundLiveImpact();
    static void PlaySoundBoosterAppear();
    static void PlaySoundBoosterImpact();
    static void PlaySoundStarChestAppear();
    static void PlaySoundStarChestImpact();
    static void PlayStartOpenChest();
    static void PlaySoundGachaSpin();
    static void PlaySound(const std::string& name, float volume);
    static void playStarGoMove();
    // Decided once, at the call: with checkSound on, name k (from 1) plays after step x k
    // seconds at volume 0.5, whatever the gate says by then.
    static void playListSound(const std::vector<std::string>& names, float step);

    static void playVibrateLow();
    static void playVibrateMedium();
    static void playVibrateStrong();
};
