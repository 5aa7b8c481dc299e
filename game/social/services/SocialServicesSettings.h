#pragma once
// The social services' settings assets, shipped among the built-in data under
// "SocialServices", and the core one whose switches decide what the services' log writes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/so/AssetLibrary.h"

namespace engine {
class Prefab;
}

class EditorAssets {
public:
    // A settings asset exists at path + "/" + fileName (just fileName when path is empty).
    static bool HasSetting(const std::string& path, const std::string& fileName);
    // The asset at that place, or none; nothing is logged for a missing one. autoCreate is the
    // editor's business and has no effect here.
    template <class T>
    static std::shared_ptr<T> LoadSetting(const std::string& path, const std::string& fileName,
                                          bool autoCreate = false) {
        (void)autoCreate;
        if (!HasSetting(path, fileName)) return nullptr;
        return SoSystem::AssetLibrary::Load<T>(Name(path, fileName));
    }
    // A new asset in memory only.
    template <class T>
    static std::shared_ptr<T> CreateSetting(const std::string& /*path*/,
                                            const std::string& /*fileName*/) {
        return std::make_shared<T>();
    }

    // Folder and template tooling acts in the editor only; the game gets empty answers.
    static std::vector<std::string> SubFolders(const std::string& /*path*/) { return {}; }
    static std::vector<std::string> FindAssets(const std::string& /*type*/,
                                               const std::vector<std::string>& /*folders*/) {
        return {};
    }
    static void CreateFolders(const std::string& /*path*/) {}
    static bool CreateVariantTemplate(const std::string& /*fromPath*/,
                                      const std::string& /*toPath*/,
                                      const std::string& /*fileName*/) {
        return false;
    }
    static const engine::Prefab* LoadTemplate(const std::string& /*path*/) { return nullptr; }

private:
    static std::string Name(const std::string& path, const std::string& fileName);
};

class SocialServicesScriptable : public SoSystem::DataAsset {
public:
    // Editor tooling only; the shipped asset leaves them empty.
    std::string CredentialFilePath;
    std::string AccessToken;
    int32_t AccessTokenExpiredTime = 0;
    std::string ProjectId;
    std::vector<std::string> AllProjects;
    bool EnableInfoLog = false;
    bool EnableErrorLog = true;

    // The core settings asset ("SocialServices"/"CoreSetting"), or none; a missing one is
    // looked for again at the next use.
    static SocialServicesScriptable* I();

    bool HasAccessToken() const { return !AccessToken.empty(); }
    bool HasProject() const { return !ProjectId.empty(); }
    bool AcessTokenHasExpired() const;
    // "..." once expired, else the time left as "<minutes>m <seconds>s".
    std::string AccessTokenExpiredIn() const;

    void ReadFields(const engine::JsonNode& fields) override;
};
