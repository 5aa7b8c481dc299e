#pragma once
// Hands links to the system. Headless, opened links are only recorded; the window front end
// installs a handler that opens the system browser or mail program.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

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
};

}  // namespace engine
