#pragma once
// Hands a link to the desktop (the system browser or mail program), for the window front end's
// Application::SetOpenUrlHandler. Headless runs install nothing and only record their links.
#include <string>

namespace engine {

// True when the desktop took the link; otherwise one line on stderr says why.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace engine
