#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/platform/Haptics.h"
#include "engine/resources/Resources.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/minigames/linking/ConfigSounds.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "support/EngineFixture.h"

namespace {

class LinkingSoundsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MusicManager::Init();
        AudioSystem::Init();
    }
    // Plays of clips whose name ends with `name`.
    static int Plays(const std::string& name, float* volume = nullptr) {
        int n = 0;
        for (const auto& e : engine::AudioRecorder::Events()) {
            if (e.kind != engine::AudioEventKind::Play || e.clip.size() < name.size() ||
                e.clip.compare(e.clip.size() - name.size(), name.size(), name) != 0)
                continue;
            ++n;
            if (volume) *volume = e.volume;
        }
        return n;
    }
};

TEST_F(LinkingSoundsTest, EveryNamedEffectHasItsShippedClip) {
    for (const char* name : ConfigSounds::All) {
        const std::string path = std::string("Sounds/") + SoundMusicManager::kFolder + name;
        EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>(path)) << path;
    }
    EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") +
                                                           SoundMusicManager::kGameMusic));
}

TEST_F(LinkingSoundsTest, EffectsFollowTheSettingAsItStoodAtTheLastRefresh) {
    GameData::SetIsSound(0);
    SoundMusicManager::updateSoundStatus();
    GameData::SetIsSound(1);  // changed elsewhere: the facade does not know yet
    SoundMusicManager::playSoundTapDot(0, 1);
    SoundMusicManager::playTapButton();
    SoundMusicManager::playListSound({"Pop Bonus 01"}, 0.1f);
    StepSeconds(0.3);
    EXPECT_EQ(Plays("TapTileLink"), 0);
    EXPECT_EQ(Plays(ConfigSounds::tapButton), 0);
    EXPECT_EQ(Plays("Pop Bonus 01"), 0);
    SoundMusicManager::updateSoundStatus();
    SoundMusicManager::playSoundTapDot(0, 1);
    SoundMusicManager::playSoundCleanADot(1);
    Step();
    EXPECT_EQ(Plays("TapTileLink"), 1);
    EXPECT_EQ(Plays("Bubble Win 1"), 1);
}

TEST_F(LinkingSoundsTest, AListOfSoundsIsDecidedAtTheCall) {
    GameData::SetIsSound(1);
    SoundMusicManager::updateSoundStatus();
    SoundMusicManager::playStarGoMove();
    // Switched off after the call: the queued sounds still play, 0.2 s apart, at half volume.
    GameData::SetIsSound(0);
    SoundMusicManager::updateSoundStatus();
    GameData::SetIsSound(1);  // the audio system's own switch stays on
    StepSeconds(0.5);
    EXPECT_EQ(Plays("Pop Bonus 01"), 1);
    EXPECT_EQ(Plays("Pop Bonus 02"), 1);
    EXPECT_EQ(Plays("Pop Bonus 03"), 0);
    float volume = 0;
    StepSeconds(0.6);
    EXPECT_EQ(Plays("Pop Bonus 05", &volume), 1);
    EXPECT_FLOAT_EQ(volume, 0.5f);
    EXPECT_TRUE(Logged("Pop Bonus 03 after 0.6"));
}

TEST_F(LinkingSoundsTest, KeyAndHeartImpactsShareOneSound) {
    GameData::SetIsSound(1);
    SoundMusicManager::updateSoundStatus();
    SoundMusicManager::PlaySoundKeyImpact();
    SoundMusicManager::PlaySoundLiveImpact();
    Step();
    EXPECT_EQ(Plays("Heart_Impact"), 2);
    SoundMusicManager::playSoundUseHammerBooster();
    SoundMusicManager::PlayStartOpenChest();
    Step();
    EXPECT_EQ(Plays("Chest_Appear"), 1);
    EXPECT_EQ(Plays("StartChest"), 0);
}

TEST_F(LinkingSoundsTest, LevelMusicPlaysWhateverTheFacadesMusicGate) {
    GameData::SetIsMusic(1);
    GameData::SetIsSound(0);
    SoundMusicManager::updateSoundStatus();
    ASSERT_TRUE(SoundMusicManager::checkMusic());
    GameData::SetIsMusic(0);
    SoundMusicManager::updateSoundStatus();
    EXPECT_FALSE(SoundMusicManager::checkMusic());
    GameData::SetIsMusic(1);  // the music service's own switch decides whether it is heard
    SoundMusicManager::playMusicAtGame();
    Step();
    ASSERT_TRUE(AudioSystem::instance().musicSFX);
    EXPECT_EQ(Plays("Orange Garden"), 1);
    EXPECT_FLOAT_EQ(AudioSystem::instance().musicSFX->AS->volume, 0.8f);
}

TEST_F(LinkingSoundsTest, HapticsHaveTheirStrengths) {
    SoundMusicManager::playVibrateLow();
    SoundMusicManager::playVibrateMedium();
    SoundMusicManager::playVibrateStrong();
    const std::vector<int> kinds{4, 5, 6};  // light, medium and heavy impacts
    EXPECT_EQ(engine::Haptics::PlayedKinds(), kinds);
}

}  // namespace
