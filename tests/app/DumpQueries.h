#pragma once
// Questions the app tests ask of a `--dump` file: which active objects lie under a path, what a
// setting holds, how often an analytics event went out.
#include <nlohmann/json.hpp>
#include <string>

namespace tessera::apptest {

// The dumped (active) objects whose path starts with `prefix`.
inline int CountUnder(const nlohmann::ordered_json& dump, const std::string& prefix) {
    int n = 0;
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"])
            n += o["path"].get<std::string>().rfind(prefix, 0) == 0;
    return n;
}

// A setting's value, or null when the store has no such key.
inline nlohmann::ordered_json SettingOf(const nlohmann::ordered_json& dump,
                                        const std::string& key) {
    return dump["settings"].contains(key) ? dump["settings"][key]["value"]
                                          : nlohmann::ordered_json();
}

// How many analytics records of `event` the run sent.
inline int SentCount(const nlohmann::ordered_json& dump, const std::string& event) {
    int n = 0;
    for (const auto& e : dump["analytics"]) n += e["name"] == event;
    return n;
}

}  // namespace tessera::apptest
