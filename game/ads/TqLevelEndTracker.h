#pragma once
// The ad revenue earned while one level runs: summed only between Start and Stop, sent and
// cleared by LogEvent ("level_ad_revenue" {"revenue", "currency" "USD", "level"}). Starts afresh
// with every engine.
class TqLevelEndTracker {
public:
    static void StartLevelAdRevenueTracking();
    static void StopLevelAdRevenueTracking();
    static void LogEvent();

    // Every impression's revenue, in US dollars (from the ads manager).
    static void AddAdRevenue(double revenue);
    static bool IsTracking();
    static double LevelRevenue();
};
