#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cstdint>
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

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Fnv1a(std::string_view text, std::uint64_t basis) {
    std::uint64_t h = basis;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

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
        const std::string salted = "tessera-device:" + machine;
        return Hex(Mix(Fnv1a(salted, 0xcbf29ce484222325ULL)),
                   Mix(Fnv1a(salted, 0x84222325cbf29ce4ULL)));
    }
    std::random_device random;
    auto draw = [&random] {
        return (static_cast<std::uint64_t>(random()) << 32) ^ static_cast<std::uint64_t>(random());
    };
    const std::uint64_t high = draw();
    return Hex(high, draw());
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
    static const std::string model = [] {
        std::string name = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
        return name.empty() ? std::string("Unknown") : name;
    }();
    return model;
}

const std::string& Device::Language() { return Current().language; }

void Device::SetLanguage(std::string language) { Current().language = std::move(language); }

void Device::ResetForTests() {
    Current() = State{};
    Screen::ResetForTests();
    Haptics::ResetForTests();
    Clipboard::ResetForTests();
}

}  // namespace engine
