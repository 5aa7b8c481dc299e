#include "game/merge/shell/ResourceUIPresenter.h"

void ResourceUIPresenter::SetUp(const engine::ui::Sprite& sprite, int count) {
    if (_icon) _icon->sprite = sprite;
    if (!_countText) return;
    std::string text = _countFormat;
    const std::string value = std::to_string(count);
    for (size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    _countText->text = text;
}
