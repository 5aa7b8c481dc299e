#pragma once
// What the game may ask about the device it runs on. Values are read once and cached; tests set
// them, and ResetForTests() puts every device service (this, Screen, Haptics, Clipboard) back.
#include <string>
#include <string_view>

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
    // "English" until SetLanguage: tests and automated runs keep it so that they replay alike
    // everywhere; a player's run sets PlatformLanguage().
    static const std::string& Language();
    static void SetLanguage(std::string language);
    // The desktop's first preferred language (SDL's preferred locales, else LC_ALL, LC_MESSAGES
    // or LANG), or "Unknown" when none is set or it is not one the game can name.
    static std::string PlatformLanguage();
    // "vi_VN.UTF-8", "pt-BR", "zh_TW" -> "Vietnamese", "Portuguese", "ChineseTraditional";
    // "C", "POSIX", "" or an unknown code -> "Unknown".
    static std::string LanguageOfLocale(std::string_view locale);

    static void ResetForTests();
};

}  // namespace engine
