#pragma once
// The signed-in user's document in the cloud collection "User" (document id: the user id).
// The instance exists once the component is in the scene; the document once it is loaded.
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/Singleton.h"

class UserManager : public MonoSingleton<UserManager> {
public:
    static constexpr const char* kUsersCollection = "User";

    void Awake() override;

    // The loaded document, or none.
    const nlohmann::json* CurrentUser() const { return _currentUser ? &*_currentUser : nullptr; }

    // Loads the signed-in user's document (an empty one when the user has none yet); false
    // when nobody is signed in or the store cannot be reached.
    void LoadCurrentUser(std::function<void(bool)> callback);
    // LoadCurrentUser, reporting (success, a document is loaded).
    void LoadUser(std::function<void(bool, bool)> callback);
    // Writes the fields into the user document (and the loaded copy once written).
    void UpdateProfile(const nlohmann::json& fields, std::function<void(bool)> callback);
    void ClearCurrentUser() { _currentUser.reset(); }

private:
    std::optional<nlohmann::json> _currentUser;
};
