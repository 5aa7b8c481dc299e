#include "game/merge/shell/cloud/CloudFields.h"

#include <cmath>
#include <limits>

namespace MergeGame::Cloud::Fields {
namespace {
const nlohmann::json* At(const nlohmann::json& doc, const char* key) {
    if (!doc.is_object()) return nullptr;
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
}
}  // namespace

std::optional<int32_t> Int32Of(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

int32_t Int32(const nlohmann::json& v, int32_t fallback) { return Int32Of(v).value_or(fallback); }

void Read(const nlohmann::json& doc, const char* key, int32_t& out) {
    if (const auto* v = At(doc, key)) out = Int32(*v, out);
}

void Read(const nlohmann::json& doc, const char* key, float& out) {
    const auto* v = At(doc, key);
    if (!v || !v->is_number()) return;
    const double d = v->get<double>();
    // A double beyond float's range would become infinity in the record.
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
        out = static_cast<float>(d);
}

void Read(const nlohmann::json& doc, const char* key, bool& out) {
    if (const auto* v = At(doc, key); v && v->is_boolean()) out = v->get<bool>();
}

void Read(const nlohmann::json& doc, const char* key, std::string& out) {
    if (const auto* v = At(doc, key); v && v->is_string()) out = v->get<std::string>();
}

const nlohmann::json* Array(const nlohmann::json& doc, const char* key) {
    const auto* v = At(doc, key);
    return v && v->is_array() ? v : nullptr;
}

const nlohmann::json* Map(const nlohmann::json& doc, const char* key) {
    const auto* v = At(doc, key);
    return v && v->is_object() ? v : nullptr;
}

}  // namespace MergeGame::Cloud::Fields
