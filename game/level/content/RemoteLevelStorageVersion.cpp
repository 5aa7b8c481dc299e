#include "game/level/content/RemoteLevelStorageVersion.h"

#include <nlohmann/json.hpp>
#include "engine/core/Json.h"

std::optional<RemoteLevelStorageVersion> RemoteLevelStorageVersion::Parse(const std::string& text,
                                                                          std::string& error) {
    error.clear();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    auto j = engine::ParseUntrusted(text);
    if (j.is_discarded()) {
        error = "Unexpected character encountered while parsing value.";
        return std::nullopt;
    }
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) {
        error = "Cannot deserialize the current JSON value into type 'RemoteLevelStorageVersion'.";
        return std::nullopt;
    }
    RemoteLevelStorageVersion r;
    // Texts take numbers as their text form, and flags their text forms "true" / "false", as
    // the record's writers are not strict about quotes.
    auto text_of = [&](const char* key, std::string& out) {
        if (!j.contains(key) || j[key].is_null()) return true;
        const auto& v = j[key];
        if (v.is_string())
            out = v.get<std::string>();
        else if (v.is_number_integer())
            out = std::to_string(v.get<long long>());
        else if (v.is_number() || v.is_boolean())
            out = v.dump();
        else
            return false;
        return true;
    };
    auto flag_of = [&](const char* key, bool& out) {
        if (!j.contains(key) || j[key].is_null()) return true;
        const auto& v = j[key];
        if (v.is_boolean())
            out = v.get<bool>();
        else if (v.is_string() && (v == "true" || v == "True"))
            out = true;
        else if (v.is_string() && (v == "false" || v == "False"))
            out = false;
        else
            return false;
        return true;
    };
    if (!text_of("StorageLocation", r.StorageLocation) || !text_of("Version", r.Version) ||
        !flag_of("UseCsvConfig", r.UseCsvConfig) || !flag_of("UseLocalCsv", r.UseLocalCsv)) {
        error = "Error converting value in 'RemoteLevelStorageVersion'.";
        return std::nullopt;
    }
    return r;
}
