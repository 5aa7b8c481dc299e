#pragma once
// The level table as one bean per level number (from 1), extended past its last row by
// looping over its sections, with gaps filled from the start of their section. A classic
// level's description is drawn anew (at random) on every request.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/level/content/ClassicLevelData.h"
#include "game/level/content/LevelBean.h"

namespace DataTable {

class LevelsDataModel {
public:
    using BeanPtr = std::shared_ptr<const LevelBean>;
    using Range = std::pair<int, int>;  // first and last level, both included
    // The highest level a table row may have; rows beyond it (or below 0) are left out. The
    // shipped tables stop far below it.
    static constexpr int kMaxTableLevel = 100000;

    const std::vector<ObjectTag> HardTags{ObjectCategory::Rose, ObjectCategory::Daisy,
                                          ObjectCategory::Orchid, ObjectCategory::Lys,
                                          ObjectCategory::OneFlower};
    const std::vector<ObjectTag> SuperHardTags{
        ObjectColor::Yellow, ObjectColor::Orange, ObjectColor::Brown, ObjectColor::Red,
        ObjectColor::Pink,   ObjectColor::Purple, ObjectColor::Blue,  ObjectColor::Green};
    const std::vector<ObjectTag> ColorTags{
        ObjectColor::Hot,          ObjectColor::Cold,          ObjectColor::WhiteMix,
        ObjectColor::Pinknpurple,  ObjectColor::Yellownpurple, ObjectColor::GreenOrangeYellow,
        ObjectColor::PinkGreen,    ObjectColor::GreenRedYel,   ObjectColor::GreenBrown,
        ObjectColor::YellowOrange, ObjectColor::MixColor};
    const std::vector<ObjectTag> CategoryTags{
        ObjectCategory::Flowers, ObjectCategory::Spike,    ObjectCategory::Ribbon,
        ObjectCategory::Leaf,    ObjectCategory::Catus,    ObjectCategory::Mushroom,
        ObjectCategory::Vase,    ObjectCategory::VaseTree, ObjectCategory::VaseFlower};

    // Builds the map and the loop ranges from the current level table, once.
    void Init();
    // Rebuilds from the (replaced) level table; the new containers take over one frame later.
    void OverrideDataModel();

    // Never none: a level past the table loops, else the stand-by bean answers.
    BeanPtr GetBean(int level) const;
    static BeanPtr GetFakeLevelBeanForError(int level);
    // The description of zero-based level n, drawn anew.
    ClassicLevelData GetClassicLevelData(int level) const;
    void GenMissingRecord();
    static void SetObjectName(const std::string& text, std::vector<std::string>& out);

    const std::vector<Range>& LevelRanges() const { return _levelRangeIndex; }
    bool HasLevel(int level) const { return Find(_levelsDataTable, level) != nullptr; }

private:
    // One slot per level number from 0, empty where the table has no bean: the gaps are filled
    // up to the highest level, so a map would hold a node for nearly every number anyway.
    using Table = std::vector<BeanPtr>;
    static const BeanPtr& Find(const Table& table, int level);
    static void Put(Table& table, int level, BeanPtr bean);
    static void Build(Table& table, std::vector<Range>& ranges);
    static void FillGaps(Table& table, const std::vector<Range>& ranges);

    Table _levelsDataTable;
    std::vector<Range> _levelRangeIndex;
    bool _initialize = false;
};

}  // namespace DataTable
