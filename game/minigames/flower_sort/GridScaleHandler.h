#pragma once
// The basket grid's layout for the level's grid size and the screen's shape: the grid
// rectangle's scale and place, the baskets' scale and spacings.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"

namespace MiniGames::M02FS {

class GridScaleHandler : public engine::Behaviour {
public:
    struct Layout {
        int columns, rows;
        float basketScale;
        int columnSpacing;
        float rowSpacing;
        float offset;  // the grid sits this far below its anchor
    };
    static Layout LayoutOf(GridSizeType type);
    // What is added to each axis of the grid's scale at this width / height; sets `small` when
    // the screen is close to the layout's own shape.
    static float AspectScaleStep(float aspect, bool& small);

    void SetGridRect(engine::RectTransform* rect) { _gridRectTransform = rect; }
    engine::RectTransform* GridRect() const { return _gridRectTransform.get(); }

    void Init(const GameConfigDataClamp& config);
    // The grid's scale back to 1, so the next build scales the plain rectangle.
    void ResetAll();

    bool IsSmallSize() const { return _isSmallSize; }
    float GridScale() const { return _gridScale; }
    void SetGridScale(float v) { _gridScale = v; }
    int SpaceBtwColumns() const { return _spaceBtwColumns; }
    void SetSpaceBtwColumns(int v) { _spaceBtwColumns = v; }
    float SpaceBtwRows() const { return _spaceBtwRows; }
    void SetSpaceBtwRows(float v) { _spaceBtwRows = v; }
    int GridSizeX() const { return _gridSizeX; }
    void SetGridSizeX(int v) { _gridSizeX = v; }
    int GridSizeY() const { return _gridSizeY; }
    void SetGridSizeY(int v) { _gridSizeY = v; }

private:
    void AspectRatioHandler();
    void GridLengthHandler();

    engine::Ref<engine::RectTransform> _gridRectTransform;
    GridSizeType _gridSizeType = GridSizeType::Grid3x3;
    bool _isSmallSize = false;
    float _gridScale = 1;
    int _spaceBtwColumns = 0;
    float _spaceBtwRows = 0;
    int _gridSizeX = 0, _gridSizeY = 0;
};

}  // namespace MiniGames::M02FS
