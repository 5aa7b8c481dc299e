#include "sdk/adpartners/LocalAdMob.h"

#include "engine/core/PerEngine.h"
#include "sdk/cloud/Deferred.h"

namespace sdk::admob {

namespace {
struct State {
    std::shared_ptr<LocalAdMob> shared;
};
}  // namespace

LocalAdMob& LocalAdMob::Shared() {
    auto& s = engine::PerEngine<State>().shared;
    if (!s) s = std::make_shared<LocalAdMob>();
    return *s;
}

void LocalAdMob::Initialize(std::function<void(const InitializationStatus*)> done) {
    ++initCalls_;
    initDone_ = std::move(done);
    if (autoFill_) Deferred::Post(0, [this] { CompleteInitialization(true); });
}

void LocalAdMob::CompleteInitialization(bool withStatus) {
    if (!initDone_) return;
    const InitializationStatus status;
    initDone_(withStatus ? &status : nullptr);
}

void LocalAdMob::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadDone done) {
    Load(AdKind::Interstitial, unitId, request, std::move(done));
}

void LocalAdMob::LoadRewarded(const std::string& unitId, const AdRequest& request, LoadDone done) {
    Load(AdKind::Rewarded, unitId, request, std::move(done));
}

void LocalAdMob::Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                      LoadDone done) {
    pending_.push_back({kind, unitId, request, std::move(done)});
    history_.push_back({kind, unitId, request, nullptr});
    if (autoFill_) {
        const bool fill = *autoFill_;
        Deferred::Post(0.1, [this, fill] {
            if (pending_.empty()) return;
            if (fill)
                ResolveLoad();
            else
                FailLoad(std::string("no fill"));
        });
    }
}

std::shared_ptr<FullScreenAd> LocalAdMob::ResolveLoad(const std::string& adapter) {
    if (pending_.empty()) return nullptr;
    PendingLoad load = std::move(pending_.front());
    pending_.erase(pending_.begin());
    auto ad = std::make_shared<FullScreenAd>();
    ad->kind = load.kind;
    ad->unitId = load.unitId;
    ad->request = load.request;
    ad->responseInfo = ResponseInfo{adapter};
    if (load.done) load.done(ad, std::nullopt);
    return ad;
}

void LocalAdMob::FailLoad(std::optional<std::string> message) {
    if (pending_.empty()) return;
    PendingLoad load = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (load.done) load.done(nullptr, AdError{std::move(message)});
}

std::shared_ptr<BannerView> LocalAdMob::CreateBanner(const std::string& unitId, int width,
                                                     int height, bool bottom) {
    auto view = std::make_shared<BannerView>();
    view->unitId = unitId;
    view->width = width;
    view->height = height;
    view->bottom = bottom;
    banners_.push_back(view);
    return view;
}

}  // namespace sdk::admob
