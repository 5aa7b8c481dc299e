#include "game/social/services/ShareManager.h"

#include <exception>
#include <filesystem>
#include <source_location>
#include <system_error>

#include "game/social/services/LoginManager.h"

std::optional<std::string> ShareConfig::ResolvePluginFile() {
    try {
        const std::string file = std::source_location::current().file_name();
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    } catch (const std::exception& e) {
        Logger::Log(e.what());
    }
    return std::nullopt;
}

void ShareManager::GenerateLink(std::function<void(std::optional<std::string>)> callback) {
    if (!LoginManager::CurrentUser()) Logger::LogError("Firebase not logged in.");
    if (callback) callback(std::nullopt);
}

std::map<std::string, std::string> ShareUtils::GetParametersFromUrl(const std::string& url) {
    std::map<std::string, std::string> out;
    const size_t q = url.find('?');
    if (q == std::string::npos) return out;
    std::string query = url.substr(q + 1);
    query = query.substr(0, query.find('#'));
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string item;
        for (char c : query.substr(start, end - start))
            if (c != '?') item.push_back(c);
        if (!item.empty()) {
            const size_t eq = item.find('=');
            const std::string key = item.substr(0, eq);
            std::string value;
            if (eq != std::string::npos) {
                value = item.substr(eq + 1);
                value = value.substr(0, value.find('='));
            }
            out[key] = value;
        }
        start = end + 1;
    }
    return out;
}
