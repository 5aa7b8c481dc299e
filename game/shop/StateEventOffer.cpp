#include "game/shop/StateEventOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/core/StateManager.h"
#include "game/core/loader/GameScenes.h"

const std::vector<std::string>& StateEventOffer::SupportTypesInThisVersion() {
    static const std::vector<std::string> none;
    return none;
}

bool StateEventOffer::IsSessionNameAvailable() {
    const std::string value = FirebaseRemoteConfigMgr::GetStringValue("EventOffer", "");
    if (value.empty()) return false;
    const auto fields = engine::Text::Split(value, ',');
    const auto& supported = SupportTypesInThisVersion();
    if (fields.size() > 1 && std::find(supported.begin(), supported.end(),
                                       engine::Text::Trim(fields[1])) != supported.end())
        return true;
    return !supported.empty();
}

int StateEventOffer::EventOfferIndex() {
    engine::Log::Info("StateEventOffer - pack data not built yet: no next pack");
    return -1;
}

int StateEventOffer::TotalPack() {
    engine::Log::Info("StateEventOffer - pack data not built yet: no packs");
    return 0;
}

bool StateEventOffer::HasSomeThingToBuy() {
    engine::Log::Info("StateEventOffer - pack data not built yet: nothing to buy");
    return false;
}
