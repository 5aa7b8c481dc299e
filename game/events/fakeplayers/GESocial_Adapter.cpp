#include "game/events/fakeplayers/GESocial_Adapter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "game/events/framework/GESocial_CountriesConfig.h"

namespace QVXGameEvent {
namespace {

// Given names, in the order of a case-blind sort; every entry but the last keeps the trailing
// blank the leaderboards show.
constexpr std::string_view kFakeNames[] = {
#include "game/events/fakeplayers/FakeNames.inc"
};

// By the countries' English names, and "OTH" for every other region.
constexpr std::string_view kFakeCountries[] = {
    "AF", "AL", "DZ", "AO", "AI", "AG", "AR", "AM", "AU", "AT", "AZ", "BS", "BH", "BD", "BB",
    "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BA", "BW", "BR", "VG", "BN", "BG", "BF", "KH",
    "CM", "CA", "CV", "KY", "TD", "CL", "CN", "CO", "CG", "CR", "HR", "CZ", "DK", "DM", "DO",
    "CD", "EC", "EG", "SV", "EE", "SZ", "FJ", "FI", "FR", "GA", "GM", "GE", "DE", "GH", "GR",
    "GD", "GU", "GT", "GW", "GY", "HT", "HN", "HK", "HU", "IS", "IN", "ID", "IQ", "IE", "IL",
    "IT", "JM", "JP", "JO", "KZ", "KE", "KR", "XK", "KW", "KG", "LA", "LV", "LB", "LR", "LY",
    "LT", "LU", "MO", "MG", "MW", "MY", "MV", "ML", "MT", "MR", "MU", "MX", "FM", "MD", "MC",
    "MN", "ME", "MS", "MA", "MZ", "MM", "NA", "NR", "NP", "NL", "NZ", "NI", "NE", "NG", "MK",
    "NO", "OM", "PK", "PW", "PA", "PG", "PY", "PE", "PH", "PL", "PT", "QA", "RO", "RU", "RW",
    "ST", "SA", "SN", "RS", "SC", "SL", "SG", "SK", "SI", "SB", "ZA", "ES", "LK", "KN", "LC",
    "VC", "SR", "SE", "CH", "TW", "TJ", "TZ", "TH", "TL", "TO", "TT", "TN", "TR", "TM", "TC",
    "TV", "UG", "UA", "AE", "GB", "US", "UY", "UZ", "VU", "VE", "VN", "YE", "ZM", "ZW", "OTH",
};

GameEventUser MakeUser(std::string_view displayName, std::string_view country) {
    GameEventUser user = GameEventUser::object();
    user["displayName"] = std::string(displayName);
    user["country"] = std::string(country);
    return user;
}

}  // namespace

const std::vector<std::string_view>& GESocial_Adapter::FakeNames() {
    static const std::vector<std::string_view> table(std::begin(kFakeNames), std::end(kFakeNames));
    return table;
}

const std::vector<std::string_view>& GESocial_Adapter::FakeCountries() {
    static const std::vector<std::string_view> table(std::begin(kFakeCountries),
                                                     std::end(kFakeCountries));
    return table;
}

IGameEventSocialManager* GESocial_Adapter::InitDelegate() { return this; }

std::vector<GameEventLeaderboardData> GESocial_Adapter::GetLeaderboardIDs() {
    return {{"Nope", "Nope from GESocial_Adapter"}};
}

GameEventUser GESocial_Adapter::GetCurrentUser() {
    engine::Log::Info("IGameEventSocialManager call GetCurrentUser from GESocial_Adapter");
    return GetFakeCurrentUser();
}

void GESocial_Adapter::GetAroundUsers(const std::string& /*LeaderboardID*/, int numberOfUser,
                                      GameEventUsersCallback callBack) {
    engine::Log::Info("IGameEventSocialManager call GetAroundUsers from GESocial_Adapter");
    std::vector<GameEventUser> users = GetFakeUsers(numberOfUser);
    if (callBack) callBack(std::move(users));
}

std::shared_ptr<engine::Sprite> GESocial_Adapter::GetFlagSprite(const std::string& countryCode) {
    engine::Log::Info("IGameEventSocialManager call GetFlagSprite from GESocial_Adapter");
    return GESocial_CountriesConfig::GetFlagSprite(countryCode);
}

GameEventUser GESocial_Adapter::GetFakeCurrentUser() {
    return MakeUser("You", engine::Device::Language());
}

std::vector<GameEventUser> GESocial_Adapter::GetFakeUsers(int numberOfUser) {
    const std::vector<std::string_view>& names = FakeNames();
    std::vector<std::string_view> left = names;  // drawn names leave the copy, not the table
    std::vector<GameEventUser> result;
    const int count = std::min(static_cast<int>(left.size()), numberOfUser);
    engine::Log::Info("GetAroundUserName allUserNames: ", names.size());
    engine::Random& random = engine::Random::Shared();
    for (int i = 0; i < count && !left.empty(); ++i) {
        const int nameIndex = random.Range(0, static_cast<int>(left.size()));
        const std::vector<std::string_view>& countries = FakeCountries();
        const int countryIndex = random.Range(0, static_cast<int>(countries.size()));
        result.push_back(MakeUser(left[static_cast<size_t>(nameIndex)],
                                  countries[static_cast<size_t>(countryIndex)]));
        left.erase(left.begin() + nameIndex);
    }
    engine::Log::Info("GetAroundUserName allUserNames: ", names.size());
    return result;
}

}  // namespace QVXGameEvent
