#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/render/SdlAudioBackend.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The mixer is driven by hand (no device), over the generated clips under assets/Sounds.
class RenderAudioTest : public testing_support::EngineFixture {
protected:
    AudioVoice Voice(uint64_t id, const char* clip, bool loop = false, float volume = 1) {
        AudioVoice v;
        v.id = id;
        auto c = std::make_shared<AudioClip>();
        c->name = clip;
        v.clip = c;
        v.loop = loop;
        v.volume = volume;
        return v;
    }
    // Peak level of the next n frames.
    float Peak(SdlAudioBackend& b, int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
        b.Mix(out.data(), frames);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    static constexpr int kBlock = 1024;
};

TEST_F(RenderAudioTest, VoicesPlayTheirClipAndEndWithIt) {
    SdlAudioBackend b;
    b.Start(Voice(1, "Button2"));  // a tap: well under a second
    EXPECT_TRUE(b.IsPlaying(1));
    EXPECT_GT(Peak(b, kBlock), 0.01f);
    for (int i = 0; i < 60 && b.IsPlaying(1); ++i) Peak(b, kBlock);
    EXPECT_FALSE(b.IsPlaying(1));
    EXPECT_EQ(Peak(b, kBlock), 0.0f);

    // A looping voice is still there after many lengths of its clip, until stopped.
    b.Start(Voice(2, "Button2", true));
    for (int i = 0; i < 60; ++i) Peak(b, kBlock);
    EXPECT_TRUE(b.IsPlaying(2));
    b.Stop(2);
    EXPECT_FALSE(b.IsPlaying(2));
}

TEST_F(RenderAudioTest, VolumePauseAndListenerShapeTheOutput) {
    SdlAudioBackend loud, quiet;
    loud.Start(Voice(1, "MusicBG1", true, 1));
    quiet.Start(Voice(1, "MusicBG1", true, 0.25f));
    float full = Peak(loud, 8 * kBlock);
    ASSERT_GT(full, 0.01f);
    EXPECT_NEAR(Peak(quiet, 8 * kBlock), full * 0.25f, full * 0.01f);

    // A paused voice is silent and goes on where it stopped.
    loud.SetPaused(1, true);
    EXPECT_EQ(Peak(loud, kBlock), 0.0f);
    EXPECT_TRUE(loud.IsPlaying(1));
    loud.SetPaused(1, false);
    EXPECT_GT(Peak(loud, 8 * kBlock), 0.0f);

    // The listener's volume scales everything; its pause silences everything.
    loud.SetListener(0, false);
    EXPECT_EQ(Peak(loud, kBlock), 0.0f);
    loud.SetListener(1, true);
    EXPECT_EQ(Peak(loud, kBlock), 0.0f);
}

TEST_F(RenderAudioTest, ClipWithoutSamplesPlaysNothing) {
    SdlAudioBackend b;
    b.Start(Voice(1, "NoSuchSound"));
    EXPECT_FALSE(b.IsPlaying(1));
    EXPECT_TRUE(Logged("no WAV samples for the clip NoSuchSound"));
}

TEST_F(RenderAudioTest, OpensTheOutputDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto b = SdlAudioBackend::Open();
    ASSERT_TRUE(b);
    AudioBackend::Set(b);
    EXPECT_EQ(AudioBackend::Current(), b.get());
    AudioBackend::Set(nullptr);
}

}  // namespace
