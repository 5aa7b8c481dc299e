#include "game/merge/shell/FusionFlowerInspecPanel.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/NativeShare.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/merge/shell/PanelViewParts.h"

namespace MergeGame {

namespace {

std::vector<std::string> SplitAtUnderscore(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('_', start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

engine::ui::Sprite ParentSprite(const std::shared_ptr<Board::BoardObjectUpgradeGraph>& graph,
                                const std::string& branch) {
    Board::BoardObjectUpgradeNode* node =
        graph ? graph->GetNode(branch, FusionFlowerInspecPanel::kParentLevel) : nullptr;
    return node ? PanelViews::UiSpriteOf(*node) : engine::ui::Sprite{};
}

}  // namespace

void FusionFlowerInspecPanel::SetShareable(bool on) {
    if (_shareButton) _shareButton->SetInteractable(on);
}

void FusionFlowerInspecPanel::SetUp() {
    SetShareable(false);
    const std::string inspected = _inspectingFlower ? _inspectingFlower->Value() : std::string();
    if (inspected.empty()) {
        // The flower just bred: its parents are shown only for an album flower.
        PanelViews::Show(_leftMat, false);
        PanelViews::Show(_rightMat, false);
        if (_fusionFlowerImage) {
            _fusionFlowerImage->sprite = _fusionSprite ? _fusionSprite->Value() : nullptr;
            _fusionFlowerImage->gameObject().SetActive(true);
        }
        SetShareable(true);
        return;
    }
    LoadAlbumFlower();
    if (_fromAlbum) SetUpFusionInfo();
}

std::pair<std::string, int32_t> FusionFlowerInspecPanel::ParseFlowerInfo() const {
    const std::vector<std::string> parts =
        SplitAtUnderscore(_inspectingFlower ? _inspectingFlower->Value() : std::string());
    auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    const std::string genre = part(0) + "_" + part(1);
    const std::string orderText = part(2);
    int32_t order = 0;
    const char* end = orderText.data() + orderText.size();
    const auto [ptr, error] = std::from_chars(orderText.data(), end, order);
    if (error != std::errc() || ptr != end) order = 0;
    return {genre, order};
}

void FusionFlowerInspecPanel::LoadAlbumFlower() {
    const auto [genre, order] = ParseFlowerInfo();
    const auto flower = _collection ? _collection->GetFlowerInfo(genre, order) : std::nullopt;
    if (!flower || !_textureContainer) {
        engine::Log::Warning("FusionFlowerInspecPanel - no album flower ", genre, " ", order);
        return;
    }
    const int request = ++_loadRequest;
    engine::Ref<FusionFlowerInspecPanel> self(this);
    _textureContainer->GetFlowerTexture(
        *flower, [self, request](std::shared_ptr<engine::Image> texture, const std::string&) {
            if (!self || self->_loadRequest != request || !texture) return;
            if (self->_loadedTexture && self->_loadedTexture != texture)
                self->_loadedTexture->Destroy();
            self->_loadedTexture = texture;
            if (self->_fusionFlowerImage) {
                self->_fusionFlowerImage->sprite = RuntimeSprite::Over(texture, {0.5f, 0.5f});
                self->_fusionFlowerImage->gameObject().SetActive(true);
            }
            self->SetShareable(true);
        });
}

void FusionFlowerInspecPanel::SetUpFusionInfo() {
    const std::vector<std::string> parts =
        SplitAtUnderscore(_inspectingFlower ? _inspectingFlower->Value() : std::string());
    if (_leftMat) _leftMat->sprite = ParentSprite(_upgradeGraph, parts.size() > 0 ? parts[0] : "");
    if (_rightMat)
        _rightMat->sprite = ParentSprite(_upgradeGraph, parts.size() > 1 ? parts[1] : "");
    PanelViews::Show(_leftMat, true);
    PanelViews::Show(_rightMat, true);
}

void FusionFlowerInspecPanel::ShareFlower() {
    const std::shared_ptr<RuntimeSprite> shown =
        _fusionFlowerImage ? _fusionFlowerImage->sprite : nullptr;
    if (!shown || !shown->texture) return;
    const auto file = engine::NativeShare::WritePicture(*shown->texture, kShareFileName);
    if (file.empty()) return;
    engine::Ref<FusionFlowerInspecPanel> self(this);
    engine::NativeShare::Share({file}, kShareText,
                               [self](engine::ShareResult result, const std::string&) {
                                   if (self && result == engine::ShareResult::Shared)
                                       self->OnSharedSuccess.Invoke();
                               });
}

void FusionFlowerInspecPanel::ResetState() {
    if (_inspectingFlower) _inspectingFlower->SetValue("");
    ++_loadRequest;  // a load still on its way is not shown any more
    const std::shared_ptr<RuntimeSprite> fused = _fusionSprite ? _fusionSprite->Value() : nullptr;
    if (_fusionFlowerImage && _fusionFlowerImage->sprite && _fusionFlowerImage->sprite != fused) {
        if (_fusionFlowerImage->sprite->texture) _fusionFlowerImage->sprite->texture->Destroy();
        _fusionFlowerImage->sprite = nullptr;
    }
    _loadedTexture.reset();
}

engine::ui::Button* FusionFlowerInspecPanel::GetViewAlbumButton() const {
    return _viewAlbumButton.get();
}
engine::ui::Button* FusionFlowerInspecPanel::GetShareButton() const { return _shareButton.get(); }
engine::ui::Button* FusionFlowerInspecPanel::GetCloseButton() const { return _closeButton.get(); }

}  // namespace MergeGame
