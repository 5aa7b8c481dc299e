#pragma once
// The configuration assets of the framework's elements, built-in JSON under an element's
// configuration folder:
//   "GameEventAssetData":     {"GameEventAudioList": {"GameEventAudioItems":
//                              [{"AudioName": "key", "RealName": "sound", "Volumn": 1.0}]}}
//   "GameEventGeneralConfig": {"AutoDestroyAudioObject": true}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QVXGameEvent {

struct GameEventAudioItem {
    std::string AudioName;  // the key events use
    std::string RealName;   // the sound's name in the host's sound system
    float Volumn = 1;       // spelled so in the asset
};

struct GameEventAudioList {
    std::vector<GameEventAudioItem> GameEventAudioItems;
    // The first item of that name, or none.
    const GameEventAudioItem* GetAudioItem(const std::string& name) const;
};

struct GameEventAssetData {
    static constexpr const char* kAssetName = "GameEventAssetData";
    QVXGameEvent::GameEventAudioList GameEventAudioList;
    // None (with the reason) when the text is not such an asset.
    static std::optional<GameEventAssetData> Parse(std::string_view text, std::string* error);
};

struct GameEventGeneralConfig {
    static constexpr const char* kAssetName = "GameEventGeneralConfig";
    // The framework destroys a sound's object itself after stopping it.
    bool AutoDestroyAudioObject = true;
    static std::optional<GameEventGeneralConfig> Parse(std::string_view text, std::string* error);
};

}  // namespace QVXGameEvent
