// The command line: the input, split at NUL bytes, is the argument list. Any list either runs,
// asks for help or is refused in one line, without a crash or an exception; what runs is in
// range, and a seed read from it reads back the same from its decimal text.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/automation/SessionOptions.h"

using engine::automation::SessionOptions;

namespace {

SessionOptions::Parsed Parse(const std::vector<std::string>& args, SessionOptions& out,
                             std::string& message) {
    std::vector<const char*> argv{"tessera"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    return SessionOptions::Parse(static_cast<int>(argv.size()), argv.data(), out, message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (char c : fuzz::Text(data, size)) {
        if (c == '\0')
            args.emplace_back();
        else
            args.back() += c;
    }
    if (args.size() > 64) return 0;
    SessionOptions o;
    std::string message;
    switch (Parse(args, o, message)) {
        case SessionOptions::Parsed::Refused:
            fuzz::Check(!message.empty(), "a refusal says why");
            return 0;
        case SessionOptions::Parsed::Help:
            fuzz::Check(message.find("--seed") != std::string::npos, "help lists the options");
            return 0;
        case SessionOptions::Parsed::Run: break;
    }
    fuzz::Check(o.step >= SessionOptions::kMinStep * 0.999f && o.step <= 1,
                "the frame time is in range");
    fuzz::Check(o.frames >= -1, "a frame count is not negative");
    fuzz::Check(!o.automated() || o.fixedClock, "an automated run fixes the clock");
    if (o.seed) {
        SessionOptions again;
        fuzz::Check(Parse({"--seed", std::to_string(*o.seed)}, again, message) ==
                            SessionOptions::Parsed::Run &&
                        again.seed == o.seed,
                    "the seed reads back from its decimal text");
    }
    return 0;
}
