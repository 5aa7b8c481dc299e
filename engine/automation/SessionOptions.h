#pragma once
// The command line of a run of the game (`tessera --help` prints this list):
//   --headless                 no window
//   --frames N                 run N frames (headless default 600; with a script, until it ends)
//   --screenshot FILE          the last frame as a PNG
//   --data DIR                 the data folder (alias --data-dir); automated and headless runs
//                              otherwise get a fresh temporary one, removed at the end
//   --remote FILE              remote configuration values, a JSON object (alias --remote-config)
//   --seed S                   seeds the random source (an unsigned 64-bit number)
//   --clock fixed|FILE         the device clock starts at --now and advances with the frames;
//                              FILE holds that instant: read when it exists, else written with
//                              the instant this run starts at (to replay the run later)
//   --now 2027-01-01T09:00:00Z the start instant (UTC) of a fixed clock
//   --step SECONDS             the frame time (default 1/60, from 0.0001 to 1)
//   --script FILE              input script (see InputScript.h)
//   --dump FILE                a state dump at the end (see StateDump.h)
//   --log FILE                 the engine log, written to FILE
//   --web FILE                 what outside servers answer in an automated run, a JSON object
//                              {"address": {"status": 200, "headers": {..}, "body": ".."}}; any
//                              other address fails as if offline
//   --record FILE              writes the input of this run as a script (with the window: what
//                              the player did); the game then draws and prints a seed when none
//                              is given, so the script replays the run
// A run is automated when any of --seed, --clock, --now, --script, --dump, --record or --web is
// given; every automated run fixes the device clock (at --now, else kDefaultNow, unless --clock
// names a file) and plays offline (no web requests reach out; with --web, only the answers it
// lists come back). Under a fixed clock local time is UTC.
// Unknown options, stray arguments, a repeated option and a missing or malformed value are
// refused.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine::automation {

struct SessionOptions {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string dataDir;
    std::string remoteFile;
    std::optional<uint64_t> seed;
    bool fixedClock = false;
    std::string clockFile;
    std::optional<DateTime> now;
    float step = 1.0f / 60;
    std::string script;
    std::string dump;
    std::string log;
    std::string record;
    std::string webFile;

    bool automated() const {
        return seed || fixedClock || now || !script.empty() || !dump.empty() || !record.empty() ||
               !webFile.empty();
    }

    static constexpr const char* kDefaultNow = "2027-01-01T09:00:00Z";
    // Shorter frames than this would take the run hours of steps per game second.
    static constexpr double kMinStep = 1e-4;

    enum class Parsed {
        Run,      // `out` holds the options
        Help,     // --help: `message` is the option list
        Refused,  // `message` names the option and what is wrong, in one line
    };
    static Parsed Parse(int argc, const char* const* argv, SessionOptions& out,
                        std::string& message);
};

}  // namespace engine::automation
