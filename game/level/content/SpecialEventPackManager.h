#pragma once
// Per-event pack records in the settings store: under the event's name, a text whose first
// comma-separated field is the event's end date (en-US date form).
#include <string>

#include "engine/core/DateTime.h"

class SpecialEventPackManager {
public:
    static void UnlockSpecialEventPack(const std::string& eventName, const std::string& eventData);
    static void SetEvent(const std::string& eventName, const std::string& eventData);
    static void DeleteSpecialEventPack(const std::string& eventName);
    static bool IsUnlockedSpecialEventPack(const std::string& eventName);
    static std::string GetEvent(const std::string& eventName);
    // The first field as a date, or DateTime::MinValue when there is none or it does not parse.
    static engine::DateTime GetEndDate(const std::string& eventData);
    // A record whose end date lies after the current local time.
    static bool IsAttendingEvent(const std::string& eventName);
};
