/*
 * Reports on the machine the program runs on: an identifier, the system name, the model and the
 * language. Identifier and language can be set and live in one State; system name, model and
 * fallback identifier are worked out on first use and kept until the process ends.
 * PlatformLanguage finds a locale and has LanguageOfLocale turn it into a language name, but
 * Language() consults neither and stays English until SetLanguage is called.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string_view>
#include <utility>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

constexpr const char* kDefaultLanguage = "English";

// Returns an empty string when the file cannot be read, which callers take as no value. getline
// removes only the newline, so a trailing carriage return or blank is cut here.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

// The finishing steps of SplitMix64. Each can be undone, so different inputs stay different while
// their bits are spread over the whole word.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The basis is a parameter so that one text can yield two different hashes, one for each half of
// the identifier.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t basis) {
    std::uint64_t h = basis;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Writes each half from its right end, lowest four bits first: i = 0 fills out[15] and out[31].
// Leading zeros stay, so the length is fixed at 32.
std::string Hex(std::uint64_t high, std::uint64_t low) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        out[15 - i] = kDigits[(high >> (4 * i)) & 0xf];
        out[31 - i] = kDigits[(low >> (4 * i)) & 0xf];
    }
    return out;
}

std::string DefaultIdentifier() {
    // Salted so the app never hands out the machine id itself, which other programs share.
    const std::string machine = ReadFirstLine("/etc/machine-id");
    if (!machine.empty()) {
        // The same machine id gives the same identifier on every run; changing this salt or either
        // basis changes them all.
        const std::string salted = "tessera-device:" + machine;
        return Hex(Mix(Fnv1a(salted, 0xcbf29ce484222325ULL)),
                   Mix(Fnv1a(salted, 0x84222325cbf29ce4ULL)));
    }
    // Without a machine id the identifier is random and is not saved here, so the next run draws
    // another.
    std::random_device random;
    auto draw = [&random] {
        return (static_cast<std::uint64_t>(random()) << 32) ^ static_cast<std::uint64_t>(random());
    };
    const std::uint64_t high = draw();
    return Hex(high, draw());
}

// ISO 639-1 codes and the names the game's tables use for them.
struct LanguageName {
    const char* code;
    const char* name;
};
// Hebrew and Indonesian are listed under their former codes iw and in as well. Chinese is absent
// because LanguageOfLocale settles it by script or region.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct State {
    std::string identifier;  // empty: the default
    std::string language = kDefaultLanguage;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

// The reference may point at the stored setting, so a later SetUniqueIdentifier can change what it
// shows. Setting an empty id brings back the same fallback as before.
const std::string& Device::UniqueIdentifier() {
    static const std::string fallback = DefaultIdentifier();
    const auto& set = Current().identifier;
    return set.empty() ? fallback : set;
}

void Device::SetUniqueIdentifier(std::string id) { Current().identifier = std::move(id); }

const std::string& Device::OperatingSystem() {
    static const std::string os = [] {
        utsname names{};
        if (uname(&names) != 0) return std::string("Unknown");
        return std::string(names.sysname) + " " + names.release;
    }();
    return os;
}

const std::string& Device::Model() {
    // A failed read is cached too: the answer then stays "Unknown" for the life of the process.
    static const std::string model = [] {
        std::string name = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
        return name.empty() ? std::string("Unknown") : name;
    }();
    return model;
}

const std::string& Device::Language() { return Current().language; }

void Device::SetLanguage(std::string language) { Current().language = std::move(language); }

// "zh_TW.UTF-8" is cut to "zh_tw", giving code "zh" and rest "tw", so ChineseTraditional; "pt-BR"
// gives Portuguese, and "C" gives Unknown.
std::string Device::LanguageOfLocale(std::string_view locale) {
    // "ll[_-]Region[.charset][@modifier]"
    const std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    const std::string code = text.substr(0, text.find_first_of("_-"));
    // Without a separator code equals text, and substr would start past the end and throw; the
    // size test prevents that.
    const std::string rest = code.size() < text.size() ? text.substr(code.size() + 1) : "";
    if (code == "zh") {
        // The script is matched as a prefix, so "hant_hk" counts, while a region must be the whole
        // rest. "zh_Hans_HK" is therefore simplified.
        const bool traditional =
            rest.rfind("hant", 0) == 0 || rest == "tw" || rest == "hk" || rest == "mo";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LanguageName& l : kLanguages)
        if (code == l.code) return l.name;
    return "Unknown";
}

std::string Device::PlatformLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Copied before SDL_free, which releases the strings along with the list.
        std::string first = locales[0].language ? locales[0].language : "";
        if (!first.empty() && locales[0].country) first += std::string("_") + locales[0].country;
        SDL_free(locales);
        // The first locale decides even if its language is not in the table; the environment is
        // then not asked.
        if (!first.empty()) return LanguageOfLocale(first);
    }
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty variable
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageOfLocale(value);
    }
    return "Unknown";
}

// The cached system name, model and fallback identifier survive this, being statics inside their
// functions.
void Device::ResetForTests() {
    Current() = State{};
    Screen::ResetForTests();
    Haptics::ResetForTests();
    Clipboard::ResetForTests();
}

}  // namespace engine
