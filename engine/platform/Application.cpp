/*
 * Holds app-wide state: the links opened, the handler that passes them on, the background flag and
 * the target frame rate. OpenURL filters a link, records it and only then calls the handler, so
 * the record exists with or without one. EnterBackground and EnterForeground share one flag, which
 * turns repeated calls into no-ops.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

Application::OpenUrlHandler& Handler() {
    static Application::OpenUrlHandler handler;
    return handler;
}

bool& Background() {
    static bool background = false;
    return background;
}
// The constant exists for its initialiser, which registers the reset; the comma expression merely
// gives it a value.
const bool kBackgroundReset = (Engine::RegisterReset([] { Background() = false; }), true);

int& FrameRate() {
    static int framesPerSecond = 0;
    return framesPerSecond;
}
const bool kFrameRateReset = (Engine::RegisterReset([] { FrameRate() = 0; }), true);

// Only text is lowered, and only A to Z, so prefix must be given in lower case. The size test
// keeps std::equal from reading past the end of text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == ((t >= 'A' && t <= 'Z') ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

bool IsOpenable(std::string_view url) {
    // A control character could end the link early where the front end passes it on.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Where char is signed, bytes from 0x80 up would be negative and pass for control
            // characters without this cast.
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 || u == 0x7f;
        })) {
        return false;
    }
    const bool web = (StartsWithNoCase(url, "http://") && url.size() > 7) ||
                     (StartsWithNoCase(url, "https://") && url.size() > 8);
    const bool mail = StartsWithNoCase(url, "mailto:") && url.size() > 7;
    return web || mail;
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Application - refused to open URL: ", url);
        return false;
    }
    Opened().emplace_back(url);
    Log::Info("Application - open URL: ", url);
    if (auto& handler = Handler()) {
        // A reference to the recorded string would not do: a nested OpenURL can grow the vector
        // and move its elements.
        const std::string link(url);  // the handler may open more links
        handler(link);
    }
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() { return Opened(); }

void Application::ClearOpenedUrls() { Opened().clear(); }

void Application::SetOpenUrlHandler(OpenUrlHandler handler) { Handler() = std::move(handler); }

void Application::EnterBackground(Engine& engine) {
    if (Background()) return;
    // Set before the callbacks run, so one that asks InBackground() sees the new state and a
    // nested call returns at once.
    Background() = true;
    engine.SendApplicationPause(true);
    engine.SendApplicationFocus(false);
}

void Application::EnterForeground(Engine& engine) {
    if (!Background()) return;
    Background() = false;
    engine.SendApplicationPause(false);
    engine.SendApplicationFocus(true);
}

bool Application::InBackground() { return Background(); }

void Application::SetTargetFrameRate(int framesPerSecond) {
    FrameRate() = std::max(framesPerSecond, 0);
}

int Application::TargetFrameRate() { return FrameRate(); }

}  // namespace engine
