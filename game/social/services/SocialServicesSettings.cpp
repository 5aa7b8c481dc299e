#include "game/social/services/SocialServicesSettings.h"

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "game/core/so/AssetFieldReader.h"

namespace {
struct State {
    std::shared_ptr<SocialServicesScriptable> core;
};
}  // namespace

std::string EditorAssets::Name(const std::string& path, const std::string& fileName) {
    return path.empty() ? fileName : path + "/" + fileName;
}

bool EditorAssets::HasSetting(const std::string& path, const std::string& fileName) {
    const std::string name = Name(path, fileName);
    if (name.find("..") != std::string::npos) return false;
    if (SoSystem::AssetLibrary::Has(name)) return true;
    return engine::Files::Exists(engine::Resources::Root() / "SO" / (name + ".json"));
}

SocialServicesScriptable* SocialServicesScriptable::I() {
    auto& core = engine::PerEngine<State>().core;
    if (!core)
        core = EditorAssets::LoadSetting<SocialServicesScriptable>("SocialServices", "CoreSetting");
    return core.get();
}

bool SocialServicesScriptable::AcessTokenHasExpired() const {
    return engine::DateTime::UtcNow().ToUnixSeconds() >= AccessTokenExpiredTime;
}

std::string SocialServicesScriptable::AccessTokenExpiredIn() const {
    if (AcessTokenHasExpired()) return "...";
    const int64_t left = AccessTokenExpiredTime - engine::DateTime::UtcNow().ToUnixSeconds();
    return std::to_string(left / 60) + "m " + std::to_string(left % 60) + "s";
}

void SocialServicesScriptable::ReadFields(const engine::JsonNode& fields) {
    using SoSystem::AssetFieldReader;
    AssetFieldReader::ReadMember(fields, "CredentialFilePath", CredentialFilePath);
    AssetFieldReader::ReadMember(fields, "AccessToken", AccessToken);
    AssetFieldReader::ReadMember(fields, "AccessTokenExpiredTime", AccessTokenExpiredTime);
    AssetFieldReader::ReadMember(fields, "ProjectId", ProjectId);
    AssetFieldReader::ReadMember(fields, "AllProjects", AllProjects);
    AssetFieldReader::ReadMember(fields, "EnableInfoLog", EnableInfoLog);
    AssetFieldReader::ReadMember(fields, "EnableErrorLog", EnableErrorLog);
}
