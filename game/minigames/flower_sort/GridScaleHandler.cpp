/*
 * Turns the level's grid size and the camera's aspect into a layout: the counts, basket scale and
 * spacing come from a fixed table, while the aspect adjusts the grid rect's own scale. Init runs
 * the aspect step first because it sets the small-size flag that the rect's offset depends on.
 * ResetAll belongs between two Inits, since the step is added to the rect's current scale and
 * would otherwise pile up.
 */
#include "game/minigames/flower_sort/GridScaleHandler.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/minigames/flower_sort/ConstHandler.h"

namespace MiniGames::M02FS {

GridScaleHandler::Layout GridScaleHandler::LayoutOf(GridSizeType type) {
    switch (type) {
        case GridSizeType::Grid3x3: return {3, 3, 1.15f, 155, 190, 180};
        case GridSizeType::Grid3x4: return {3, 4, 0.9f, 155, 130, 180};
        case GridSizeType::Grid3x5: return {3, 5, 0.85f, 155, 115, 220};
        case GridSizeType::Grid4x3: return {4, 3, 0.85f, 115, 190, 180};
        case GridSizeType::Grid4x4: return {4, 4, 0.85f, 115, 130, 180};
        case GridSizeType::Grid4x5: return {4, 5, 0.8f, 115, 115, 220};
        case GridSizeType::Grid5x3: return {5, 3, 0.75f, 95, 190, 180};
        case GridSizeType::Grid5x4: return {5, 4, 0.75f, 95, 130, 180};
        case GridSizeType::Grid5x5: return {5, 5, 0.75f, 95, 115, 220};
    }
    // A value outside the enum falls through to the 3x3 layout.
    return {3, 3, 1.15f, 155, 190, 180};
}

float GridScaleHandler::AspectScaleStep(float aspect, bool& small) {
    const float d = aspect - ConstHandler::AspectDefault;
    if (std::fabs(d) < 0.04f) {
        small = true;
        return d - 0.05f;
    }
    if (d > 0.1f) return 0.1f;
    if (d > 0.04f) return d - 0.1f;
    return d;
}

void GridScaleHandler::Init(const GameConfigDataClamp& config) {
    _gridSizeType = config.gridSizeType;
    AspectRatioHandler();
    GridLengthHandler();
}

void GridScaleHandler::AspectRatioHandler() {
    engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* rect = _gridRectTransform.get();
    if (!camera || !rect) return;
    const float k = AspectScaleStep(camera->aspect(), _isSmallSize);
    rect->SetLocalScale(rect->localScale() + engine::Vec3{k, k, k});
}

void GridScaleHandler::GridLengthHandler() {
    const Layout l = LayoutOf(_gridSizeType);
    _gridSizeX = l.columns;
    _gridSizeY = l.rows;
    _gridScale = l.basketScale;
    _spaceBtwColumns = l.columnSpacing;
    _spaceBtwRows = l.rowSpacing;
    // The offset moves the rect down, and the small size takes 28 back: a 3x5 grid sits at -220,
    // or at -192 with the flag set.
    if (engine::RectTransform* rect = _gridRectTransform.get())
        rect->SetAnchoredPosition({0, -l.offset + (_isSmallSize ? 28.0f : 0.0f)});
}

void GridScaleHandler::ResetAll() {
    if (engine::RectTransform* rect = _gridRectTransform.get()) rect->SetLocalScale({1, 1, 1});
}

}  // namespace MiniGames::M02FS
