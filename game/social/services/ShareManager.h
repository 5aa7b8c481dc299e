#pragma once
// Sharing: the link service is not wired in this system, so a link is never produced; and the
// query items of a link.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"

struct ShareConfig {
    static inline bool shareEnabled = false;
    // The source file of the sharing code, when that file is on this machine (a developer's
    // checkout); absent elsewhere.
    static std::optional<std::string> ResolvePluginFile();
};

class ShareManager : public MonoSingleton<ShareManager> {
public:
    // An incoming link's parameters; nothing raises it.
    engine::ui::UiEvent<const std::map<std::string, std::string>&> OnReceiveDynamicLink;

    void Awake() override { SetInstance(this); }
    void OnDestroy() override { _isInit = false; }
    void Init() { _isInit = true; }
    bool IsInit() const { return _isInit; }
    // Logs "Firebase not logged in." without a signed-in user; always answers no link.
    void GenerateLink(std::function<void(std::optional<std::string>)> callback);

private:
    bool _isInit = false;
};

namespace ShareUtils {
// The query items, undecoded: "?" removed, key "=" value; a later key replaces an earlier one,
// an item without "=" maps to the empty text.
std::map<std::string, std::string> GetParametersFromUrl(const std::string& url);
}  // namespace ShareUtils
