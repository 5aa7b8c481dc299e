#include "game/social/services/UserManager.h"

#include "engine/core/Log.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/social/services/LoginManager.h"
#include "sdk/cloudstore/IDocumentStore.h"

void UserManager::Awake() { SetInstance(this); }

void UserManager::LoadCurrentUser(std::function<void(bool)> callback) {
    const std::string uid = LoginManager::CurrentUserId();
    if (uid.empty()) {
        engine::Log::Warning("UserManager - LoadCurrentUser: nobody is signed in");
        if (callback) callback(false);
        return;
    }
    engine::Ref<UserManager> self(this);
    sdk::IDocumentStore::Current().Get(
        kUsersCollection, uid, [self, uid, callback](sdk::DocumentResult r) {
            MainThreadDispatcher::instance();
            MainThreadDispatcher::Enqueue([self, uid, callback, r] {
                // The user may have signed out or switched while the document was on its way.
                bool ok = r.ok && self && LoginManager::CurrentUserId() == uid;
                if (ok)
                    self->_currentUser = r.document.value_or(nlohmann::json::object());
                else
                    engine::Log::Warning("UserManager - LoadCurrentUser failed: ", r.error);
                if (callback) callback(ok);
            });
        });
}

void UserManager::LoadUser(std::function<void(bool, bool)> callback) {
    engine::Ref<UserManager> self(this);
    LoadCurrentUser([self, callback](bool ok) {
        if (callback) callback(ok, ok && self && self->_currentUser.has_value());
    });
}

void UserManager::UpdateProfile(const nlohmann::json& fields, std::function<void(bool)> callback) {
    const std::string uid = LoginManager::CurrentUserId();
    if (uid.empty() || !fields.is_object()) {
        if (callback) callback(false);
        return;
    }
    engine::Ref<UserManager> self(this);
    sdk::IDocumentStore::Current().Merge(
        kUsersCollection, uid, fields, [self, uid, fields, callback](bool ok, std::string error) {
            MainThreadDispatcher::instance();
            MainThreadDispatcher::Enqueue([self, uid, fields, callback, ok, error] {
                // The loaded copy follows the database's own merge rule; a server time stays
                // approximate until the next load.
                if (ok && self && self->_currentUser && LoginManager::CurrentUserId() == uid)
                    sdk::document::Merge(*self->_currentUser, fields, nlohmann::json());
                if (!ok) engine::Log::Warning("UserManager - UpdateProfile failed: ", error);
                if (callback) callback(ok);
            });
        });
}
