#include "engine/automation/SessionOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace engine::automation {
namespace {

bool ParseUtc(const std::string& text, DateTime& out) {
    return DateTime::TryParse(text, out,
                              DateStyles::AssumeUniversal | DateStyles::AdjustToUniversal);
}

// Decimal digits only: CLI11's own conversion saturates past 2^64 and wraps "-1".
bool ParseSeed(const std::string& text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out, 10);
    return ec == std::errc() && at == end && !text.empty();
}

// Every valued option is taken as text and converted here, so each refusal names its option
// and the value in the same words.
struct Valued {
    std::string names;  // CLI11's "--data,--data-dir"
    std::string type;   // shown in --help
    std::string help;
    // Stores the value; false with what the option needs ("a frame count").
    std::function<bool(const std::string&, SessionOptions&, std::string&)> take;
};

std::vector<Valued> ValuedOptions() {
    auto text = [](std::string SessionOptions::*field) {
        return [field](const std::string& v, SessionOptions& o, std::string&) {
            o.*field = v;
            return true;
        };
    };
    return {
        {"--frames", "N", "run N frames (headless default 600; with a script, until it ends)",
         [](const std::string& v, SessionOptions& o, std::string& need) {
             need = "a frame count";
             return Text::ParseInt(v, o.frames) && o.frames >= 0;
         }},
        {"--screenshot", "FILE", "write the last frame as a PNG",
         text(&SessionOptions::screenshot)},
        {"--data,--data-dir", "DIR",
         "the data folder (automated and headless runs otherwise get a fresh temporary one)",
         text(&SessionOptions::dataDir)},
        {"--remote,--remote-config", "FILE", "remote configuration values, a JSON object",
         text(&SessionOptions::remoteFile)},
        {"--seed", "S", "seed of the random source, 0 to 18446744073709551615",
         [](const std::string& v, SessionOptions& o, std::string& need) {
             need = "a whole number from 0 to 18446744073709551615";
             uint64_t s = 0;
             if (!ParseSeed(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--clock", "fixed|FILE",
         "fix the device clock; FILE keeps its start instant (read when it exists, else written)",
         [](const std::string& v, SessionOptions& o, std::string&) {
             o.fixedClock = true;
             if (v != "fixed") o.clockFile = v;
             return true;
         }},
        {"--now", "TIME", "start instant of the fixed clock, UTC, like 2027-01-01T09:00:00Z",
         [](const std::string& v, SessionOptions& o, std::string& need) {
             need = "a UTC time like 2027-01-01T09:00:00Z";
             DateTime t;
             if (!ParseUtc(v, t)) return false;
             o.now = t;
             return true;
         }},
        {"--step", "SECONDS", "the frame time (default 1/60)",
         [](const std::string& v, SessionOptions& o, std::string& need) {
             need = "seconds from 0.0001 to 1";
             double s = 0;
             if (!Text::ParseDouble(v, s) || !std::isfinite(s) || s < SessionOptions::kMinStep ||
                 s > 1)
                 return false;
             o.step = static_cast<float>(s);
             return true;
         }},
        {"--script", "FILE", "play an input script", text(&SessionOptions::script)},
        {"--dump", "FILE", "write a state dump at the end", text(&SessionOptions::dump)},
        {"--log", "FILE", "write the engine log to FILE", text(&SessionOptions::log)},
        {"--record", "FILE", "write this run's input as a script that replays it",
         text(&SessionOptions::record)},
        {"--web", "FILE",
         "what outside servers answer in an automated run (a JSON object by address); any "
         "other address fails as offline",
         text(&SessionOptions::webFile)},
    };
}

// The first name of "--data,--data-dir".
std::string FirstName(const std::string& names) { return names.substr(0, names.find(',')); }

}  // namespace

SessionOptions::Parsed SessionOptions::Parse(int argc, const char* const* argv, SessionOptions& out,
                                             std::string& message) {
    out = SessionOptions{};
    CLI::App app("Tessera, a triple tile-match puzzle game.", "tessera");
    app.footer(
        "Any of --seed, --clock, --now, --script, --dump, --record and --web makes the run automated: "
        "it fixes the device clock (at --now, else 2027-01-01T09:00:00Z, unless --clock names a "
        "file) and plays offline (with --web, against the answers it lists). Exit codes: 0 done, 1 a failure (named on stderr), 2 a bad "
        "command line or script, 3 a script step failed.");
    app.add_flag("--headless", out.headless, "no window (also without a display)");
    const std::vector<Valued> valued = ValuedOptions();
    std::vector<std::string> values(valued.size());
    std::vector<CLI::Option*> given(valued.size());
    for (size_t i = 0; i < valued.size(); ++i)
        given[i] =
            app.add_option(valued[i].names, values[i], valued[i].help)->type_name(valued[i].type);
    // CLI11 hands an option with no value the next option as its value: refuse that first.
    for (int a = 1; a < argc; ++a) {
        for (const Valued& option : valued) {
            const std::string names = "," + option.names + ",";
            const std::string arg = argv[a];
            if (arg.rfind("--", 0) != 0 || names.find("," + arg + ",") == std::string::npos)
                continue;
            if (a + 1 >= argc || std::string_view(argv[a + 1]).rfind("--", 0) == 0) {
                message = arg + " needs a value";
                return Parsed::Refused;
            }
        }
    }
    // Left over arguments are named here, first one first.
    app.allow_extras();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        return Parsed::Help;
    } catch (const CLI::ParseError& e) {
        message = e.what();
        return Parsed::Refused;
    }
    if (const std::vector<std::string> extra = app.remaining(); !extra.empty()) {
        const std::string& first = extra.front();
        message = (first.rfind("-", 0) == 0 ? "unknown option \"" : "unexpected argument \"") +
                  first + "\"";
        return Parsed::Refused;
    }
    for (size_t i = 0; i < valued.size(); ++i) {
        if (given[i]->count() == 0) continue;
        const std::string name = FirstName(valued[i].names);
        const std::string& v = values[i];
        if (v.empty()) {
            message = name + " needs a value";
            return Parsed::Refused;
        }
        std::string need;
        if (!valued[i].take(v, out, need)) {
            message = name + " needs " + need + ", not \"" + v + "\"";
            return Parsed::Refused;
        }
    }
    // Two runs of the same options must see the same dates.
    if (out.automated()) out.fixedClock = true;
    return Parsed::Run;
}

}  // namespace engine::automation
