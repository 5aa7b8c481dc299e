#pragma once
// The boundary to the maker's native video player: each operation is one static-method call of
// the player class, and the player's events come back as JSON text to a named method of a named
// scene object. The bridge catches nothing: a failed platform call reaches the caller.
#include <cstdint>
#include <optional>
#include <string>

#include "game/postbid/crosspromo/CrossPromotionShared.h"

namespace CrossPromotion {

class INativeRewardedVideoBridge {
public:
    virtual ~INativeRewardedVideoBridge() = default;
    virtual void Load(const CreativeContext& creative, const std::string& callbackObject,
                      const std::string& callbackMethod, AdFormat format, AdType adType) = 0;
    virtual void Show(const CreativeContext& creative, int32_t closeDelaySeconds,
                      const std::string& callbackObject, const std::string& callbackMethod,
                      AdFormat format, AdType adType, const std::string& adTypeText) = 0;
    virtual bool HasCached(AdFormat format) = 0;
    virtual void SetAdLabelText(const std::string& text) = 0;
    virtual void SetEndCardFullscreenTapEnabled(bool enabled) = 0;
    virtual void SetSourceIdentifiers(const std::optional<std::string>& projectId,
                                      const std::optional<std::string>& authId,
                                      const std::optional<std::string>& analyticsId) = 0;
    virtual bool IsSupported() const = 0;
};

class AndroidNativeRewardedVideoBridge : public INativeRewardedVideoBridge {
public:
    static constexpr const char* kPlayerClass = "com.qorvex.nativevideo.NativeRewardedVideo";

    // Routes the player's messages to the scene objects they name.
    AndroidNativeRewardedVideoBridge();

    void Load(const CreativeContext& creative, const std::string& callbackObject,
              const std::string& callbackMethod, AdFormat format, AdType adType) override;
    void Show(const CreativeContext& creative, int32_t closeDelaySeconds,
              const std::string& callbackObject, const std::string& callbackMethod, AdFormat format,
              AdType adType, const std::string& adTypeText) override;
    bool HasCached(AdFormat format) override;
    void SetAdLabelText(const std::string& text) override;
    void SetEndCardFullscreenTapEnabled(bool enabled) override;
    void SetSourceIdentifiers(const std::optional<std::string>& projectId,
                              const std::optional<std::string>& authId,
                              const std::optional<std::string>& analyticsId) override;
    bool IsSupported() const override { return true; }

    // "inter" for Interstitial, "reward" for every other value.
    static const char* ToNativeAdType(AdFormat format);
};

}  // namespace CrossPromotion
