#include "game/core/so/AssetFieldReader.h"

#include "engine/core/Text.h"
#include "engine/resources/Resources.h"

namespace SoSystem {

bool AssetFieldReader::Read(const engine::JsonNode& node, bool& out) {
    if (!node.IsBool() && !node.IsNumber()) return false;
    out = node.AsBool();
    return true;
}

bool AssetFieldReader::Read(const engine::JsonNode& node, int32_t& out) {
    if (!node.IsNumber()) return false;
    return engine::Text::ParseInt(node.Value(), out);
}

bool AssetFieldReader::Read(const engine::JsonNode& node, int64_t& out) {
    if (!node.IsNumber()) return false;
    return engine::Text::ParseLong(node.Value(), out);
}

bool AssetFieldReader::Read(const engine::JsonNode& node, float& out) {
    if (!node.IsNumber()) return false;
    return engine::Text::ParseFloat(node.Value(), out);
}

bool AssetFieldReader::Read(const engine::JsonNode& node, std::string& out) {
    if (!node.IsString()) return false;
    out = node.Value();
    return true;
}

bool AssetFieldReader::Read(const engine::JsonNode& node, engine::Vec3& out) {
    if (!node.IsObject()) return false;
    engine::Vec3 v = out;
    bool any = ReadMember(node, "x", v.x);
    any = ReadMember(node, "y", v.y) || any;
    any = ReadMember(node, "z", v.z) || any;
    if (!any) return false;
    out = v;
    return true;
}

bool AssetFieldReader::Read(const engine::JsonNode& node, std::shared_ptr<engine::AudioClip>& out) {
    if (node.IsNull()) {
        out = nullptr;
        return true;
    }
    if (!node.IsString()) return false;
    out = node.Value().empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(node.Value());
    return true;
}

bool AssetFieldReader::Read(const engine::JsonNode& /*node*/,
                            engine::Ref<engine::GameObject>& /*out*/) {
    return false;
}

bool AssetFieldReader::Read(const engine::JsonNode& /*node*/,
                            std::shared_ptr<engine::Image>& /*out*/) {
    return false;
}

}  // namespace SoSystem
