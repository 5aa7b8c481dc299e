/*
 * Turns the bridge's operations into static calls on the native player class and passes the
 * player's answers back into the scene. Load, show and the settings write a trace line and then go
 * through one helper, which gives the player its arguments by position. Events take the opposite
 * path: the constructor registers a channel function that looks up the scene object named in the
 * message and hands the text to its listener. The bridge keeps no state of its own, so whatever a
 * call needs arrives with it.
 */
#include "game/postbid/crosspromo/NativeRewardedVideoBridge.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/postbid/crosspromo/NativeRewardedVideo.h"
#include "sdk/nativevideo/LocalNativeVideoPlayer.h"

namespace CrossPromotion {
namespace {

constexpr const char* kTrace = "[Engine->Android] ";

// Keeps an absent value apart from an empty one: absent goes to the player as null, while "" stays
// a text.
sdk::NativeArg Arg(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    return *text;
}

// For log lines only, where an absent value reads as "null"; the player gets its values through
// Arg.
std::string Shown(const std::optional<std::string>& text) { return text ? *text : "null"; }

// The returned answer matters to HasCached alone; the other operations drop it.
bool Call(const char* method, const std::vector<sdk::NativeArg>& args) {
    return sdk::NativeVideoPlayer::Current().CallStatic(
        AndroidNativeRewardedVideoBridge::kPlayerClass, method, args);
}

// The engine's message channel: the named object's listener takes the named method.
void Deliver(const std::string& object, const std::string& method, const std::string& text) {
    auto* go = engine::GameObject::Find(object);
    auto* listener = go ? go->GetComponent<NativeRewardedVideoListener>() : nullptr;
    // The listener's handler is called directly below, not looked up by name, so the default
    // method name is the one that can be served. A missing object, a missing listener or another
    // name ends in a warning and the event is dropped.
    if (!listener || method != NativeRewardedVideo::kDefaultCallbackMethod) {
        engine::Log::Warning("NativeVideo - no receiver ", object, ".", method, " for ", text);
        return;
    }
    listener->OnNativeRewardedEvent(text);
}

}  // namespace

AndroidNativeRewardedVideoBridge::AndroidNativeRewardedVideoBridge() {
    // Deliver is a free function that captures nothing, so the channel does not depend on this
    // bridge object staying alive.
    sdk::NativeVideoPlayer::Current().SetMessageChannel(&Deliver);
}

const char* AndroidNativeRewardedVideoBridge::ToNativeAdType(AdFormat format) {
    return format == AdFormat::Interstitial ? "inter" : "reward";
}

void AndroidNativeRewardedVideoBridge::Load(const CreativeContext& c,
                                            const std::string& callbackObject,
                                            const std::string& callbackMethod, AdFormat format,
                                            AdType adType) {
    const std::string id = Shown(c.CreativeId);
    CrossPromotionAdLog::Log(
        std::string(kTrace) + kPlayerClass + ".load creativeId=" + id +
        " format=" + AdFormatName(format) + " adType=" + AdTypeName(adType) +
        " videoUrl=" + Shown(c.VideoUrl) + " storeTarget=" + Shown(c.StoreTarget) +
        " callbackObject=" + callbackObject + " callbackMethod=" + callbackMethod);
    // Order is the contract here: most of these arguments are texts, so two swapped ones would
    // still compile. The source ids go as analytics, auth, project, the reverse of
    // SetSourceIdentifiers.
    Call("load",
         {sdk::NativeActivity{}, Arg(c.CreativeId), Arg(c.VideoUrl), callbackObject, callbackMethod,
          Arg(c.EndCardUrl), Arg(c.IconUrl), Arg(c.StoreTarget), Arg(c.GameName),
          Arg(c.SourceAnalyticsId), Arg(c.SourceAuthId), Arg(c.SourceProjectId), c.CampaignName,
          std::string(ToNativeAdType(format)), std::string(AdTypeName(adType))});
    // Written only when the call came back without throwing, so a load line with no matching
    // "returned" line points to a failed platform call.
    CrossPromotionAdLog::Log(std::string(kTrace) + "load returned creativeId=" + id);
}

void AndroidNativeRewardedVideoBridge::Show(const CreativeContext& c, int32_t closeDelaySeconds,
                                            const std::string& callbackObject,
                                            const std::string& callbackMethod, AdFormat format,
                                            AdType, const std::string&) {
    const std::string id = Shown(c.CreativeId);
    const std::string nativeType = ToNativeAdType(format);
    CrossPromotionAdLog::Log(std::string(kTrace) + kPlayerClass + ".show creativeId=" + id +
                             " format=" + AdFormatName(format) + " nativeAdType=" + nativeType +
                             " closeDelay=" + std::to_string(closeDelaySeconds) +
                             " callbackObject=" + callbackObject +
                             " callbackMethod=" + callbackMethod);
    // Unlike Load, this sends the creative's id but none of its addresses, and the ad type and its
    // text are left unused.
    Call("show", {sdk::NativeActivity{}, Arg(c.CreativeId), closeDelaySeconds, callbackObject,
                  callbackMethod, nativeType});
    CrossPromotionAdLog::Log(std::string(kTrace) + "show returned creativeId=" + id);
}

bool AndroidNativeRewardedVideoBridge::HasCached(AdFormat format) {
    // The question is put per native type, not per creative, so a true answer does not tell which
    // creative is cached.
    return Call("hasCached", {sdk::NativeActivity{}, std::string(ToNativeAdType(format))});
}

void AndroidNativeRewardedVideoBridge::SetAdLabelText(const std::string& text) {
    CrossPromotionAdLog::Log(std::string(kTrace) + kPlayerClass + ".setAdLabelText label=" + text);
    Call("setAdLabelText", {text});
}

void AndroidNativeRewardedVideoBridge::SetEndCardFullscreenTapEnabled(bool enabled) {
    CrossPromotionAdLog::Log(
        std::string(kTrace) + kPlayerClass +
        ".setEndCardFullscreenTapEnabled enabled=" + (enabled ? "true" : "false"));
    Call("setEndCardFullscreenTapEnabled", {enabled});
}

void AndroidNativeRewardedVideoBridge::SetSourceIdentifiers(
    const std::optional<std::string>& projectId, const std::optional<std::string>& authId,
    const std::optional<std::string>& analyticsId) {
    CrossPromotionAdLog::Log(std::string(kTrace) + kPlayerClass +
                             ".setSourceIdentifiers project=" + Shown(projectId) +
                             " auth=" + Shown(authId) + " analytics=" + Shown(analyticsId));
    Call("setSourceIdentifiers", {Arg(projectId), Arg(authId), Arg(analyticsId)});
}

}  // namespace CrossPromotion
