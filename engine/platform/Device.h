#pragma once
// What the game may ask about the device it runs on. Values are read once and cached; tests set
// them, and ResetForTests() puts every device service (this, Screen, Haptics, Clipboard) back.
#include <string>

namespace engine {

class Device {
public:
    // 32 lowercase hex characters, the same for the whole process. By default derived from the
    // machine id (never the id itself), else drawn at random once.
    static const std::string& UniqueIdentifier();
    // An empty text goes back to the default.
    static void SetUniqueIdentifier(std::string id);

    // For example "Linux 6.1.0-18-amd64".
    static const std::string& OperatingSystem();
    // The hardware's product name when the system tells it, else "Unknown".
    static const std::string& Model();

    // The system language as an English name without blanks ("English", "ChineseSimplified").
    static const std::string& Language();
    static void SetLanguage(std::string language);

    static void ResetForTests();
};

}  // namespace engine
