#include "game/merge/shell/TextFadeColorSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"

namespace MergeGame {

namespace {
uint8_t ToChannel(float v) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
engine::Color ToColor(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
}  // namespace

engine::Color32 TextFadeColorSequence::ToColor32(const engine::Color& c) {
    return {ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), ToChannel(c.a)};
}

void TextFadeColorSequence::OnEnable() {
    if (_startOnEnable) StartFadeSequence();
}

void TextFadeColorSequence::OnDisable() { StopFade(); }

void TextFadeColorSequence::StartFadeSequence() { StartRoutine(Async_FadeSequence()); }

void TextFadeColorSequence::Cancel() {
    if (_fadeTokenSource) *_fadeTokenSource = true;
    for (const auto& fade : _fades) fade.Kill();
    _fades.clear();
}

void TextFadeColorSequence::StopFade() {
    Cancel();
    if (!_target) return;
    auto& mesh = engine::ui::TextMesh::Of(*_target);
    const int last = std::min(_indexRange.y, mesh.textInfo().characterCount() - 1);
    for (int i = std::max(_indexRange.x, 0); i <= last; ++i) SetCharacterColor(i, _fromColor);
    mesh.UpdateVertexColors();
}

engine::Routine TextFadeColorSequence::Async_FadeSequence() {
    // The text lays out its characters in the meantime.
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    if (!_target) co_return;
    const int count = engine::ui::TextMesh::Of(*_target).textInfo().characterCount();
    const int last = std::min(_indexRange.y, count - 1);
    Cancel();
    const Token token = std::make_shared<bool>(false);
    _fadeTokenSource = token;
    for (int i = std::max(_indexRange.x, 0); i <= last; ++i) {
        StartRoutine(Async_FadeSingleCharacter(i, token));
        co_await engine::Wait::Seconds(_nextCharacterDelay);
        if (*token) co_return;
    }
}

engine::Routine TextFadeColorSequence::Async_FadeSingleCharacter(int character, Token token) {
    const engine::TweenHandle first = Fade(character, _toColor, _characterDuration, _firstHalfEase);
    auto firstDone = [first, token] { return *token || !first.IsActive(); };
    co_await engine::Wait::Until(firstDone);
    if (*token) co_return;
    const engine::TweenHandle second =
        Fade(character, _fromColor, _characterDuration, _secondHalfEase);
    auto secondDone = [second, token] { return *token || !second.IsActive(); };
    co_await engine::Wait::Until(secondDone);
}

engine::TweenHandle TextFadeColorSequence::Fade(int character, engine::Color32 to, float duration,
                                                engine::Ease ease) {
    const engine::Color32* own = Quad(character);
    if (!own) return {};
    auto current = std::make_shared<engine::Color>(ToColor(*own));
    auto get = [current] { return *current; };
    auto set = [this, current, character](engine::Color c) {
        *current = c;
        SetCharacterColor(character, ToColor32(c));
    };
    const engine::TweenHandle handle =
        engine::Tweens::To(*this, get, set, ToColor(to), duration).Ease(ease);
    std::erase_if(_fades, [](const engine::TweenHandle& h) { return !h.IsActive(); });
    _fades.push_back(handle);
    return handle;
}

engine::Color32* TextFadeColorSequence::Quad(int character) {
    if (!_target) return nullptr;
    auto& info = engine::ui::TextMesh::Of(*_target).textInfo();
    if (character < 0 || character >= info.characterCount()) return nullptr;
    const auto& ch = info.characters[static_cast<size_t>(character)];
    if (ch.materialIndex < 0 || static_cast<size_t>(ch.materialIndex) >= info.colors.size())
        return nullptr;
    auto& buffer = info.colors[static_cast<size_t>(ch.materialIndex)];
    if (ch.vertexIndex < 0 || static_cast<size_t>(ch.vertexIndex) + 4 > buffer.size())
        return nullptr;
    return buffer.data() + ch.vertexIndex;
}

void TextFadeColorSequence::SetCharacterColor(int character, engine::Color32 color) {
    engine::Color32* quad = Quad(character);
    if (!quad) return;
    std::fill_n(quad, 4, color);
    engine::ui::TextMesh::Of(*_target).UpdateVertexColors();
}

}  // namespace MergeGame
