#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/resources/Resources.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "support/EngineFixture.h"

class AudioSystemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clips of known length, not the shipped sound files.
        engine::Resources::SetRoot(dataFolder);
        for (const char* n : {"MusicBG1", "MusicBG2", "Correct"})
            engine::Resources::RegisterClip(std::string("Sounds/") + n, {n, 1.5f, 44100, 2});
        MusicManager::Init();
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& e : engine::AudioRecorder::Events())
            if (e.clip == clip && e.kind == engine::AudioEventKind::Play) ++n;
        return n;
    }
};

TEST_F(AudioSystemTest, SwitchingTracksFadesTheOldOneFirst) {
    MusicManager::playMusicAtHome();
    Step();
    auto first = AudioSystem::instance().musicSFX;
    ASSERT_TRUE(first);
    MusicManager::playMusicAtGame();
    EXPECT_TRUE(AudioSystem::isWaitingForCutOutMusic());
    // A second request during the fade replaces the first.
    AudioSystem::playMusic("MusicBG2", 0.3f);
    StepSeconds(0.5);
    ASSERT_TRUE(first);
    EXPECT_LT(first->AS->volume, 0.5f);
    EXPECT_GT(first->AS->volume, 0.0f);
    EXPECT_EQ(Plays("MusicBG2"), 0);
    StepSeconds(0.6);
    EXPECT_FALSE(AudioSystem::isWaitingForCutOutMusic());
    EXPECT_FALSE(first);
    EXPECT_EQ(Plays("MusicBG2"), 1);
    ASSERT_TRUE(AudioSystem::instance().musicSFX);
    EXPECT_FLOAT_EQ(AudioSystem::instance().musicSFX->AS->volume, 0.3f);
}

TEST_F(AudioSystemTest, SameTrackAgainKeepsItsVolume) {
    AudioSystem::playMusic("MusicBG1", 0.5f);
    AudioSystem::playMusic("MusicBG1", 0.9f);
    EXPECT_FLOAT_EQ(AudioSystem::instance().musicSFX->AS->volume, 0.5f);
    EXPECT_EQ(Plays("MusicBG1"), 1);
}

TEST_F(AudioSystemTest, RequestWhileMutedPlaysWhenMusicReturns) {
    GameData::SetIsMusic(0);
    AudioSystem::playMusic("MusicBG1", 0.5f);
    EXPECT_FALSE(AudioSystem::instance().musicSFX);
    GameData::SetIsMusic(1);
    AudioSystem::ResumeMusic();
    EXPECT_TRUE(AudioSystem::instance().musicSFX);
    EXPECT_EQ(Plays("MusicBG1"), 1);
}

TEST_F(AudioSystemTest, OneShotLeavesAfterTwiceItsLengthOfUnpausedTime) {
    GameData::SetIsSound(0);
    EXPECT_EQ(AudioSystem::playEffect("Correct", 1), nullptr);
    GameData::SetIsSound(1);
    engine::Ref<sfxCtrl> h = AudioSystem::playEffect("Correct", 1);
    ASSERT_TRUE(h);
    StepSeconds(1);
    AudioSystem::PauseSound();
    StepSeconds(5);
    EXPECT_TRUE(h);
    AudioSystem::ResumeSound();
    StepSeconds(1.9);
    EXPECT_TRUE(h);
    StepSeconds(0.2);
    EXPECT_FALSE(h);
    EXPECT_TRUE(AudioSystem::instance().soundSFXs.empty());
    EXPECT_EQ(AudioSystem::playEffect("Missing", 1), nullptr);
    EXPECT_TRUE(Logged("playEffect error: Sound not found (sound name: Missing)"));
}

TEST_F(AudioSystemTest, RefreshBeforeAnyTrackDoesNothing) {
    MusicManager::RefreshCurrentMusic(0);
    EXPECT_FALSE(AudioSystem::instance().musicSFX);
    MusicManager::SetMusic({{"MusicBG2", 0.4f}});
    MusicManager::playMusicAtGame();
    EXPECT_EQ(Plays("MusicBG2"), 1);
}
