#include "game/level/content/SpecialEventPackManager.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"

using engine::PlayerPrefs;

void SpecialEventPackManager::UnlockSpecialEventPack(const std::string& eventName,
                                                     const std::string& eventData) {
    PlayerPrefs::SetString(eventName, eventData);
}

void SpecialEventPackManager::SetEvent(const std::string& eventName, const std::string& eventData) {
    PlayerPrefs::SetString(eventName, eventData);
}

void SpecialEventPackManager::DeleteSpecialEventPack(const std::string& eventName) {
    PlayerPrefs::DeleteKey(eventName);
}

bool SpecialEventPackManager::IsUnlockedSpecialEventPack(const std::string& eventName) {
    return !GetEvent(eventName).empty();
}

std::string SpecialEventPackManager::GetEvent(const std::string& eventName) {
    return PlayerPrefs::GetString(eventName, "");
}

engine::DateTime SpecialEventPackManager::GetEndDate(const std::string& eventData) {
    auto fields = engine::Text::Split(eventData, ',');
    engine::DateTime end;
    if (fields.empty() || !engine::DateTime::TryParse(fields[0], end))
        return engine::DateTime::MinValue();
    return end;
}

bool SpecialEventPackManager::IsAttendingEvent(const std::string& eventName) {
    std::string data = GetEvent(eventName);
    if (data.empty()) return false;
    engine::DateTime end = GetEndDate(data);
    if (end == engine::DateTime::MinValue()) return false;
    engine::DateTime now = engine::DateTime::Now();
    engine::Log::Info("SpecialEventPack - end ", end.ToString(), " now ", now.ToString());
    bool attending = end > now;
    if (attending) engine::Log::Info("SpecialEventPack - IsAttendingEvent: ", eventName);
    return attending;
}
