#pragma once
// What every part of the social services shares: the sign-in types with their stored keys and
// user-document fields, the error texts handed to callers, the account events, the services'
// own log and the time operations.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiEvent.h"
#include "sdk/cloudstore/DocumentValue.h"

enum class SignInType : int32_t {
    Anonymous = 0,
    Guest = 1,
    Facebook = 2,
    Apple = 3,
    GameCenter = 4
};

const char* SignInTypeName(SignInType type);

struct SignInTypeParse {
    bool success = false;
    std::optional<SignInType> data;  // on success only
};

struct SignInConst {
    static constexpr const char* PLAYER_PREFS_PREFIX = "SocialServices_";
    static constexpr const char* PLAYER_PREFS_LAST_SIGN_IN_KEY = "LastSignInType";
    static constexpr const char* PLAYER_PREFS_LAST_FIREBASE_USER_ID = "LastFirebaseUserId";
    static const std::map<SignInType, std::string>& SignInUserKeys();
    // The providers only: the authentication service's identifier of each.
    static const std::map<SignInType, std::string>& SignInProviderKeys();
    // An enumerator name (exact case) or a number, of one of the five types.
    static SignInTypeParse ConvertToSignInType(const std::string& stringValue);
};

struct ErrorMessage {
    static constexpr const char* FIREBASE_ERROR = "Firebase error.";
    static constexpr const char* FUNCTION_ERROR = "Function error.";
    static constexpr const char* USER_NOT_FOUND = "User not found.";
    static constexpr const char* USER_LOAD_FAILED = "User load failed.";
    static constexpr const char* UNAUTHENTICATED = "Un-authenticated.";
    static constexpr const char* USER_NO_GUILD = "User has no guild.";
    static constexpr const char* SEARCH_GUILD_FAILED = "Search guild failed.";
    static constexpr const char* CREATE_GUILD_FAILED = "Create guild failed.";
    static constexpr const char* LOAD_GUILD_FAILED = "Load guild failed.";
    static constexpr const char* LOAD_GUILD_MEMBERS_FAILED = "Load guild members failed.";
    static constexpr const char* USER_ALREADY_HAS_GUILD = "User has already in a guild.";
    static constexpr const char* LOAD_GUILD_LIST_FAILED = "Load guild list failed.";
    static constexpr const char* LOAD_GUILD_APPLICATION_FAILED = "Load guild application failed.";
    static constexpr const char* LOAD_GUILD_INVITATION_FAILED = "Load guild invitation failed.";
    static constexpr const char* LEADERBOARD_NOT_FOUND = "Leaderboard not found.";
    static constexpr const char* LEADERBOARD_LOAD_FAILED = "Leaderboard load failed.";
    static constexpr const char* LEADERBOARD_LOAD_TOP_RANKS_FAILED =
        "Leaderboard load top ranks failed.";
    static constexpr const char* LEADERBOARD_LOAD_HISTORY_FAILED =
        "Leaderboard load history failed.";
    static constexpr const char* LEADERBOARD_LOAD_HISTORY_RANKS_FAILED =
        "Leaderboard load history ranks failed.";
};

// The account events, raised on the main thread; one set per engine.
struct SocialListener {
    static engine::ui::UiEvent<>& OnFirebaseInitialized();
    static engine::ui::UiEvent<bool>& OnLoggedIn();
    static engine::ui::UiEvent<bool>& OnLinked();
    static engine::ui::UiEvent<>& OnLoggedOut();
    static engine::ui::UiEvent<bool>& OnDeletedAccount();
    static engine::ui::UiEvent<bool>& OnUpdatedProfile();
};

// The social services' log: info and warnings only when the core settings asset switches them
// on, errors only when it switches them on; nothing at all without the asset.
class Logger {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // "{0}", "{1}", ... filled with the arguments' text.
    template <class... A>
    static void LogFormat(const std::string& format, const A&... args) {
        if (!InfoOn()) return;
        Log(Format(format, {engine::Log::Concat(args)...}));
    }
    static std::string Format(const std::string& format, const std::vector<std::string>& args);

private:
    static bool HasSetting();
    static bool InfoOn();
};

// The document database's timestamp: seconds and nanoseconds since the Unix epoch.
struct FirestoreTimestamp {
    int64_t seconds = 0;
    int32_t nanoseconds = 0;
};

namespace Utils {
// The current UTC time in whole Unix seconds.
int64_t CurrentTime();
// The marker that makes the database write its own time into a field.
nlohmann::json CurrentFirestoreTimestamp();
int64_t ConvertFirestoreTimestampTo(const FirestoreTimestamp& timestamp);
FirestoreTimestamp ConvertToFirestoreTimestamp(int64_t seconds);
// A timestamp as a document holds it, and back (none for anything else).
nlohmann::json ToDocumentValue(const FirestoreTimestamp& timestamp);
std::optional<FirestoreTimestamp> FromDocumentValue(const nlohmann::json& value);
}  // namespace Utils
