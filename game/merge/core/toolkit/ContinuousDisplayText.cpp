#include "game/merge/core/toolkit/ContinuousDisplayText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/TextMesh.h"

namespace MergeGame {

namespace {
uint8_t ToChannel(float v) {
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
float FromChannel(uint8_t v) { return static_cast<float>(v) / 255.0f; }
}  // namespace

void ContinuousDisplayText::Awake() {
    if (!_text) _text = gameObject().GetComponent<engine::ui::Text>();
}

void ContinuousDisplayText::OnEnable() {
    if (!_text) return;
    if (_textFadeTime == 0) {
        _fadeColorSpeed = std::numeric_limits<float>::max();
        return;
    }
    // The whole part of 1 / time (0.3 s gives 3 per second); a fade longer than 1 s keeps its
    // exact rate instead of a whole part of 0, which would never end the fade.
    const float perSecond = 1.0f / _textFadeTime;
    const float whole = std::trunc(perSecond);
    _fadeColorSpeed = whole == 0 ? perSecond : whole;
}

void ContinuousDisplayText::Start() {
    if (!_text) return;
    const engine::Color c = _text->color;
    _originColor = {ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), ToChannel(c.a)};
}

void ContinuousDisplayText::SetText(const std::string& text) {
    if (_text) _text->text = text;
}

void ContinuousDisplayText::ContinuousShowText(const std::string& text) {
    SetText(text);
    ContinuousShowText();
}

void ContinuousDisplayText::ContinuousShowText() {
    _forceShowAll = false;
    if (!_text) return;
    _text->color = {FromChannel(_originColor.r), FromChannel(_originColor.g),
                    FromChannel(_originColor.b), 0};
    // No handle: a reveal ends by itself, at its next step after a skip, or with a disable.
    StartRoutine(PerInterval_ShowCharByChar());
}

engine::Routine ContinuousDisplayText::PerInterval_ShowCharByChar() {
    co_await engine::Wait::NextFrame();  // the label lays out the new text
    if (!_text) co_return;
    const double interval = 1.0 / static_cast<double>(_showUnitPerSec);
    const int count = engine::ui::TextMesh::Of(*_text).textInfo().characterCount();
    for (int i = 0; i < count && !_forceShowAll; ++i) {
        ChangeCharacterColor(i);
        co_await engine::Wait::Seconds(interval);
        if (!_text) co_return;
        engine::ui::TextMesh::Of(*_text).UpdateVertexColors();
    }
    ShowAllText();
}

void ContinuousDisplayText::ChangeCharacterColor(int i) {
    auto& info = engine::ui::TextMesh::Of(*_text).textInfo();
    if (i < 0 || i >= info.characterCount()) return;
    const auto& ch = info.characters[static_cast<size_t>(i)];
    if (ch.materialIndex < 0 || static_cast<size_t>(ch.materialIndex) >= info.colors.size()) return;
    auto& buffer = info.colors[static_cast<size_t>(ch.materialIndex)];
    if (ch.vertexIndex < 0 || static_cast<size_t>(ch.vertexIndex) + 4 > buffer.size()) return;
    std::fill_n(buffer.begin() + ch.vertexIndex, 4, _originColor);
}

void ContinuousDisplayText::ShowAllText() {
    _forceShowAll = true;
    if (_text)
        _text->color = {FromChannel(_originColor.r), FromChannel(_originColor.g),
                        FromChannel(_originColor.b), FromChannel(_originColor.a)};
    onFinishShowText.Invoke();
}

void ContinuousDisplayText::HideAllText() {
    StopRoutine(_hidingToken);
    _hidingToken = StartRoutine(Perframe_HideAllText(++_fadeStarted));
}

engine::Routine ContinuousDisplayText::Perframe_HideAllText(uint64_t fade) {
    while (true) {
        co_await engine::Wait::NextFrame();
        if (!_text) co_return;
        const float alpha = _text->color.a;
        if (alpha <= 0) break;
        _text->color.a = alpha - _fadeColorSpeed * engine::Time::deltaTime();
    }
    _fadeFinished = fade;
}

void ContinuousDisplayText::HideAllTextThenShowNewText(const std::string& newText) {
    HideAllText();
    // Started after the fade, so it sees the fade's end in the same frame.
    StartRoutine(Async_HideAllTextThenShowNewText(newText, _fadeStarted));
}

engine::Routine ContinuousDisplayText::Async_HideAllTextThenShowNewText(std::string newText,
                                                                        uint64_t fade) {
    auto over = [this, fade] { return _fadeFinished == fade || _fadeStarted != fade; };
    co_await engine::Wait::Until(over);
    if (_fadeFinished == fade) ContinuousShowText(newText);
}

}  // namespace MergeGame
