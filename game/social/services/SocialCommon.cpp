#include "game/social/services/SocialCommon.h"

#include "engine/core/DateTime.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "game/social/services/SocialServicesSettings.h"

const char* SignInTypeName(SignInType type) {
    switch (type) {
        case SignInType::Anonymous: return "Anonymous";
        case SignInType::Guest: return "Guest";
        case SignInType::Facebook: return "Facebook";
        case SignInType::Apple: return "Apple";
        case SignInType::GameCenter: return "GameCenter";
    }
    return "";
}

const std::map<SignInType, std::string>& SignInConst::SignInUserKeys() {
    static const std::map<SignInType, std::string> keys = {
        {SignInType::Anonymous, "anonymousUserId"},
        {SignInType::Guest, "guestUserId"},
        {SignInType::Facebook, "facebookUserId"},
        {SignInType::Apple, "appleUserId"},
        {SignInType::GameCenter, "gamecenterUserId"}};
    return keys;
}

const std::map<SignInType, std::string>& SignInConst::SignInProviderKeys() {
    static const std::map<SignInType, std::string> keys = {
        {SignInType::Facebook, "facebook.com"},
        {SignInType::Apple, "apple.com"},
        {SignInType::GameCenter, "gc.apple.com"}};
    return keys;
}

SignInTypeParse SignInConst::ConvertToSignInType(const std::string& stringValue) {
    SignInTypeParse out;
    for (int v = 0; v <= 4; ++v) {
        if (stringValue == SignInTypeName(static_cast<SignInType>(v))) {
            out.success = true;
            out.data = static_cast<SignInType>(v);
            return out;
        }
    }
    int n = 0;
    if (engine::Text::ParseInt(stringValue, n) && n >= 0 && n <= 4) {
        out.success = true;
        out.data = static_cast<SignInType>(n);
    }
    return out;
}

namespace {
struct Events {
    engine::ui::UiEvent<> firebaseInitialized;
    engine::ui::UiEvent<bool> loggedIn, linked, deletedAccount, updatedProfile;
    engine::ui::UiEvent<> loggedOut;
};
Events& E() { return engine::PerEngine<Events>(); }
}  // namespace

engine::ui::UiEvent<>& SocialListener::OnFirebaseInitialized() { return E().firebaseInitialized; }
engine::ui::UiEvent<bool>& SocialListener::OnLoggedIn() { return E().loggedIn; }
engine::ui::UiEvent<bool>& SocialListener::OnLinked() { return E().linked; }
engine::ui::UiEvent<>& SocialListener::OnLoggedOut() { return E().loggedOut; }
engine::ui::UiEvent<bool>& SocialListener::OnDeletedAccount() { return E().deletedAccount; }
engine::ui::UiEvent<bool>& SocialListener::OnUpdatedProfile() { return E().updatedProfile; }

bool Logger::HasSetting() { return SocialServicesScriptable::I() != nullptr; }

bool Logger::InfoOn() { return HasSetting() && SocialServicesScriptable::I()->EnableInfoLog; }

void Logger::Log(const std::string& message) {
    if (InfoOn()) engine::Log::Info(message);
}

void Logger::LogWarning(const std::string& message) {
    if (InfoOn()) engine::Log::Warning(message);
}

void Logger::LogError(const std::string& message) {
    if (HasSetting() && SocialServicesScriptable::I()->EnableErrorLog) engine::Log::Error(message);
}

std::string Logger::Format(const std::string& format, const std::vector<std::string>& args) {
    std::string out = format;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(slot); at != std::string::npos;
             at = out.find(slot, at + args[i].size()))
            out.replace(at, slot.size(), args[i]);
    }
    return out;
}

namespace Utils {

int64_t CurrentTime() { return engine::DateTime::UtcNow().ToUnixSeconds(); }

nlohmann::json CurrentFirestoreTimestamp() { return sdk::document::ServerTimestamp(); }

int64_t ConvertFirestoreTimestampTo(const FirestoreTimestamp& timestamp) {
    return timestamp.seconds;
}

FirestoreTimestamp ConvertToFirestoreTimestamp(int64_t seconds) { return {seconds, 0}; }

nlohmann::json ToDocumentValue(const FirestoreTimestamp& t) {
    return sdk::document::Timestamp(t.seconds, t.nanoseconds);
}

std::optional<FirestoreTimestamp> FromDocumentValue(const nlohmann::json& value) {
    FirestoreTimestamp t;
    if (!sdk::document::ReadTimestamp(value, t.seconds, t.nanoseconds)) return std::nullopt;
    return t;
}

}  // namespace Utils
