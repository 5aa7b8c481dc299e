#pragma once
// Turns the bytes of a web response (UTF-8 JSON text) into a record, filling its fields by name.
// The record type states its fields for the JSON reader, e.g.
//   struct Reply { std::string status; int count = 0; };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reply, status, count)
// Fields absent from the text keep their defaults. Text that is not JSON, or a field of the
// wrong kind, logs and gives a default record.
#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

class ResponseDataConverter {
public:
    template <class T>
    static T ConvertJson(std::span<const std::uint8_t> rawData) {
        const std::string text(reinterpret_cast<const char*>(rawData.data()), rawData.size());
        const auto json = engine::ParseUntrusted(text);
        if (json.is_discarded()) {
            engine::Log::Warning("ResponseDataConverter - response is not JSON");
            return T{};
        }
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warning("ResponseDataConverter - response does not fit: ", e.what());
            return T{};
        }
    }
};
