#pragma once
// The audio ad: a short audio advert offered when a level starts, with its small icon on screen.
// It is offered only while ads are not removed, the remote audio-ad record enables it (and
// "ForceOffAudioAds" does not), the level number has reached its start level and its pacing
// (seconds of real time) has passed since the last one played; `force` skips the record's rules.
#include <functional>
#include <string>

class AudioAdListenerInstaller {
public:
    // The callback gets whether an audio ad played; it always runs (later when one is offered).
    static void CheckAndShowAudioAds(const std::string& showLocation, bool force,
                                     std::function<void(bool)> callback);
    // Where the icon stands ("play" on the play screen), empty while it is not shown.
    static const std::string& AudioAdIconLocation();
    // Takes the icon away (before a full-screen ad).
    static void RemoveAudioAdIcon();
};
