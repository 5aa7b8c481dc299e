#pragma once
// The linking game's small file store: one record per file in the data folder, written whole
// through an atomic replace. A record type gives `std::string ToText() const` and
// `static std::optional<T> Read(std::string_view, std::string* error)`.
#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Pellarin {

class Serializer {
public:
    // Files larger than this are refused unread: no record of the game comes near it.
    static constexpr uintmax_t kMaxFileBytes = 1u << 20;

    // The record in the file; none when there is no file, or (logged) when it does not read.
    template <class T>
    static std::optional<T> Load(const std::string& fileName, std::string* error = nullptr) {
        std::string why = "the file could not be read";
        if (!engine::Files::Exists(fileName)) return std::nullopt;
        if (TooLarge(fileName)) {
            why = "the file is too large";
        } else if (auto text = engine::Files::ReadText(fileName)) {
            if (auto record = T::Read(*text, &why)) return record;
        }
        engine::Log::Error("Serializer - ", fileName, " does not read: ", why);
        if (error) *error = why;
        return std::nullopt;
    }
    // False (the old file left as it was) when the write fails.
    template <class T>
    static bool Save(const std::string& fileName, const T& record) {
        return engine::Files::WriteTextAtomic(fileName, record.ToText());
    }
    static bool Delete(const std::string& fileName) { return engine::Files::Delete(fileName); }

private:
    static bool TooLarge(const std::string& fileName);
};

}  // namespace Pellarin
