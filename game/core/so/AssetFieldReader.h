#pragma once
// Reads one field of an asset's data file into a value of the asset's element type. A field
// that is absent, or that does not hold a value of the type, leaves the value as it was and
// answers false. Sound clips are named by resource path; scene objects and pictures made at run
// time cannot be named in an asset's file and are never read.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/resources/Image.h"

namespace SoSystem {

class AssetFieldReader {
public:
    static bool Read(const engine::JsonNode& node, bool& out);
    static bool Read(const engine::JsonNode& node, int32_t& out);
    static bool Read(const engine::JsonNode& node, int64_t& out);
    static bool Read(const engine::JsonNode& node, float& out);
    static bool Read(const engine::JsonNode& node, std::string& out);
    static bool Read(const engine::JsonNode& node, engine::Vec3& out);
    static bool Read(const engine::JsonNode& node, std::shared_ptr<engine::AudioClip>& out);
    static bool Read(const engine::JsonNode& node, engine::Ref<engine::GameObject>& out);
    static bool Read(const engine::JsonNode& node, std::shared_ptr<engine::Image>& out);

    // A type of a higher layer reads through a free ReadAssetField(node, value) declared beside
    // it (found by argument-dependent lookup), so this reader never includes that layer.
    template <class T>
    requires requires(const engine::JsonNode& n, T& v) {
        { ReadAssetField(n, v) } -> std::same_as<bool>;
    }
    static bool Read(const engine::JsonNode& node, T& out) { return ReadAssetField(node, out); }

    template <class T>
    static bool Read(const engine::JsonNode& node, std::vector<T>& out) {
        if (!node.IsArray()) return false;
        std::vector<T> items;
        for (const auto& child : node.Children()) {
            T item{};
            if (Read(child, item)) items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    // The member `key` of an object node, when present.
    template <class T>
    static bool ReadMember(const engine::JsonNode& fields, std::string_view key, T& out) {
        return fields.HasKey(key) && Read(fields[key], out);
    }
};

}  // namespace SoSystem
