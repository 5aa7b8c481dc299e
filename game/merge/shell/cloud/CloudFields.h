#pragma once
// Reading the fields of a stored cloud document into a record: a field that is missing, null or
// of another kind leaves the record's default (an integer beyond 32 bits too), so a document
// written by an older or damaged client still reads.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace MergeGame::Cloud::Fields {

void Read(const nlohmann::json& doc, const char* key, int32_t& out);
void Read(const nlohmann::json& doc, const char* key, float& out);
void Read(const nlohmann::json& doc, const char* key, bool& out);
void Read(const nlohmann::json& doc, const char* key, std::string& out);
// The array under key, or null when there is none.
const nlohmann::json* Array(const nlohmann::json& doc, const char* key);
// The map under key, or null when there is none.
const nlohmann::json* Map(const nlohmann::json& doc, const char* key);
// The 32-bit integer a stored value holds, or none (another kind, or beyond 32 bits).
std::optional<int32_t> Int32Of(const nlohmann::json& value);
// The same, or fallback.
int32_t Int32(const nlohmann::json& value, int32_t fallback = 0);

// Reads each map of the array under key with Record::FromDocument (other elements are left out).
template <class Record, class List>
void ReadList(const nlohmann::json& doc, const char* key, List& out) {
    out.clear();
    if (const nlohmann::json* a = Array(doc, key))
        for (const auto& e : *a)
            if (e.is_object()) out.push_back(Record::FromDocument(e));
}

template <class List>
nlohmann::json WriteList(const List& list) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : list) a.push_back(e.ToDocument());
    return a;
}

}  // namespace MergeGame::Cloud::Fields
