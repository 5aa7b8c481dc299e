/*
 * Turns the remote settings text into a settings record, answers the partners' questions from it
 * and writes it back as JSON or readable text. FromJson accepts a text as a whole or not at all:
 * missing and null members keep their defaults, while one value of the wrong kind rejects the
 * entire text. PostBidRemoteConfigManager holds the current record and replaces it only after a
 * successful read, so a bad load leaves the earlier settings in force. The getters go through
 * Format and return a neutral value for an unknown format.
 */
#include "game/postbid/core/PostBidSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "game/postbid/core/PostBidListener.h"

namespace QvxSDK::PostBidSDK {

namespace {

using Json = nlohmann::ordered_json;

// The separator goes before each name but the first: A and B give "A, B", and an empty list gives
// an empty string.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
}

// The match is exact, including case, so a misspelt name in the settings simply leaves that
// partner out.
bool Holds(const std::vector<std::string>& names, Partner partner) {
    const std::string name = PartnerName(partner);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The readers: each leaves `out` alone for a missing or null member and refuses a value of the
// wrong kind.
struct Reader {
    // Only a reference is held, so the parsed document must outlive the reader.
    const Json& object;
    // Goes from true to false and never back, so one check after a run of reads covers them all.
    bool ok = true;

    const Json* Member(const char* key) {
        auto it = object.find(key);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }
    // Only JSON true and false count; 1 or "true" is refused.
    void Read(const char* key, bool& out) {
        if (const Json* v = Member(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                ok = false;
        }
    }
    void Read(const char* key, int32_t& out) {
        if (const Json* v = Member(key)) {
            // The parser stores non-negative integers as unsigned and negative ones as signed, and
            // is_number_integer is true for both. So -1 is handled here and 5 in the branch below.
            if (v->is_number_integer() && !v->is_number_unsigned()) {
                const int64_t n = v->get<int64_t>();
                if (n >= std::numeric_limits<int32_t>::min() &&
                    n <= std::numeric_limits<int32_t>::max())
                    out = static_cast<int32_t>(n);
                else
                    ok = false;
            } else if (v->is_number_unsigned() && v->get<uint64_t>() <= 2147483647u) {
                out = static_cast<int32_t>(v->get<uint64_t>());
            } else {
                // Reached by non-numbers, by fractions, by 3.0, which parses as a float, and by
                // values above the limit such as 2147483648.
                ok = false;
            }
        }
    }
    void Read(const char* key, float& out) {
        if (const Json* v = Member(key)) {
            // A number beyond float's range would become an infinity that JSON cannot carry.
            const float f = v->is_number() ? static_cast<float>(v->get<double>()) : NAN;
            // NAN stands for a value that is no number, so this one test refuses both a wrong kind
            // and an overflow such as 1e39.
            if (std::isfinite(f))
                out = f;
            else
                ok = false;
        }
    }
    void Read(const char* key, std::string& out) {
        if (const Json* v = Member(key)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                ok = false;
        }
    }
    void Read(const char* key, std::vector<std::string>& out) {
        if (const Json* v = Member(key)) {
            if (!v->is_array()) {
                ok = false;
                return;
            }
            // Collected apart from `out`, so a bad element halfway leaves the old list whole. A
            // good array replaces the list rather than adding to it, and an empty array empties
            // it.
            std::vector<std::string> names;
            for (const auto& e : *v) {
                if (!e.is_string()) {
                    ok = false;
                    return;
                }
                names.push_back(e.get<std::string>());
            }
            out = std::move(names);
        }
    }
};

// On false, `out` may already hold some of the new values; FromJson then drops the whole record.
bool ReadFormat(const Json& root, const char* key, BaseAdTypeSettings& out) {
    auto it = root.find(key);
    if (it == root.end() || it->is_null()) return true;  // a missing record reads as its defaults
    if (!it->is_object()) return false;
    Reader r{*it};
    r.Read("enable", out.enable);
    r.Read("use_partners", out.use_partners);
    r.Read("add_value", out.add_value);
    r.Read("multiply_value", out.multiply_value);
    r.Read("rotate_step", out.rotate_step);
    r.Read("partners", out.partners);
    return r.ok;
}

// A float written as its shortest text, so 1.1 stays 1.1 in the JSON and reads back the same.
Json FloatJson(float f) { return Json(std::stod(engine::Text::FormatInvariant(f))); }

// The keys must match those in ReadFormat. A key renamed on one side only raises no error, since
// the reader takes it as missing and keeps the default.
Json FormatJson(const BaseAdTypeSettings& s) {
    Json j = Json::object();
    j["enable"] = s.enable;
    j["use_partners"] = s.use_partners;
    j["add_value"] = FloatJson(s.add_value);
    j["multiply_value"] = FloatJson(s.multiply_value);
    j["rotate_step"] = s.rotate_step;
    j["partners"] = s.partners;
    return j;
}

}  // namespace

// ---- one format ----

std::string BaseAdTypeSettings::ToString() const {
    return engine::Text::Format(
        "Enable: {0}, Use Partners: {1}, Add Value: {2}, Multiply Value: {3}, Rotate Step: {4}, "
        "Partners: {5}",
        enable, use_partners, add_value, multiply_value, rotate_step, Join(partners));
}

// All three must hold: the format is on, partners are in use and this one is listed. An empty list
// therefore turns every partner off.
bool BaseAdTypeSettings::IsAdFormatEnabled(Partner partner) const {
    return enable && use_partners && Holds(partners, partner);
}

// Floats are compared exactly and the partner list in order, so the same names in another order
// count as a change.
bool BaseAdTypeSettings::operator==(const BaseAdTypeSettings& o) const {
    return enable == o.enable && use_partners == o.use_partners && add_value == o.add_value &&
           multiply_value == o.multiply_value && rotate_step == o.rotate_step &&
           partners == o.partners;
}

std::string AdditionalSettings::ToString() const {
    return engine::Text::Format("Knorex use live server host: {0}", knorex_use_live_server_host) +
           engine::Text::Format("Knorex ab test flag: {0}", knorex_ab_test) +
           engine::Text::Format("BidMachine prevent zero bid: {0}", bid_machine_prevent_zero_bid) +
           engine::Text::Format("Keep last win bid: {0}", keep_last_win_bid);
}

// ---- the record ----

const BaseAdTypeSettings* PostBidAdSettings::Format(AdType adType) const {
    switch (adType) {
        case AdType::Banner: return &ban;
        case AdType::Interstitial: return &inter;
        case AdType::Rewarded: return &rv;
    }
    // Reached by a value outside the three formats; the getters below test for this null before
    // using the result.
    return nullptr;
}

bool PostBidAdSettings::IsEnabled(AdType adType) const {
    const auto* f = Format(adType);
    return f && f->IsEnabled();
}
bool PostBidAdSettings::IsUsePartner(AdType adType) const {
    const auto* f = Format(adType);
    return f && f->IsUsePartner();
}
bool PostBidAdSettings::IsAdFormatEnabled(AdType adType, Partner partner) const {
    const auto* f = Format(adType);
    return f && f->IsAdFormatEnabled(partner);
}
// The fallbacks of 1 here and 0 in GetAddValue are neutral: multiplying by 1 or adding 0 leaves a
// price as it was.
float PostBidAdSettings::GetMultiplyValue(AdType adType) const {
    const auto* f = Format(adType);
    return f ? f->GetMultiplyValue() : 1.0f;
}
float PostBidAdSettings::GetAddValue(AdType adType) const {
    const auto* f = Format(adType);
    return f ? f->GetAddValue() : 0.0f;
}
int32_t PostBidAdSettings::GetRotateStep(AdType adType) const {
    const auto* f = Format(adType);
    return f ? f->GetRotateStep() : 0;
}
// Looks at the test list alone, whether or not any format enables the partner.
bool PostBidAdSettings::IsTestMode(Partner partner) const {
    return Holds(partners_test_mode, partner);
}
bool PostBidAdSettings::IsKnorexUseLiveServerHost() const {
    return additional_settings && additional_settings->knorex_use_live_server_host;
}
// -1 means that the whole additional block is absent; a block without this key gives the field's
// own default instead.
int32_t PostBidAdSettings::GetKnorexAbTestFlag() const {
    return additional_settings ? additional_settings->knorex_ab_test : -1;
}
bool PostBidAdSettings::IsBidMachinePreventZeroBid() const {
    return additional_settings && additional_settings->bid_machine_prevent_zero_bid;
}
bool PostBidAdSettings::IsKeepLastWinBid() const {
    return additional_settings && additional_settings->keep_last_win_bid;
}

// Keys that are not read here are ignored, so a text with extra members still loads.
std::optional<PostBidAdSettings> PostBidAdSettings::FromJson(std::string_view text) {
    const Json root = engine::ParseUntrusted<Json>(text);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    PostBidAdSettings s;
    Reader r{root};
    r.Read("segment", s.segment);
    if (!ReadFormat(root, "rv", s.rv) || !ReadFormat(root, "inter", s.inter) ||
        !ReadFormat(root, "ban", s.ban))
        return std::nullopt;
    // A missing or null block leaves the member as it was, while an object, even an empty one,
    // sets it with defaults for what it lacks.
    if (auto it = root.find("additional_settings"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) return std::nullopt;
        AdditionalSettings a;
        Reader ar{*it};
        ar.Read("knorex_use_live_server_host", a.knorex_use_live_server_host);
        ar.Read("knorex_ab_test", a.knorex_ab_test);
        ar.Read("bid_machine_prevent_zero_bid", a.bid_machine_prevent_zero_bid);
        ar.Read("keep_last_win_bid", a.keep_last_win_bid);
        // This block has its own reader, whose failure would not show in r.ok.
        if (!ar.ok) return std::nullopt;
        s.additional_settings = a;
    }
    r.Read("partners_test_mode", s.partners_test_mode);
    // Covers the segment and the test-mode list; the formats and the additional block have been
    // checked above.
    if (!r.ok) return std::nullopt;
    return s;
}

std::string PostBidAdSettings::ToJson() const {
    Json j = Json::object();
    j["segment"] = segment;
    j["rv"] = FormatJson(rv);
    j["inter"] = FormatJson(inter);
    j["ban"] = FormatJson(ban);
    if (additional_settings) {
        const auto& a = *additional_settings;
        // The library reads a braced list of string-and-value pairs as an object, not as an array.
        j["additional_settings"] = {
            {"knorex_use_live_server_host", a.knorex_use_live_server_host},
            {"knorex_ab_test", a.knorex_ab_test},
            {"bid_machine_prevent_zero_bid", a.bid_machine_prevent_zero_bid},
            {"keep_last_win_bid", a.keep_last_win_bid}};
    } else {
        // FromJson treats null like a missing block, so the absence survives a write and a read.
        j["additional_settings"] = nullptr;
    }
    j["partners_test_mode"] = partners_test_mode;
    // Outside text may hold any bytes in its strings: replace what is not UTF-8 rather than throw.
    return j.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string PostBidAdSettings::ToString() const {
    return "- Segment: " + segment + "\n" +
           engine::Text::Format("- Rewarded Ad: {0}\n", rv.ToString()) +
           engine::Text::Format("- Interstitial Ad: {0}\n", inter.ToString()) +
           engine::Text::Format("- Banner Ad: {0}\n", ban.ToString()) +
           "- Test Mode: " + Join(partners_test_mode) + "\n" +
           engine::Text::Format("- Additional Settings: {0}\n",
                                additional_settings ? additional_settings->ToString() : "");
}

// An absent additional block equals only another absent one, not a block filled with defaults.
bool PostBidAdSettings::operator==(const PostBidAdSettings& o) const {
    return segment == o.segment && rv == o.rv && inter == o.inter && ban == o.ban &&
           additional_settings == o.additional_settings &&
           partners_test_mode == o.partners_test_mode;
}

// ---- the holder ----

PostBidAdSettings PostBidRemoteConfigManager::GetDefaultConfig() { return PostBidAdSettings{}; }

const PostBidAdSettings& PostBidRemoteConfigManager::Settings() const {
    // Lets callers ask before the first FetchData; the defaults are stored because the method
    // returns a reference to the held record.
    if (!_settings) _settings = GetDefaultConfig();
    return *_settings;
}

void PostBidRemoteConfigManager::FetchData() {
    auto& getter = PostBidListener::RemoteConfig::GetStringValue();
    // The getter is invoked only when the host has set one; without it the text stays empty and
    // the read below is skipped.
    const std::string text = getter.Empty() ? std::string() : getter.Invoke(POST_BID, "");
    if (!text.empty()) {
        // A refused text changes nothing: after a good load, a broken one keeps the last good
        // settings.
        if (auto read = PostBidAdSettings::FromJson(text)) _settings = std::move(*read);
    }
    // Takes effect only when no record is held yet, so settings exist after this call whatever the
    // text was.
    if (!_settings) _settings = GetDefaultConfig();
}

// Unlike Settings, this does not fill in the defaults, so the fixed text shows that nothing has
// been fetched or asked for yet.
std::string PostBidRemoteConfigManager::ToJson() const {
    return _settings ? _settings->ToJson() : "null setting";
}

std::string PostBidRemoteConfigManager::ToString() const {
    return _settings ? _settings->ToString() : "null setting";
}

}  // namespace QvxSDK::PostBidSDK
