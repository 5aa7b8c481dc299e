#pragma once
// The popup "StateEventOffer": the seasonal event offer and its packs.
// Its own screen and its pack data are not built yet: it opens as a placeholder that records
// the opening and closes at once, and it has no packs to sell.
#include <string>
#include <vector>

#include "game/screens/components/PlaceholderPopup.h"

class StateEventOffer : public PlaceholderPopup {
public:
    // While set, the popup opens without its entry animation; the opener clears it.
    static inline bool ShouldShowWithoutAnim = false;
    static constexpr int RequiredLevel = 5;
    // The key of the once-a-day gate of the automatic showing.
    static constexpr const char* AutoShowEventOffer = "AutoShowEventOffer";
    // The offer session names this version supports; none so far.
    static const std::vector<std::string>& SupportTypesInThisVersion();

    // False for an empty remote "EventOffer"; true when its second field is a supported session
    // name; otherwise true exactly when some session name is supported.
    static bool IsSessionNameAvailable();
    // The next pack; -1 while the pack data is not built.
    static int EventOfferIndex();
    // Packs of the loaded pack data; 0 while it is not built.
    static int TotalPack();
    // Packs remain and the end date lies ahead; false while the pack data is not built.
    static bool HasSomeThingToBuy();

    static StateEventOffer* Create(engine::Transform* parent = nullptr, int sortingOrder = 0) {
        return CreateScreen<StateEventOffer>("StateEventOffer", parent, sortingOrder);
    }
};
