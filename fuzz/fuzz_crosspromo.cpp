// The cross-promotion inputs: the remote record of a format and the native player's event
// text. The first byte picks which; the rest is the text. Any text is taken or refused without
// a crash; an accepted record is held exactly as given and yields only valid creatives with
// distinct ids; an event that reads writes back to a text that reads the same.
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "game/postbid/crosspromo/CrossPromotionAdManager.h"
#include "game/postbid/crosspromo/NativeRewardedVideo.h"
#include "game/postbid/crosspromo/RemoteConfig.h"

using namespace CrossPromotion;

namespace {

void Record(AdFormat format, const std::string& text) {
    CrossPromoConfigData data;
    const bool parsed = RemoteConfigParser::TryParse(text, data);
    const bool valid = parsed && RemoteConfigParser::IsConfigValid(&data);
    const engine::TextAsset asset("record", text);
    if (format == AdFormat::Rewarded)
        CrossPromotionAdManager::ApplyRewardedConfig(&asset);
    else
        CrossPromotionAdManager::ApplyInterstitialConfig(&asset);
    auto& loader = RemoteConfigLoader::Instance();
    if (valid)
        fuzz::Check(loader.HeldJson(format) == text, "an accepted record is not held as given");
    std::string app;
    std::set<std::string> ids;
    for (const auto& c : loader.GetCreativeBatch(format, 0, app)) {
        fuzz::Check(RemoteConfigParser::IsCreativeValid(&c), "an invalid creative in a batch");
        fuzz::Check(ids.insert(Trim(c.creativeId)).second, "a repeated creative id in a batch");
    }
    NativeRewardedVideo::Load("", "", AdType::CrossPromotionAd, format);
    fuzz::Step();
}

void Event(const std::string& text) {
    try {
        if (auto p = CrossPromotionAdEventPayload::Read(text)) {
            const auto back = CrossPromotionAdEventPayload::Read(p->ToJson());
            fuzz::Check(back && back->type == p->type && back->message == p->message &&
                            back->creativeId == p->creativeId,
                        "an event does not read back the same");
        }
    } catch (const std::exception&) {
        // Refused text; the listener logs it.
    }
    auto* go = engine::GameObject::Find(NativeRewardedVideo::kDefaultCallbackObject);
    if (!go) go = engine::GameObject::Create(NativeRewardedVideo::kDefaultCallbackObject);
    auto* listener = go->GetComponent<NativeRewardedVideoListener>();
    if (!listener) listener = go->AddComponent<NativeRewardedVideoListener>();
    listener->OnNativeRewardedEvent(text);
    fuzz::Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
        case 0: Record(AdFormat::Rewarded, text); break;
        case 1: Record(AdFormat::Interstitial, text); break;
        default: Event(text); break;
    }
    return 0;
}
