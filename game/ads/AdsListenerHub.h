#pragma once
// The ads layer's own listeners for ads it did not load through its mediation (the post-bid
// partners' ads): whoever cares subscribes; the post-bid installer raises them. Each engine
// starts with none.
#include <functional>
#include <string>
#include <vector>

struct AdsListenerHub {
    std::vector<std::function<void()>> onBannerLoaded, onBannerClicked;
    std::vector<std::function<void()>> onInterstitialDisplayed, onInterstitialClicked;
    std::vector<std::function<void(const std::string& reason)>> onInterstitialClosed;
    std::vector<std::function<void()>> onRewardedDisplayed, onRewardedClicked;
    std::vector<std::function<void(bool success, const std::string& reason)>> onRewardedClosed;

    static AdsListenerHub& Get();

    template <class... A, class List>
    static void Raise(const List& list, const A&... args) {
        const auto snapshot = list;
        for (const auto& fn : snapshot)
            if (fn) fn(args...);
    }
};
