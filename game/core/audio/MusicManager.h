#pragma once
// Which of the two music tracks plays: the first on the home screen, the second in a level.
#include <string>
#include <utility>
#include <vector>

class MusicManager {
public:
    using Track = std::pair<std::string, float>;

    static void Init();
    static void PlayMusic(const std::string& track, float volume);
    static void StopMusic(float seconds);
    static void playMusicAtHome();
    static void playMusicAtGame();
    static void RefreshCurrentMusic(float delay);
    static void SetMusic(std::vector<Track> musics);
    static void ResetMusic();

    static const std::vector<Track>& musics();
    static int lastPlayedMusicIndex();
};
