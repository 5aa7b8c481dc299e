#pragma once
// The current audio-ad settings (enable, start level, pacing), replaced as a whole by remote
// configuration after each good parse.
class AudioAdRemoteConfigManager {
public:
    struct AudioAdRemoteConfig {
        bool enable = false;
        int start_level = 12;
        int pacing = 120;
        bool operator==(const AudioAdRemoteConfig&) const = default;
    };

    static const AudioAdRemoteConfig& Current();
    static void SetCurrent(const AudioAdRemoteConfig& config);
    // How many records have been published this run.
    static int Version();
};
