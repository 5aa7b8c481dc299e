/*
 * Builds a debug overlay in code and keeps its texts and lamps in step with what the ad flow
 * reports. Init registers Build as a template and instantiates it; Awake then subscribes to the
 * monitor hooks, whose handlers either write straight to a text or update a record and pass it
 * down to the block and row that show it. The reward lamps are polled instead, by the clock
 * routine. The instance, the shown flag and the screen ratio live in per-engine state, so the
 * static calls work whether or not an overlay exists. The partner order in Build must match
 * UIPostBidStatus::Block.
 */
#include "game/postbid/monitor/AdsMonitor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ui/UiLayout.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidManager.h"
#include "game/postbid/core/Utilities.h"
#include "game/postbid/core/YieldInstructionCaching.h"

namespace QvxSDK::PostBidSDK {

namespace {

// One copy per engine. Init sets instance after instantiating the template, so it is still null
// while that overlay's Awake runs.
struct MonitorState {
    engine::Ref<AdsMonitor> instance;
    bool showPanel = false;
    // Empty until RatioScale is first asked, then kept, so a later change of screen size does not
    // alter it.
    std::optional<float> ratioScale;
    bool registered = false;
};
MonitorState& M() { return engine::PerEngine<MonitorState>(); }

std::string Now() { return Utilities::GetCurrentTime().ToString("HH:mm:ss"); }

// ---- the template: the layout is this builder's own ----

constexpr float kWidth = 1040;
constexpr int kFont = 24;

// Places a text against the top centre of the parent, with y counted downwards from the top edge.
// The object sits at its middle, hence the half height: y 24 and height 40 put it at -44 and move
// y on to 64. With advance false y stays put, so several texts can share one line.
engine::ui::Text* Line(engine::Transform& parent, const std::string& name, float& y, float height,
                       float x = 0, float width = kWidth, bool advance = true) {
    auto* go = UiLayout::Create(name, parent, {0.5f, 1}, {x, -y - height / 2}, {width, height});
    auto* text = go->AddComponent<engine::ui::Text>();
    text->fontSize = kFont;
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    // The texts, the lamps and the background shade all refuse raycasts, so touches pass through
    // the overlay to the game beneath it.
    text->raycastTarget = false;
    text->color = engine::Color{1, 1, 1, 1};
    if (advance) y += height;
    return text;
}

// Sits near the right edge, at x 500 for a width of 1040, and 18 below y, the middle of a 36-high
// info line. It takes y by value and does not move it on, so it has to be made before the line it
// belongs to.
engine::ui::Image* Lamp(engine::Transform& parent, const std::string& name, float y) {
    auto* go = UiLayout::Create(name, parent, {0.5f, 1}, {kWidth / 2 - 20, -y - 18}, {28, 28});
    auto* image = go->AddComponent<engine::ui::Image>();
    image->flatColour = true;
    image->raycastTarget = false;
    image->color = UIBiddingStrategyStatus::kLampOff;
    return image;
}

// The row object only carries the component and has no height; its four texts are placed directly
// under the same parent. They stay blank until UpdateUI is called.
UIAdFormatStatus* Row(engine::Transform& parent, const std::string& name, float& y) {
    auto* go = UiLayout::Create(name, parent, {0.5f, 1}, {0, 0}, {kWidth, 0});
    auto* row = go->AddComponent<UIAdFormatStatus>();
    // Columns: format, network, status with its time, value.
    const float widths[4] = {250, 230, 360, 200};
    // The column widths add up to 1040, the same as kWidth. The first column runs from -520 to
    // -270, so its centre is -395; the next starts at -270.
    float left = -kWidth / 2;
    engine::Ref<engine::ui::Text>* texts[4] = {&row->textAdFormat, &row->textAdNetwork,
                                               &row->textAdStatus, &row->textAdValue};
    // Only the last column advances y, which keeps all four texts on one line and moves on by 30
    // once per row.
    for (int i = 0; i < 4; ++i) {
        static const char* parts[4] = {"/Format", "/Network", "/Status", "/Value"};
        *texts[i] = Line(parent, name + parts[i], y, 30, left + widths[i] / 2, widths[i], i == 3);
        (*texts[i])->fontSize = 21;
        left += widths[i];
    }
    return row;
}

// Takes 134 units of height: 36 for the info line, three rows of 30 and a gap of 8. Without a
// lamp, imageRewardStatus stays null and UpdateRewardStatus does nothing for the block.
UIBiddingStrategyStatus* Block(engine::Transform& parent, const std::string& name, float& y,
                               bool lamp) {
    auto* go = UiLayout::Create(name, parent, {0.5f, 1}, {0, 0}, {kWidth, 0});
    auto* block = go->AddComponent<UIBiddingStrategyStatus>();
    if (lamp) block->imageRewardStatus = Lamp(parent, name + "/Lamp", y);
    block->textMediationInfo = Line(parent, name + "/Info", y, 36);
    for (AdType t : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) {
        auto* row = Row(parent, name + "/" + AdTypeName(t), y);
        // Gives the row its format. UpdateAdStatus finds rows by that value, so a row left at the
        // default would answer to Banner.
        row->Init(AdFormatStatus(t));
        block->adFormatStatuses.push_back(row);
    }
    y += 8;
    return block;
}

// Creates the whole tree and wires the references, with a single y running down the panel through
// every helper. A new line therefore shifts everything made after it and shrinks the settings text
// at the end.
void Build(engine::GameObject& root) {
    UiLayout::Stretch(root);
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 32000;
    auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Scaling follows the height alone, so the 1920 units always fill the screen from top to
    // bottom, and the vertical layout holds on any aspect ratio. The width in units varies
    // instead.
    scaler->matchWidthOrHeight = 1;

    auto* panelObject = engine::GameObject::CreateUI("SafeArea", &root.transform());
    UiLayout::Stretch(*panelObject);
    auto* safe = panelObject->AddComponent<SafeAreaPanel>();
    safe->m_panel = panelObject->rectTransform();
    UiLayout::Shade(*panelObject, 0.72f)->raycastTarget = false;
    auto& panel = panelObject->transform();

    // Awake paints the rows and switches off the canvas through the references set below, so it
    // relies on running after Build has set them.
    auto* monitor = root.AddComponent<AdsMonitor>();
    monitor->canvas = canvas;
    float y = 24;
    monitor->textCurrentTime = Line(panel, "CurrentTime", y, 40);
    monitor->mediationUIStatus = Block(panel, "Mediation", y, true);
    auto* postBidObject = UiLayout::Create("PostBid", panel, {0.5f, 1}, {0, 0}, {kWidth, 0});
    auto* postBid = postBidObject->AddComponent<UIPostBidStatus>();
    postBid->imageRewardStatus = Lamp(panel, "PostBid/Lamp", y);
    postBid->textStrategyInfo = Line(panel, "PostBid/Info", y, 36);
    // UIPostBidStatus::Block turns a partner into an index in this list, so the order here and the
    // order there must change together.
    for (Partner p : {Partner::BidMachine, Partner::Knorex, Partner::Admob})
        postBid->postBidUIStatuses.push_back(
            Block(panel, std::string("PostBid/") + PartnerName(p), y, false));
    monitor->postBidUIStatus = postBid;
    monitor->textBannerRefreshInfo = Line(panel, "BannerRefresh", y, 64);
    monitor->textBannerRefreshInfo->text = "BannerManualEnable: \nBannerRefreshRate: s\n";
    monitor->textRefreshAdFormatInfo = Line(panel, "RequestInfo", y, 110);
    // The settings record last: its indented text takes the rest of the screen.
    y += 8;
    // By now y is 818: 24 at the start, 40 for the clock, 134 for the mediation, 36 for the
    // post-bid line, 402 for the partners, 64 and 110 for the two info texts, and the gap of 8.
    // That leaves 1082 units for the settings.
    monitor->textRemoteConfigData = Line(panel, "RemoteConfig", y, 1900 - y);
    monitor->textRemoteConfigData->alignment = engine::ui::TextAnchor::UpperLeft;
    monitor->textRemoteConfigData->fontSize = 15;
    monitor->textRemoteConfigData->text = "null setting";
}

// The flag is per engine, so repeated Init calls register the template once in each engine.
void RegisterTemplate() {
    if (M().registered) return;
    M().registered = true;
    engine::Resources::RegisterPrefab(AdsMonitor::kTemplatePath,
                                      engine::Prefab("AdsMonitor", &Build, true));
}

}  // namespace

// ---- rows and blocks ----

const engine::Color UIBiddingStrategyStatus::kLampOn{0, 1, 0, 1};
const engine::Color UIBiddingStrategyStatus::kLampOff{0.5f, 0.5f, 0.5f, 1};

void UIAdFormatStatus::UpdateUI() {
    const auto& r = adFormatStatus;
    if (auto* t = textAdFormat.get()) t->text = std::string("Ad format: ") + AdTypeName(r.AdType_);
    if (auto* t = textAdNetwork.get()) t->text = "Ad network: " + r.AdNetwork;
    // The time is that of the redraw. Rows painted by Awake show when the overlay was made, until
    // a first status arrives.
    if (auto* t = textAdStatus.get())
        t->text = std::string("Ad status: ") + StatusName(r.AdStatus) + " [" + Now() + "]";
    if (auto* t = textAdValue.get()) t->text = "Ad value: " + r.AdValue;
}

// The status is kept even when there is no text to show it.
void UIBiddingStrategyStatus::UpdateStatus(const std::string& name, Status status,
                                           BiddingStrategy strategy) {
    strategyStatus = status;
    auto* t = textMediationInfo.get();
    if (!t) return;
    t->text = std::string(strategy == BiddingStrategy::Mediation ? "Mediation: " : "PostBid: ") +
              name + " - Status: " + StatusName(status);
}

void UIBiddingStrategyStatus::UpdateAdStatus(const AdFormatStatus& record) {
    for (const auto& ref : adFormatStatuses) {
        auto* row = ref.get();
        // Rows are matched by format, not by position; a record whose format has no row changes
        // nothing.
        if (!row || row->adFormatStatus.AdType_ != record.AdType_) continue;
        row->Init(record);
        row->UpdateUI();
    }
}

void UIBiddingStrategyStatus::UpdateRewardStatus(bool ready) {
    if (auto* lamp = imageRewardStatus.get()) lamp->color = ready ? kLampOn : kLampOff;
}

UIBiddingStrategyStatus* UIPostBidStatus::Block(Partner partner) const {
    // Same order as the list filled in Build. Any other partner, None included, gets the list's
    // size as its index, which fails the range check and returns null.
    const size_t index = partner == Partner::BidMachine ? 0
                         : partner == Partner::Knorex   ? 1
                         : partner == Partner::Admob    ? 2
                                                        : postBidUIStatuses.size();
    return index < postBidUIStatuses.size() ? postBidUIStatuses[index].get() : nullptr;
}

void UIPostBidStatus::UpdateStatus(const std::string& name, Status status, BiddingStrategy strategy,
                                   Partner partner) {
    strategyStatus = status;
    // A status with a partner goes to that partner's own block and leaves the post-bid line alone;
    // without one it is written on the line. strategyStatus takes the latest of either kind.
    if (strategy == BiddingStrategy::PostBid && partner != Partner::None) {
        if (auto* block = Block(partner))
            block->UpdateStatus(PartnerName(partner), status, BiddingStrategy::PostBid);
        return;
    }
    if (auto* t = textStrategyInfo.get())
        t->text = std::string(strategy == BiddingStrategy::PostBid ? "PostBid: " : "Mediation: ") +
                  name + " - Status: " + StatusName(status);
}

void UIPostBidStatus::UpdateAdStatus(Partner partner, const AdFormatStatus& record) {
    if (auto* block = Block(partner)) block->UpdateAdStatus(record);
}

void UIPostBidStatus::UpdateRewardStatus(bool ready) {
    if (auto* lamp = imageRewardStatus.get())
        lamp->color = ready ? UIBiddingStrategyStatus::kLampOn : UIBiddingStrategyStatus::kLampOff;
}

// ---- the overlay ----

float AdsMonitor::RatioScale() {
    auto& r = M().ratioScale;
    if (!r) {
        // 0.5625 is 9/16, so a 1080 by 1920 screen gives 1, a taller one less and a wider one
        // more: 1536 by 2048 gives about 1.33. The height is held at 1 or above to avoid dividing
        // by zero.
        const float h = static_cast<float>(std::max(1, engine::Screen::Height()));
        r = static_cast<float>(engine::Screen::Width()) / h / 0.5625f;
    }
    return *r;
}

AdsMonitor* AdsMonitor::Instance() { return M().instance.get(); }
bool AdsMonitor::IsShown() { return M().showPanel; }

void AdsMonitor::Init() {
    // OnDestroy clears the instance, so Init can make a new overlay after the old one is gone.
    if (M().instance) return;
    RegisterTemplate();
    auto prefab = engine::Resources::Load<engine::Prefab>(kTemplatePath);
    if (!prefab) return;
    auto* manager = PostBidManager::I();
    auto* go = engine::GameObject::Instantiate(*prefab, manager ? &manager->transform() : nullptr);
    if (go) M().instance = go->GetComponent<AdsMonitor>();
}

// Only the canvas is switched, not the object, so the hooks go on updating the texts while the
// overlay is hidden. The flag is set even without an overlay, but Awake ends in Hide, so one made
// later still starts hidden.
void AdsMonitor::Show() {
    M().showPanel = true;
    if (auto* monitor = M().instance.get())
        if (auto* c = monitor->canvas.get()) c->SetEnabled(true);
}

void AdsMonitor::Hide() {
    M().showPanel = false;
    if (auto* c = canvas.get()) c->SetEnabled(false);
}

void AdsMonitor::InitGUI() {
    if (_initialized) return;
    _initialized = true;
    // Scales by the side that limits a 1080 by 1920 layout: the height on screens as narrow as
    // 9:16 or narrower, otherwise the width. At 1080 by 2400 the ratio is 0.8, the scale 2400 /
    // 1920 = 1.25, and the font size 31.25 rounded to 31.
    _ratioScale = RatioScale() <= 1 ? static_cast<float>(engine::Screen::Height()) / 1920.0f
                                    : static_cast<float>(engine::Screen::Width()) / 1080.0f;
    buttonStyle.fontSize = static_cast<int>(std::lround(_ratioScale * 25));
    buttonStyle.stretchWidth = true;
    Utilities::Log("AdsMonitor - InitGUI");
}

// A hook that nobody has filled counts as not ready, so the lamp stays off.
bool AdsMonitor::IsMediationRewardReady() const {
    auto& hook = AdsMonitorListener::IsMediationRewardReady();
    return !hook.Empty() && hook.Invoke();
}

bool AdsMonitor::IsPostBidRewardReady() const {
    auto& hook = AdsMonitorListener::IsPostBidRewardReady();
    return !hook.Empty() && hook.Invoke();
}

void AdsMonitor::Awake() {
    using L = AdsMonitorListener;
    // The handlers hold this reference rather than the bare pointer and test it on each call, so a
    // report that comes after the component is gone is ignored.
    engine::Ref<AdsMonitor> self(this);
    // A token means something only to the hook that issued it, so it is stored with that hook's
    // number. The switch in OnDestroy must use the same numbers, or a handler would stay
    // subscribed.
    _tokens.emplace_back(0, L::OnRemoteConfigUpdated().Add([self](const std::string& json) {
        if (self && self->textRemoteConfigData) self->textRemoteConfigData->text = json;
    }));
    _tokens.emplace_back(
        1, L::OnUpdateBiddingStrategyStatus().Add([self](BiddingStrategy s, Status st, Partner p) {
            if (self) self->OnUpdateBiddingStrategyStatus(s, st, p);
        }));
    _tokens.emplace_back(2, L::OnUpdateAdFormatStatus().Add(
                                [self](BiddingStrategy s, Partner p, AdType f, Status st,
                                       const std::string& network, const std::string& value) {
                                    if (self)
                                        self->OnUpdateAdFormatStatus(s, p, f, st, network, value);
                                }));
    _tokens.emplace_back(3, L::OnUpdateBannerRefreshInfo().Add([self](bool manual, int rate) {
        if (self && self->textBannerRefreshInfo)
            self->textBannerRefreshInfo->text =
                std::string("BannerManualEnable: ") + (manual ? "True" : "False") +
                "\nBannerRefreshRate: " + std::to_string(rate) + "s\n";
    }));
    _tokens.emplace_back(4, L::OnUpdateAdFormatRequestInfo().Add(
                                [self](AdType f, const std::string& wait, const std::string& req) {
                                    if (self) self->OnUpdateAdFormatRequestInfo(f, wait, req);
                                }));
    // Shows the starting entries of _requestInfo until the first report replaces them.
    ShowRequestInfo();
    // The rows read their format from the start, before any status arrives.
    std::vector<UIBiddingStrategyStatus*> blocks = {mediationUIStatus.get()};
    if (auto* postBid = postBidUIStatus.get())
        for (const auto& block : postBid->postBidUIStatuses) blocks.push_back(block.get());
    for (auto* block : blocks)
        if (block)
            for (const auto& row : block->adFormatStatuses)
                if (row) row->UpdateUI();
    // The routine keeps running after the Hide below, since that touches only the canvas.
    StartRoutine(Clock());
    Hide();
}

void AdsMonitor::OnDestroy() {
    using L = AdsMonitorListener;
    for (const auto& [hook, token] : _tokens) {
        switch (hook) {
            case 0: L::OnRemoteConfigUpdated().Remove(token); break;
            case 1: L::OnUpdateBiddingStrategyStatus().Remove(token); break;
            case 2: L::OnUpdateAdFormatStatus().Remove(token); break;
            case 3: L::OnUpdateBannerRefreshInfo().Remove(token); break;
            case 4: L::OnUpdateAdFormatRequestInfo().Remove(token); break;
        }
    }
    _tokens.clear();
    // Clears the shared reference only if it is this overlay, so destroying another instance does
    // not lose the current one.
    if (M().instance.get() == this) M().instance = nullptr;
}

void AdsMonitor::OnUpdateBiddingStrategyStatus(BiddingStrategy strategy, Status status,
                                               Partner partner) {
    if (strategy == BiddingStrategy::PostBid) {
        // Set by partner reports as well as by those for post-bid as a whole; UpdateStatus picks
        // the line that shows it.
        _postBidStatus = status;
        if (auto* block = postBidUIStatus.get())
            block->UpdateStatus("Post Bid", status, BiddingStrategy::PostBid, partner);
        return;
    }
    auto& name = AdsMonitorListener::GetMediationName();
    if (auto* block = mediationUIStatus.get())
        block->UpdateStatus(name.Empty() ? "" : name.Invoke(), status, BiddingStrategy::Mediation);
}

void AdsMonitor::OnUpdateAdFormatStatus(BiddingStrategy strategy, Partner partner, AdType format,
                                        Status status, const std::string& network,
                                        const std::string& value) {
    // Indexing the map adds a record for a format it lacks, and such a record starts as Banner, so
    // the format is written each time along with the rest.
    auto apply = [&](BiddingStrategyStatus& s) -> AdFormatStatus& {
        auto& record = s.MediationAdFormatStatus[format];
        record.AdType_ = format;
        record.AdStatus = status;
        record.AdNetwork = network;
        record.AdValue = value;
        return record;
    };
    if (strategy == BiddingStrategy::PostBid) {
        // Looked up with find so that a partner without an entry is ignored instead of being
        // added.
        auto it = _postBidAdFormatStatus.find(partner);
        if (it == _postBidAdFormatStatus.end()) return;
        const auto& record = apply(it->second);
        if (auto* block = postBidUIStatus.get()) block->UpdateAdStatus(partner, record);
        return;
    }
    const auto& record = apply(_mediationAdFormatStatus);
    if (auto* block = mediationUIStatus.get()) block->UpdateAdStatus(record);
}

void AdsMonitor::OnUpdateAdFormatRequestInfo(AdType format, const std::string& wait,
                                             const std::string& request) {
    // Replaces the format's entry; the whole text is then rebuilt, one line per format in the
    // order of the map's keys.
    _requestInfo[format] = {wait, request};
    ShowRequestInfo();
}

void AdsMonitor::ShowRequestInfo() {
    auto* t = textRefreshAdFormatInfo.get();
    if (!t) return;
    std::string text;
    for (const auto& [format, info] : _requestInfo)
        text += std::string(AdTypeName(format)) + ": Start wait " + info.first +
                ". Next request: " + info.second + "\n";
    t->text = text;
}

// Writes the time at once and then every half second, so the displayed seconds keep up. The lamps
// are first set after the first wait. The references are fetched anew on each pass, so a missing
// part is skipped.
engine::Routine AdsMonitor::Clock() {
    for (;;) {
        if (auto* t = textCurrentTime.get()) t->text = "Current Time: " + Now();
        co_await YieldInstructionCaching::GetWaitForSeconds(0.5f);
        if (auto* m = mediationUIStatus.get()) m->UpdateRewardStatus(IsMediationRewardReady());
        if (auto* p = postBidUIStatus.get()) p->UpdateRewardStatus(IsPostBidRewardReady());
    }
}

// ---- safe area ----

engine::ui::Canvas* SafeAreaPanel::FindCanvas() {
    // Takes the nearest canvas above this object and remembers it. In this template that is the
    // one on the root, the panel's parent.
    if (!canvas) {
        for (auto* t = transform().parent(); t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<engine::ui::Canvas>()) {
                canvas = c;
                break;
            }
    }
    return canvas.get();
}

void SafeAreaPanel::Start() {
    auto* panel = m_panel.get();
    if (!panel || !FindCanvas()) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // A safe area as large as the screen leaves the panel stretched as Build made it.
    if (safe.width == w && safe.height == h) return;
    if (w <= 0 || h <= 0) return;
    // Anchors are fractions of the parent, so pixels are divided by the screen size. On a screen
    // 2400 high with a safe area starting at 60 and 2220 high, the panel spans 0.025 to 0.95.
    panel->anchorMin = {safe.x / w, safe.y / h};
    panel->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

float SafeAreaPanel::GetBottomOffset() {
    auto* panel = m_panel.get();
    auto* c = FindCanvas();
    if (!panel || !c) return 0;
    auto* canvasRect = c->gameObject().rectTransform();
    const float halfCanvas = canvasRect ? canvasRect->rect().height / 2 : 0;
    const float halfPanel = panel->rect().height / 2;
    // The gap between the bottom edges of canvas and panel, in canvas units, with both pivots in
    // the middle. For a canvas 1920 high and a panel 1776 high centred at -24, it is 960 - 888 -
    // 24 = 48.
    const float offset = halfCanvas - halfPanel + panel->localPosition().y;
    Utilities::Log("offset: " + std::to_string(offset));
    Utilities::Log("safeAreaHeight: " + std::to_string(panel->rect().height));
    Utilities::Log("halfHeightSafeArea: " + std::to_string(halfPanel));
    Utilities::Log("halfHeightCanvas: " + std::to_string(halfCanvas));
    return offset;
}

}  // namespace QvxSDK::PostBidSDK
