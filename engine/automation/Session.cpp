#include "engine/automation/Session.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/web/Network.h"

namespace engine::automation {
namespace {

// The engine of the run, for the clock source (there is one engine at a time).
double EngineRealtime() { return Engine::HasCurrent() ? Engine::Current().clock.realtime : 0; }

}  // namespace

Session::~Session() { End(); }

bool Session::Begin(const SessionOptions& options, std::string& error) {
    std::error_code ec;
    if (!options.dataDir.empty()) {
        dataFolder_ = std::filesystem::absolute(options.dataDir, ec);
        Files::SetDataFolder(dataFolder_);
    } else if (options.automated() || options.headless) {
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "tessera-run-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            error = "cannot make a fresh data folder";
            return false;
        }
        dataFolder_ = pattern;
        fresh_ = true;
        Files::SetDataFolder(dataFolder_);
    }

    if (options.seed) Random::Shared().Seed(*options.seed);
    // Answers from the outside world (network time above all) would differ between a run and
    // its replay: automated runs play offline.
    if (options.automated() && !options.webFile.empty()) {
        if (!SetUpWeb(options, error)) return false;
    } else if (options.automated()) {
        Network::SetOffline(true);
        offline_ = true;
    }
    if (options.fixedClock && !SetUpClock(options, error)) return false;

    if (!options.log.empty()) {
        log_ = std::fopen(options.log.c_str(), "wb");
        if (!log_) {
            error = "cannot write the log file \"" + options.log + "\"";
            return false;
        }
        std::FILE* file = log_;
        Log::SetSink([file](LogLevel level, const std::string& line) {
            const char* tag = level == LogLevel::Error     ? "E "
                              : level == LogLevel::Warning ? "W "
                                                           : "I ";
            std::fprintf(file, "%s%s\n", tag, line.c_str());
        });
        // The game switches logging off at start, as the engine it was made for does; a run
        // that asked for a log keeps it on from the first line.
        Log::KeepEnabled(true);
    }
    return true;
}

bool Session::SetUpWeb(const SessionOptions& options, std::string& error) {
    std::ifstream in(options.webFile, std::ios::binary);
    if (!in) {
        error = "cannot read the web answers file \"" + options.webFile + "\"";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const JsonValue root = ParseUntrusted<JsonValue>(text);
    auto refuse = [&](const std::string& why) {
        error = "the web answers file \"" + options.webFile + "\" " + why;
        badInput_ = true;
        return false;
    };
    if (!root.is_object()) return refuse("is not a JSON object");
    Network::CannedAnswers answers;
    for (const auto& [url, entry] : root.items()) {
        if (!entry.is_object()) return refuse("has an answer that is not an object: " + url);
        CannedAnswer answer;
        const auto status = entry.find("status");
        if (status != entry.end()) {
            if (!status->is_number_integer() || status->get<long>() < 100 ||
                status->get<long>() > 599)
                return refuse("has a status that is not 100 to 599: " + url);
            answer.status = status->get<long>();
        }
        const auto headers = entry.find("headers");
        if (headers != entry.end()) {
            if (!headers->is_object()) return refuse("has headers that are not an object: " + url);
            for (const auto& [name, value] : headers->items()) {
                if (!value.is_string()) return refuse("has a header that is not text: " + url);
                answer.headers.emplace_back(name, value.get<std::string>());
            }
        }
        const auto body = entry.find("body");
        if (body != entry.end()) {
            if (!body->is_string()) return refuse("has a body that is not text: " + url);
            answer.body = body->get<std::string>();
        }
        answers.emplace(url, std::move(answer));
    }
    Network::SetCannedAnswers(std::move(answers));
    canned_ = true;
    return true;
}

bool Session::SetUpClock(const SessionOptions& options, std::string& error) {
    DateTime start;
    DateTime::TryParse(SessionOptions::kDefaultNow, start,
                       DateStyles::AssumeUniversal | DateStyles::AdjustToUniversal);
    if (options.now) start = *options.now;
    const std::string& file = options.clockFile;
    if (!file.empty() && std::filesystem::exists(file)) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!DateTime::TryParse(Text::Trim(text), start,
                                DateStyles::AssumeUniversal | DateStyles::AdjustToUniversal)) {
            error = "the clock file \"" + file + "\" holds no UTC time";
            badInput_ = true;
            return false;
        }
    } else if (!file.empty()) {
        // First run with this file: it starts now (or at --now) and keeps that for replays.
        if (!options.now)
            start = DateTime::SpecifyKind(DateTime(DeviceClock::UtcTicks()), DateTimeKind::Utc);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << start.ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ") << "\n";
        if (!out) {
            error = "cannot write the clock file \"" + file + "\"";
            return false;
        }
    }
    startTicks_ = start.Ticks();
    const int64_t startTicks = startTicks_;
    DeviceClock::SetSource(
        [startTicks] { return startTicks + static_cast<int64_t>(EngineRealtime() * 1e7); });
    DeviceClock::SetLocalOffsetMinutes(0);
    fixedClock_ = true;
    return true;
}

void Session::End() {
    if (ended_) return;
    ended_ = true;
    if (fixedClock_) DeviceClock::Reset();
    if (offline_) Network::SetOffline(false);
    if (canned_) Network::SetCannedAnswers(std::nullopt);
    if (log_) {
        Log::KeepEnabled(false);
        Log::SetEnabled(false);
        Log::SetSink(nullptr);
        std::fclose(log_);
        log_ = nullptr;
    }
    if (fresh_) {
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
}

}  // namespace engine::automation
