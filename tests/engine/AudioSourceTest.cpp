#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFade.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
    return std::make_shared<AudioClip>(AudioClip{name, length, 44100, 2});
}

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip,
                        bool loop = false) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    std::vector<AudioEventKind> Kinds() const {
        std::vector<AudioEventKind> out;
        for (auto& e : AudioRecorder::Events()) out.push_back(e.kind);
        return out;
    }
    // One frame of slack: the step that reaches a time may overshoot it by up to a frame.
    float slack() const { return frameTime + 1e-4f; }
};

using K = AudioEventKind;

TEST_F(AudioSourceTest, PlaysOnRealTimeAndStopsAtTheClipEnd) {
    auto* s = Source("Sfx", Clip("Click", 0.5f));
    s->volume = 0.7f;
    Step(3);  // real time passes before the start
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(AudioRecorder::Events().size(), 1u);
    const AudioEvent& e = AudioRecorder::Events()[0];
    EXPECT_EQ(e.clip, "Click");
    EXPECT_EQ(e.source, "Sfx");
    EXPECT_EQ(e.kind, K::Play);
    EXPECT_NEAR(e.time, 3 * frameTime, 1e-6);
    EXPECT_FLOAT_EQ(e.volume, 0.7f);

    Time::SetTimeScale(0);  // audio does not follow the game's time scale
    StepSeconds(0.25);
    EXPECT_NEAR(s->time(), 0.25f, slack());
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(Kinds(), std::vector<K>{K::Play});  // reaching the end records nothing
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
    auto* s = Source("Music", Clip("MusicBG1", 0.5f), true);
    s->Play();
    StepSeconds(1.2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, slack());
}

TEST_F(AudioSourceTest, PitchScalesProgress) {
    auto* s = Source("Sfx", Clip("Whoosh", 1.0f));
    s->pitch = 2;
    s->Play();
    StepSeconds(0.3);
    EXPECT_NEAR(s->time(), 0.6f, 2 * slack());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceAndDelayedStart) {
    auto* playing = Source("A", Clip("Loop", 10.0f), true);
    auto* delayed = Source("B", Clip("Later", 1.0f));
    playing->Play();
    delayed->PlayDelayed(0.2f);
    StepSeconds(0.1);
    const float before = playing->time();

    AudioListener::pause = true;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(playing->time(), before);
    EXPECT_TRUE(playing->isPlaying());              // held, not stopped
    EXPECT_EQ(AudioRecorder::Events().size(), 1u);  // the delayed one has not started

    AudioListener::pause = false;
    StepSeconds(0.2);
    EXPECT_NEAR(playing->time(), before + 0.2f, slack());
    ASSERT_EQ(AudioRecorder::Events().size(), 2u);
    EXPECT_EQ(AudioRecorder::Events()[1].clip, "Later");
    EXPECT_EQ(AudioRecorder::Events()[1].kind, K::Play);
    EXPECT_NEAR(AudioRecorder::Events()[1].time, 1.2, 2 * slack());
}

TEST_F(AudioSourceTest, PauseUnPauseAndStopAreRecordedAndHoldTime) {
    auto* s = Source("Sfx", Clip("Tick", 2.0f));
    s->Play();
    StepSeconds(0.5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    const float held = s->time();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s->time(), held);
    s->Pause();  // already paused: nothing to record
    s->UnPause();
    StepSeconds(0.25);
    EXPECT_NEAR(s->time(), held + 0.25f, slack());
    s->Stop();
    s->Stop();  // nothing playing: nothing to record
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::Play, K::Pause, K::UnPause, K::Stop}));
}

TEST_F(AudioSourceTest, RecorderKeepsOneShotsBesideTheMainClip) {
    auto* s = Source("Ui", Clip("Music", 5.0f));
    s->volume = 0.8f;
    s->PlayOneShot(Clip("Coin", 0.3f), 0.5f);
    s->PlayOneShot(Clip("Star", 0.6f));
    ASSERT_EQ(AudioRecorder::Events().size(), 2u);
    EXPECT_EQ(AudioRecorder::Events()[0].clip, "Coin");
    EXPECT_EQ(AudioRecorder::Events()[0].kind, K::OneShot);
    EXPECT_FLOAT_EQ(AudioRecorder::Events()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(AudioRecorder::Events()[1].volume, 0.8f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);  // the main clip is not playing

    StepSeconds(0.45);
    EXPECT_TRUE(s->isPlaying());  // "Star" still plays
    StepSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(nullptr);
    EXPECT_TRUE(Logged("AudioSource - Ui: PlayOneShot without a clip"));
    EXPECT_EQ(AudioRecorder::Events().size(), 2u);
}

TEST_F(AudioSourceTest, EnablingAndDisablingTheObject) {
    auto* s = Source("Sfx", nullptr);
    s->Play();
    EXPECT_TRUE(Logged("AudioSource - Sfx: Play without a clip"));
    s->clip = Clip("Hum", 3.0f);
    s->Play();
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<K>{K::Play, K::Stop}));
    s->playOnAwake = false;
    s->Play();
    EXPECT_TRUE(Logged("AudioSource - Sfx: Play on a disabled audio source"));
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);
    EXPECT_FALSE(s->isPlaying());

    // A source built with its clip starts when it wakes.
    Prefab ambience("Ambience", [](GameObject& root) {
        auto* a = root.AddComponent<AudioSource>();
        a->clip = Clip("Birds", 4.0f);
        a->loop = true;
    });
    GameObject* go = GameObject::Instantiate(ambience);
    EXPECT_TRUE(go->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(AudioRecorder::Events().back().source, "Ambience(Clone)");

    GameObject::Destroy(go);
    Step();
    EXPECT_EQ(AudioRecorder::Events().back().kind, K::Stop);
    StepSeconds(0.1);  // the frame loop must drop the destroyed source, not touch it (ASan)
}

TEST_F(AudioSourceTest, FadeVolumeTweensTheSourceVolume) {
    auto* s = Source("Music", Clip("Song", 10.0f), true);
    s->volume = 0.8f;
    s->Play();
    bool done = false;
    FadeVolume(*s, 0.0f, 0.5f).Ease(Ease::Linear).OnComplete([&] { done = true; });
    StepSeconds(0.25);
    EXPECT_NEAR(s->volume, 0.4f, 0.05f);
    EXPECT_FALSE(done);
    StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(s->volume, 0.0f);
    EXPECT_TRUE(s->isPlaying());  // a fade only changes the volume
}

// Keeps every call as text.
class FakeBackend : public AudioBackend {
public:
    std::vector<std::string> calls;
    void Start(const AudioVoice& v) override {
        calls.push_back("start " + v.clip->name + " " + v.source +
                        " vol=" + std::to_string(v.volume).substr(0, 4) + (v.loop ? " loop" : ""));
    }
    void Stop(uint64_t) override { calls.push_back("stop"); }
    void SetPaused(uint64_t, bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void SetVolume(uint64_t, float vol, float) override {
        calls.push_back("volume " + std::to_string(vol).substr(0, 4));
    }
    void SetListener(float vol, bool paused) override {
        calls.push_back("listener " + std::to_string(vol).substr(0, 4) + (paused ? " paused" : ""));
    }
};

TEST_F(AudioSourceTest, BackendHearsStartsChangesAndEnds) {
    auto backend = std::make_shared<FakeBackend>();
    AudioBackend::Set(backend);
    auto* s = Source("Music", Clip("Song", 0.2f));
    s->volume = 0.5f;
    s->Play();
    Step();
    s->volume = 0.25f;
    Step();
    s->mute = true;
    Step();
    s->Pause();
    s->UnPause();
    AudioListener::volume = 0.5f;
    Step();
    StepSeconds(0.3);
    EXPECT_EQ(backend->calls, (std::vector<std::string>{
                                  "listener 1.00", "start Song Music vol=0.50", "volume 0.25",
                                  "volume 0.00", "pause", "resume", "listener 0.50", "stop"}));

    Restart();
    EXPECT_EQ(AudioBackend::Current(), nullptr);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_TRUE(AudioRecorder::Events().empty());
}

}  // namespace
