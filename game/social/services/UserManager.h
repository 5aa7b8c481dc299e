#pragma once
// The signed-in user's document in the cloud collection "User" (document id: the backend user
// id), with a local copy: loaded after every sign-in, merged by profile writes, forgotten at
// sign-out. Also the look-ups of other accounts by a provider's user id and account deletion.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/base/Singleton.h"
#include "game/social/services/SocialCommon.h"

class UserManager : public MonoSingleton<UserManager> {
public:
    static constexpr const char* kUsersCollection = "User";
    // An empty account's expiry: 30 days after its sign-in.
    static constexpr int64_t kEmptyAccountTtlSeconds = 2592000;

    void Awake() override;

    // The local copy, or none (before the first load, after a load that found no document and
    // after sign-out).
    const nlohmann::json* CurrentUser() const { return _currentUser ? &*_currentUser : nullptr; }
    void SetCurrentUser(std::optional<nlohmann::json> user) { _currentUser = std::move(user); }

    // callback(loadSuccess, hasUser): a failed read gives (false, false), a missing document
    // (true, false); the local copy becomes the document, or none.
    void LoadUser(std::function<void(bool, bool)> callback);
    // Merge-writes data; the result goes to callback when given, else to
    // SocialListener::OnUpdatedProfile. A "displayName" also renames the signed-in user.
    void UpdateProfile(const nlohmann::json& data, std::function<void(bool)> callback);
    // The first account whose user-id field of that type is providerId: {"success", "data"}
    // (data: its fields with "Id", or null).
    void GetUserInfo(SignInType type, const std::string& providerId,
                     std::function<void(nlohmann::json)> callback);
    // Whether the provider account already belongs to somebody (the backend's answer, its keys
    // as text), or {"success": false}.
    void CheckUserProvider(SignInType type, const std::string& providerId,
                           std::function<void(nlohmann::json)> callback);
    // Deletes the signed-in account; SocialListener::OnDeletedAccount tells the outcome.
    void DeleteAccount();
    // Writes "loggedInTime" (now) with data; callback gets the written map on success only.
    void UpdateLoggedInTime(const nlohmann::json& data,
                            std::function<void(nlohmann::json)> callback);
    // Merges data into the local copy only.
    void UpdateCurrentUser(const nlohmann::json& data);
    void SignOut() { _currentUser.reset(); }

    bool HaveAnyProviders() const;
    bool HaveGuild() const;
    bool IsEmptyAccount() const;
    bool HasTtl() const;

private:
    std::optional<nlohmann::json> _currentUser;
};
