#pragma once
// Hands links to the system, and tells the app when it goes to the background and comes back.
// Headless, opened links are only recorded; the window front end installs a handler that opens
// the system browser or mail program.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class Application {
public:
    using OpenUrlHandler = std::function<void(const std::string& url)>;

    // Opens http://, https:// and mailto: links (scheme in any case); anything else, or a link
    // holding control characters, is refused with a log line. True when the link was opened.
    static bool OpenURL(std::string_view url);
    // Every link opened since the last clear, in order.
    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
    // An empty handler leaves links recorded only.
    static void SetOpenUrlHandler(OpenUrlHandler handler);

    // The app leaves the screen (closed, minimised, switched away from): OnApplicationPause(true)
    // first, so the game saves before anything else happens, then OnApplicationFocus(false).
    // Nothing is sent when already in the background. A new engine starts in the foreground.
    static void EnterBackground(Engine& engine);
    // Back from the background: OnApplicationPause(false), then OnApplicationFocus(true).
    static void EnterForeground(Engine& engine);
    static bool InBackground();

    // The frames a second the window's loop paces itself to; 0 (the default, and after a new
    // engine) leaves the front end's own pace. A scripted or fixed-step run keeps its step.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
};

}  // namespace engine
