/*
 * Implements the account functions as plain handlers that check their input, work on the embedded
 * database and the local auth service, and answer a value or a coded error. A guest trades an id
 * and a device proof for a one-use token, which the auth service later redeems for a session. The
 * other two handlers refuse a call without a signed-in caller. AccountFunctions pairs the handlers
 * with their public names for a registry to take in.
 */
#include "sdk/cloud/LocalBackend.h"

#include <algorithm>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/signin/Crypto.h"

namespace sdk::backend {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

FunctionResult Value(ordered_json value) {
    FunctionResult r;
    r.ok = true;
    r.value = std::move(value);
    return r;
}

FunctionResult Error(std::string code, std::string message) {
    FunctionResult r;
    r.code = std::move(code);
    r.message = std::move(message);
    return r;
}

// A guest id: what the device's identifier gives, letters and digits only.
bool ValidGuestId(const std::string& uid) {
    // The length is checked in bytes. The lambda takes unsigned char because isalnum has undefined
    // behaviour for negative values, which a plain char can hold for bytes above 127.
    return !uid.empty() && uid.size() <= 128 &&
           std::all_of(uid.begin(), uid.end(), [](unsigned char c) { return std::isalnum(c); });
}

FunctionResult GenerateAccessToken(const std::string& /*caller*/, const ordered_json& data) {
    const std::string uid = data.value("uid", "");
    const std::string proof = data.value("proof", "");
    if (!ValidGuestId(uid) || proof.size() < 32)
        return Error("invalid-argument", "uid and proof are required");
    auto& auth = LocalCloudAuth::Shared();
    // An account with a linked provider is refused, so a guest proof cannot open it. An id without
    // an account passes, because redeeming the token makes the account.
    if (auto account = auth.User(uid); account && !account->providers.empty())
        return Error("permission-denied", "the account is not a guest account");
    // The first proof binds the guest id to that device; only its hash is kept.
    const std::string hash = crypto::Sha256Hex(proof);
    // Set inside the callback because Update's result alone cannot tell a matching proof from a
    // wrong one: the callback returns false for both.
    bool bound = false;
    const bool stored =
        CloudDatabase::Shared().Update("server", "guestProof", uid, [&](std::optional<json>& rec) {
            // A record without a non-empty hash counts as unbound, and the proof given now is
            // stored in its place.
            if (rec && rec->is_object() && rec->value("hash", "") != "") {
                bound = rec->value("hash", "") == hash;
                return false;
            }
            rec = json{{"hash", hash}};
            bound = true;
            return true;
        });
    // A matching proof writes nothing, so stored is false and the record's presence settles it. A
    // first proof whose write failed has bound true but leaves no record, and is refused here.
    if (!bound || (!stored && !CloudDatabase::Shared().Get("server", "guestProof", uid)))
        return Error("permission-denied", "the guest id is bound to another device");
    return Value({{"accessToken", auth.MintCustomToken(uid)}});
}

FunctionResult CheckUserProvider(const std::string& caller, const ordered_json& data) {
    if (caller.empty()) return Error("unauthenticated", "sign in first");
    const std::string providerId = data.value("providerId", "");
    const std::string providerUid = data.value("providerUid", "");
    if (providerId.empty() || providerUid.empty())
        return Error("invalid-argument", "providerId and providerUid");
    // The finding is in "exist"; "success" is true whether or not the credential is taken.
    return Value({{"success", true},
                  {"exist", LocalCloudAuth::Shared().CredentialInUse(providerId, providerUid)}});
}

FunctionResult DeleteAccount(const std::string& caller, const ordered_json& /*data*/) {
    if (caller.empty()) return Error("unauthenticated", "sign in first");
    // The account's user document goes with it.
    CloudDatabase::Shared().Remove("doc", kUsers, caller);
    // Without this record the guest id is unbound again, and the next proof presented for it
    // becomes the binding one.
    CloudDatabase::Shared().Remove("server", "guestProof", caller);
    if (!LocalCloudAuth::Shared().DeleteAccount(caller))
        return Error("not-found", "no such account");
    return Value({{"success", true}});
}

}  // namespace

std::vector<std::pair<std::string, FunctionHandler>> AccountFunctions() {
    return {{"generateAccessToken", GenerateAccessToken},
            {"checkUserProvider", CheckUserProvider},
            {"deleteAccount", DeleteAccount}};
}

}  // namespace sdk::backend
