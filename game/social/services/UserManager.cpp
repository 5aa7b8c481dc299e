#include "game/social/services/UserManager.h"

#include "engine/core/Bound.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/LoginManager.h"

namespace {
using nlohmann::json;

bool Present(const json& doc, const std::string& key) {
    auto it = doc.find(key);
    return it != doc.end() && !it->is_null();
}

// A map of a function's answer with every key as text (they are text already in JSON).
json ToMap(const nlohmann::ordered_json& value) {
    json out = json::object();
    for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = json(it.value());
    return out;
}

// Fields still waiting for the server's time read as none.
json WithoutPendingTimes(json doc) {
    for (auto& [key, value] : doc.items())
        if (value == sdk::document::ServerTimestamp()) value = nullptr;
    return doc;
}
}  // namespace

void UserManager::Awake() { SetInstance(this); }

void UserManager::LoadUser(std::function<void(bool, bool)> callback) {
    FirestoreManager* store = FirestoreManager::instance();
    const std::string uid = LoginManager::CurrentUserId();
    if (!store || uid.empty()) {
        _currentUser.reset();
        if (callback) callback(false, false);
        return;
    }
    store->GetData(kUsersCollection, uid,
                   engine::Bound(this, [this, uid, callback](FirestoreQueryResult r) {
                       // A load that lands after the account changed says nothing about the
                       // current one.
                       if (LoginManager::CurrentUserId() != uid) r.Success = false;
                       if (r.Success && r.DocSnapshot)
                           _currentUser = WithoutPendingTimes(r.DocSnapshot->data);
                       else
                           _currentUser.reset();
                       if (callback) callback(r.Success, r.Success && r.DocSnapshot.has_value());
                   }));
}

void UserManager::UpdateProfile(const json& data, std::function<void(bool)> callback) {
    const std::string uid = LoginManager::CurrentUserId();
    Logger::Log("UserManager UpdateProfile " + uid);
    auto report = [callback](bool ok) {
        if (callback)
            callback(ok);
        else
            SocialListener::OnUpdatedProfile().Invoke(ok);
    };
    FirestoreManager* store = FirestoreManager::instance();
    if (!store || uid.empty() || !data.is_object()) {
        report(false);
        return;
    }
    const json copy = data;
    // The caller hears back even when this manager is gone; only the local copy needs it.
    auto keep = engine::Bound(this, [this, uid, copy] {
        if (LoginManager::CurrentUserId() != uid) return;
        if (!_currentUser) _currentUser = json::object();
        sdk::document::Merge(*_currentUser, copy, nullptr);
    });
    store->UpdateData(kUsersCollection, uid, copy, [keep, copy, report](FirestoreQueryResult r) {
        if (!r.Success) {
            report(false);
            return;
        }
        keep();
        auto name = copy.find("displayName");
        FirebaseManager* firebase = FirebaseManager::instance();
        if (name != copy.end() && firebase) {
            firebase->ChangeDisplayName(name->is_string() ? name->get<std::string>() : name->dump(),
                                        report);
            return;
        }
        report(true);
    });
}

void UserManager::GetUserInfo(SignInType type, const std::string& providerId,
                              std::function<void(json)> callback) {
    auto key = SignInConst::SignInUserKeys().find(type);
    FirestoreManager* store = FirestoreManager::instance();
    if (key == SignInConst::SignInUserKeys().end() || !store) {
        Logger::LogError("GetUserInfo: SignInConst.SignInUserKeys type not found");
        if (callback) callback({{"success", false}});
        return;
    }
    store->QueryData(kUsersCollection,
                     {{FirestoreQueryMethod::EQUAL, json::array({key->second, providerId}), {}},
                      {FirestoreQueryMethod::LIMIT, 1, {}}},
                     [callback](FirestoreQueryResult r) {
                         json data = nullptr;
                         if (r.Query && !r.Query->empty()) {
                             data = r.Query->front().data;
                             data["Id"] = r.Query->front().id;
                         }
                         if (callback) callback({{"success", r.Success}, {"data", data}});
                     });
}

void UserManager::CheckUserProvider(SignInType type, const std::string& providerId,
                                    std::function<void(json)> callback) {
    auto key = SignInConst::SignInProviderKeys().find(type);
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (key == SignInConst::SignInProviderKeys().end() || !functions) {
        Logger::LogError("CheckUserProvider: SignInConst.SignInProviderKeys type not found");
        if (callback) callback({{"success", false}});
        return;
    }
    functions->Call(
        CloudFunction::CHECK_USER_PROVIDER,
        nlohmann::ordered_json{{"providerId", key->second}, {"providerUid", providerId}}, nullptr,
        [callback](CloudFunctionCallback r) {
            if (!callback) return;
            if (r.Success && r.Result && r.Result->is_object())
                callback(ToMap(*r.Result));
            else
                callback({{"success", false}});
        });
}

void UserManager::DeleteAccount() {
    const bool hasAccount = _currentUser && _currentUser->contains("firebaseUserId") &&
                            (*_currentUser)["firebaseUserId"].is_string() &&
                            !(*_currentUser)["firebaseUserId"].get<std::string>().empty();
    CloudFunctionManager* functions = CloudFunctionManager::instance();
    if (!hasAccount || !functions) {
        SocialListener::OnDeletedAccount().Invoke(false);
        return;
    }
    functions->Call(CloudFunction::DELETE_ACCOUNT, nlohmann::ordered_json::object(), nullptr,
                    [](CloudFunctionCallback r) {
                        if (r.Success) LoginManager::SignOut();
                        SocialListener::OnDeletedAccount().Invoke(r.Success);
                    });
}

void UserManager::UpdateLoggedInTime(const json& data, std::function<void(json)> callback) {
    FirestoreManager* store = FirestoreManager::instance();
    const std::string uid = LoginManager::CurrentUserId();
    if (!store || uid.empty()) return;
    json copy = data.is_object() ? data : json::object();
    copy["loggedInTime"] = Utils::CurrentTime();
    store->UpdateData(kUsersCollection, uid, copy, [copy, callback](FirestoreQueryResult r) {
        if (r.Success && callback) callback(copy);
    });
}

void UserManager::UpdateCurrentUser(const json& data) {
    if (!_currentUser) _currentUser = json::object();
    if (!data.is_object()) return;
    for (auto& [key, value] : data.items()) (*_currentUser)[key] = value;
}

bool UserManager::HaveAnyProviders() const {
    if (!_currentUser) return false;
    for (const auto& [type, field] : SignInConst::SignInUserKeys())
        if (type >= SignInType::Facebook && Present(*_currentUser, field)) return true;
    return false;
}

bool UserManager::HaveGuild() const {
    if (!_currentUser || !Present(*_currentUser, "guild")) return false;
    const json& guild = (*_currentUser)["guild"];
    return !(guild.is_string() ? guild.get<std::string>() : guild.dump()).empty();
}

bool UserManager::IsEmptyAccount() const {
    return !HaveAnyProviders() && !HaveGuild() &&
           (!_currentUser || !_currentUser->contains("displayName"));
}

bool UserManager::HasTtl() const { return _currentUser && Present(*_currentUser, "ttl"); }
