#include "game/level/content/ConfigCollection.h"

const std::vector<ConfigColumn<ConfigCollectionRecord>>& ConfigCollectionRecord::Columns() {
    using R = ConfigCollectionRecord;
    using namespace ConfigColumns;
    static const std::vector<ConfigColumn<R>> columns = {Str<&R::Idx>("Idx"),
                                                         Str<&R::PuzzleName>("PuzzleName"),
                                                         Str<&R::LabelColor>("LabelColor"),
                                                         Int<&R::UnlockLevel>("UnlockLevel"),
                                                         Int<&R::TotalPiece>("TotalPiece"),
                                                         Str<&R::Keys>("Keys"),
                                                         Str<&R::Rewards>("Rewards")};
    return columns;
}

void ConfigCollection::RebuildIndex() { RebuildIndexByField<std::string>("Idx"); }
