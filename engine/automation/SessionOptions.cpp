#include "engine/automation/SessionOptions.h"

#include <cmath>
#include <string_view>

#include "engine/core/Text.h"

namespace engine::automation {
namespace {

bool ParseUtc(const std::string& text, DateTime& out) {
    return DateTime::TryParse(text, out,
                              DateStyles::AssumeUniversal | DateStyles::AdjustToUniversal);
}

}  // namespace

bool SessionOptions::Parse(int argc, const char* const* argv, SessionOptions& out,
                           std::string& error) {
    out = SessionOptions{};
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::optional<std::string> inlineValue;
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--headless") {
            out.headless = true;
            continue;
        }
        static constexpr std::string_view kValued[] = {
            "--frames",        "--screenshot", "--data",  "--data-dir", "--remote",
            "--remote-config", "--seed",       "--clock", "--now",      "--step",
            "--script",        "--dump",       "--log",   "--record"};
        bool valued = false;
        for (std::string_view v : kValued) valued = valued || name == v;
        if (!valued) continue;
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            error = name + " needs a value";
            return false;
        }
        if (value.empty()) {
            error = name + " needs a value";
            return false;
        }
        if (name == "--frames") {
            if (!Text::ParseInt(value, out.frames) || out.frames < 0) {
                error = "--frames needs a frame count, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--screenshot") {
            out.screenshot = value;
        } else if (name == "--data" || name == "--data-dir") {
            out.dataDir = value;
        } else if (name == "--remote" || name == "--remote-config") {
            out.remoteFile = value;
        } else if (name == "--seed") {
            int64_t s = 0;
            if (value[0] == '-' || !Text::ParseLong(value, s)) {
                error = "--seed needs a whole number 0 or more, not \"" + value + "\"";
                return false;
            }
            out.seed = static_cast<uint64_t>(s);
        } else if (name == "--clock") {
            out.fixedClock = true;
            if (value != "fixed") out.clockFile = value;
        } else if (name == "--now") {
            DateTime t;
            if (!ParseUtc(value, t)) {
                error = "--now needs a UTC time like 2027-01-01T09:00:00Z, not \"" + value + "\"";
                return false;
            }
            out.now = t;
            out.fixedClock = true;
        } else if (name == "--step") {
            double s = 0;
            if (!Text::ParseDouble(value, s) || !std::isfinite(s) || s <= 0 || s > 1) {
                error = "--step needs seconds above 0 and at most 1, not \"" + value + "\"";
                return false;
            }
            out.step = static_cast<float>(s);
        } else if (name == "--script") {
            out.script = value;
        } else if (name == "--dump") {
            out.dump = value;
        } else if (name == "--log") {
            out.log = value;
        } else if (name == "--record") {
            out.record = value;
        }
    }
    return true;
}

}  // namespace engine::automation
