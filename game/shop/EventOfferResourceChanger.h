#pragma once
// The older seasonal offer frame: one frame whose pictures, countdown and layout switch between
// the Thanksgiving, Black Friday and two Christmas looks, with a slowly turning light behind the
// packs. The season's screen sends it its state as a message.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/base/Singleton.h"

namespace engine::ui {
class Text;
}
class EventOfferPack;
class GButton;

enum class EventOfferState { Thanksgiving = 0, BlackFriday = 1, Xmas = 2, Xmas1Pack = 3 };

class EventOfferResourceChanger : public MonoSingleton<EventOfferResourceChanger> {
public:
    engine::Ref<engine::ui::Image> _background, _foreground, _light;
    engine::Ref<engine::ui::Text> _textTimer;
    std::vector<engine::Ref<engine::ui::Image>> _decorativeComponents;
    std::vector<engine::Ref<GButton>> _gButtons;
    std::vector<engine::ui::Sprite> _spritesBackground, _spritesForeground,
        _spritesDecorativeComponents;
    std::vector<engine::Ref<EventOfferPack>> _packs;

    // The message's "state" entry names the look; a message without a known state changes
    // nothing.
    void SetState(const std::map<std::string, int>& message);
    void PlayAnimationLight();
    void StopAnimationLight();

    static const char* StateName(EventOfferState state);

private:
    void ApplyAutumn(EventOfferState state);
    void ApplyXmas(bool onePack);
    void SetPictures(size_t index, bool foregroundOn);
};
