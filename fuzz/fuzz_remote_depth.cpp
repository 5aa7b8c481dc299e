// The remote configuration file with values nested to any depth: a few input bytes name a depth
// (up to about a million) and the brackets to nest, so inputs far beyond the 64 kB limit are
// reached. A file nested past the limit is refused and the values read before stay; one within
// it loads. The same text goes through every JSON reader of outside text.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    if (size < 4) return 0;
    const size_t depth =
        (static_cast<size_t>(data[0]) << 12 | static_cast<size_t>(data[1]) << 4 | data[2] >> 4);
    const bool objects = data[3] & 1;
    const std::string leaf(fuzz::Text(data + 4, size - 4));

    std::string value;
    value.reserve(depth * 6 + leaf.size());
    for (size_t i = 0; i < depth; ++i) value += objects ? "{\"a\":" : "[";
    value += leaf.empty() ? "1" : leaf;
    for (size_t i = 0; i < depth; ++i) value += objects ? "}" : "]";
    const std::string file = "{\"CoinToContinue\":300,\"Deep\":" + value + "}";

    auto& rc = sdk::LocalRemoteConfig::Shared();
    rc.SetServerValue("CoinToContinue", "250");
    const bool loaded = rc.LoadServerJson(file);
    const bool fits = engine::JsonDepthWithin(file);
    if (!fits) fuzz::Check(!loaded, "a file nested past the limit loaded");
    rc.Fetch(0, nullptr);
    fuzz::Step();
    rc.Activate(nullptr);
    fuzz::Step();
    const std::string coins = rc.GetValue("CoinToContinue").StringValue();
    fuzz::Check(coins == (loaded ? "300" : "250"), "a refused file changed the values");

    // Every reader refuses the same depth and never throws.
    const auto doc = engine::ParseUntrusted(file);
    if (!fits) fuzz::Check(doc.is_discarded(), "a reader took a file nested past the limit");
    const auto node = engine::JsonNode::Parse(file);
    if (!fits) fuzz::Check(node.IsNull(), "the node reader took a file nested past the limit");
    (void)engine::ParseJson(leaf);
    return 0;
}
