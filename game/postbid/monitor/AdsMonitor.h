#pragma once
// The post-bid SDK's debug overlay: text rows with the loaded post-bid settings, the state of the
// mediation and of each partner per ad format, the manual banner-refresh settings, per-format
// request timing, a clock, and two lamps lit while a rewarded ad is ready (mediation and
// post-bid). It only listens to the monitor hooks; nothing in the ad flow depends on it. It
// exists only where AdsMonitor::Init is called, and starts hidden.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/postbid/core/PostBidTypes.h"

namespace QvxSDK::PostBidSDK {

struct AdFormatStatus {
    explicit AdFormatStatus(AdType type = AdType::Banner) : AdType_(type) {}
    AdType AdType_;
    std::string AdNetwork;
    Status AdStatus = Status::Idle;
    std::string AdValue;
};

struct BiddingStrategyStatus {
    std::map<AdType, AdFormatStatus> MediationAdFormatStatus = {
        {AdType::Banner, AdFormatStatus(AdType::Banner)},
        {AdType::Interstitial, AdFormatStatus(AdType::Interstitial)},
        {AdType::Rewarded, AdFormatStatus(AdType::Rewarded)}};
};

// One format's row.
class UIAdFormatStatus : public engine::Behaviour {
public:
    AdFormatStatus adFormatStatus;
    engine::Ref<engine::ui::Text> textAdFormat, textAdNetwork, textAdStatus, textAdValue;
    void Init(const AdFormatStatus& record) { adFormatStatus = record; }
    void UpdateUI();
};

// The mediation's block, or one partner's.
class UIBiddingStrategyStatus : public engine::Behaviour {
public:
    static const engine::Color kLampOn;
    static const engine::Color kLampOff;

    engine::Ref<engine::ui::Text> textMediationInfo;
    Status strategyStatus = Status::Idle;
    std::vector<engine::Ref<UIAdFormatStatus>> adFormatStatuses;  // Banner, Interstitial, Rewarded
    engine::Ref<engine::ui::Image> imageRewardStatus;

    void UpdateStatus(const std::string& name, Status status, BiddingStrategy strategy);
    void UpdateAdStatus(const AdFormatStatus& record);
    void UpdateRewardStatus(bool ready);
};

// The post-bid block: its own line and lamp, and one block per partner.
class UIPostBidStatus : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIBiddingStrategyStatus>>
        postBidUIStatuses;  // BidMachine, Knorex, Admob
    Status strategyStatus = Status::Idle;
    engine::Ref<engine::ui::Text> textStrategyInfo;
    engine::Ref<engine::ui::Image> imageRewardStatus;

    void UpdateStatus(const std::string& name, Status status, BiddingStrategy strategy,
                      Partner partner);
    void UpdateAdStatus(Partner partner, const AdFormatStatus& record);
    void UpdateRewardStatus(bool ready);
    UIBiddingStrategyStatus* Block(Partner partner) const;
};

class AdsMonitor : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "PostBidSDK/AdsMonitor";
    struct ButtonStyle {
        int fontSize = 0;
        bool stretchWidth = false;
    };

    // Makes the overlay from its template under the post-bid manager's object, once.
    static void Init();
    static void Show();
    void Hide();
    static AdsMonitor* Instance();
    static bool IsShown();
    // Screen width / height / 0.5625, fixed when first asked.
    static float RatioScale();

    void InitGUI();
    bool IsMediationRewardReady() const;
    bool IsPostBidRewardReady() const;

    void Awake() override;
    void OnDestroy() override;

    ButtonStyle buttonStyle;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Text> textRemoteConfigData, textBannerRefreshInfo, textCurrentTime,
        textRefreshAdFormatInfo;
    engine::Ref<UIBiddingStrategyStatus> mediationUIStatus;
    engine::Ref<UIPostBidStatus> postBidUIStatus;

private:
    void OnUpdateBiddingStrategyStatus(BiddingStrategy strategy, Status status, Partner partner);
    void OnUpdateAdFormatStatus(BiddingStrategy strategy, Partner partner, AdType format,
                                Status status, const std::string& network,
                                const std::string& value);
    void OnUpdateAdFormatRequestInfo(AdType format, const std::string& wait,
                                     const std::string& request);
    void ShowRequestInfo();
    engine::Routine Clock();

    bool _initialized = false;
    Status _postBidStatus = Status::Idle;
    BiddingStrategyStatus _mediationAdFormatStatus;
    std::map<AdType, std::pair<std::string, std::string>> _requestInfo = {
        {AdType::Banner, {"Banner", "Banner"}},
        {AdType::Interstitial, {"Interstitial", "Interstitial"}},
        {AdType::Rewarded, {"Rewarded", "Rewarded"}}};
    std::map<Partner, BiddingStrategyStatus> _postBidAdFormatStatus = {
        {Partner::Admob, {}}, {Partner::BidMachine, {}}, {Partner::Knorex, {}}};
    float _ratioScale = 1;
    std::vector<std::pair<int, int>> _tokens;  // (hook, token)
};

// Fits the overlay's panel into the screen's safe area.
class SafeAreaPanel : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_panel;
    engine::Ref<engine::ui::Canvas> canvas;
    void Start() override;
    float GetBottomOffset();

private:
    engine::ui::Canvas* FindCanvas();
};

}  // namespace QvxSDK::PostBidSDK
