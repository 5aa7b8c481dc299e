#pragma once
// Obtains a UID2 advertising token for the signed-in player from the maker's token service: it
// posts the player's e-mail, authorised by the player's sign-in token, and keeps the advertising
// token that comes back for the partners that take one. Both tokens are secrets: they travel
// only over https, the advertising token is kept in memory alone, and neither they nor the
// e-mail are ever written to the log. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace QvxSDK::UID2 {

// Set up with the fetcher; the endpoint is a deployment setting.
struct UID2TokenSettings {
    std::string UID2Endpoint = "https://uid2.tessera.example.com/generate-token";
    // Addresses on these domains are not the player's own and are never sent.
    std::vector<std::string> BlacklistedEmailDomains = {"privaterelay.appleid.com"};
};

// The wire records.
struct RequestBody {
    std::string email;
    std::string ToJson() const;
};
struct Body {
    std::string advertising_token;
};
struct RootObject {
    std::optional<Body> data;
    bool success = false;
    std::string message;
    // None for text that is not such a record.
    static std::optional<RootObject> FromJson(const std::string& text);
};

class UID2TokenFetcher : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::string& token)>;

    // The fetcher of the loaded scenes, cached; null when there is none.
    static UID2TokenFetcher* Instance();

    void SetSettings(UID2TokenSettings s) { settings = std::move(s); }
    const UID2TokenSettings& Settings() const { return settings; }

    // Not empty and not on a blacklisted domain.
    bool IsValidEmail(const std::string& email) const;
    // Contains a blacklisted domain, in any letter case.
    bool IsBlacklisted(const std::string& email) const;
    // Requests a token; nothing for an empty auth token, an invalid e-mail or an endpoint that is
    // not https.
    void GenerateToken(const std::string& authToken, const std::string& email);
    // At once with the token (empty after a failure) once a request has completed; otherwise
    // when the next one completes.
    void TryToGetEmail(Callback callback);

    const std::optional<std::string>& AdvertisingIdToken() const { return _advertisingIdToken; }

private:
    engine::Routine RequestRoutine(std::string authToken, std::string email);
    void Complete(const std::optional<std::string>& result);

    UID2TokenSettings settings;
    std::vector<Callback> _onTokenGenerated;
    bool _finishGenerate = false;
    std::optional<std::string> _advertisingIdToken;
};

}  // namespace QvxSDK::UID2
