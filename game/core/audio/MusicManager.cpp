#include "game/core/audio/MusicManager.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"

namespace {

const std::vector<MusicManager::Track> kBuiltIn = {{"MusicBG1", 0.5f}, {"MusicBG2", 0.5f}};

struct State {
    std::vector<MusicManager::Track> musics = kBuiltIn;
    std::vector<MusicManager::Track> defaultMusic = kBuiltIn;
    int lastPlayed = -1;
};

State& S() { return engine::PerEngine<State>(); }

}  // namespace

const std::vector<MusicManager::Track>& MusicManager::musics() { return S().musics; }
int MusicManager::lastPlayedMusicIndex() { return S().lastPlayed; }

void MusicManager::Init() {
    AudioSystem::Init();
    S().musics = kBuiltIn;
    S().defaultMusic = S().musics;
}

void MusicManager::PlayMusic(const std::string& track, float volume) {
    AudioSystem::playMusic(track, volume);
}

void MusicManager::StopMusic(float seconds) { AudioSystem::StopMusic(seconds); }

void MusicManager::playMusicAtHome() {
    S().lastPlayed = 0;
    if (!S().musics.empty()) PlayMusic(S().musics[0].first, S().musics[0].second);
}

void MusicManager::playMusicAtGame() {
    S().lastPlayed = 1;
    const auto& m = S().musics;
    if (m.empty()) return;
    const auto& t = m.size() > 1 ? m[1] : m[0];
    PlayMusic(t.first, t.second);
}

void MusicManager::RefreshCurrentMusic(float delay) {
    if (delay > 0) {
        engine::Tweens::DelayedCall(delay, [] {
            RefreshCurrentMusic(0);
        }).Clock(engine::TweenClock::Real);
        return;
    }
    if (S().lastPlayed == 0)
        playMusicAtHome();
    else if (S().lastPlayed == 1)
        playMusicAtGame();
}

void MusicManager::SetMusic(std::vector<Track> musics) { S().musics = std::move(musics); }

void MusicManager::ResetMusic() { S().musics = S().defaultMusic; }
