/*
 * Turns a JSON text into the main and looping level collections, or refuses the whole text with
 * one reason. Read checks the size, parses, and walks the document with a Reader whose methods
 * each fill one record and return false at the first bad member. The Reader holds the first reason
 * for the whole walk, and Read hands it to the caller. The constructor wraps Read and puts empty
 * collections in place of a text that fails.
 */
#include "game/minigames/linking/CollectionBundle.h"

#include <climits>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace PellarinMatch3Kit {
namespace {

using Json = nlohmann::json;

// Reads one document into records, remembering the first thing that is wrong.
class Reader {
public:
    std::string error;

    // The result is false in every case, so a check can end in "return Fail(...)". Reasons given
    // later do not replace the first.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // An optional integer member within [lo, hi].
    bool Int(const Json& o, const char* key, int& out, int lo = INT_MIN, int hi = INT_MAX) {
        // Starting from the current value lets an absent member keep its default, and that default
        // must lie in the range too. out is written only once the value has passed.
        int v = out;
        if (!engine::ReadIntMember(o, key, v) || v < lo || v > hi)
            return Fail(std::string(key) + " is not a number in range");
        out = v;
        return true;
    }
    bool Bool(const Json& o, const char* key, bool& out) {
        const auto it = o.find(key);
        // Absent and null both keep the default; a number such as 1 is refused, not taken as true.
        if (it == o.end() || it->is_null()) return true;
        if (!it->is_boolean()) return Fail(std::string(key) + " is not true or false");
        out = it->get<bool>();
        return true;
    }
    template <class E>
    bool Enum(const Json& o, const char* key, E& out, int last) {
        // last is the highest value accepted. An enumerator added to E needs it raised at the
        // calls, or documents that use the new value are refused.
        int v = static_cast<int>(out);
        if (!Int(o, key, v, 0, last)) return false;
        out = static_cast<E>(v);
        return true;
    }
    // An optional array member of at most kMaxEntries items; null when absent.
    const Json* Array(const Json& o, const char* key) {
        const auto it = o.find(key);
        if (it == o.end() || it->is_null()) return nullptr;
        // The comma records the reason and still returns null, so null stands for absent or bad
        // alike. Callers must look at error afterwards to tell the two apart.
        if (!it->is_array()) return Fail(std::string(key) + " is not a list"), nullptr;
        if (it->size() > CollectionBundle::kMaxEntries)
            return Fail(std::string(key) + " is too long"), nullptr;
        return &*it;
    }
    bool Object(const Json& j, const char* what) {
        return j.is_object() || Fail(std::string(what) + " is not an object");
    }

    bool Tile(const Json& j, LevelTileData& t) {
        // The chain stops at the first failure. The numbers are the highest values allowed: a
        // TileType of 5 passes, and a 6 refuses the whole bundle.
        return Object(j, "a tile") && Enum(j, "TileType", t.TileType, 5) &&
               Enum(j, "ColorTileType", t.colorTileType, 4) &&
               Enum(j, "RandomColorTileType", t.randomColorTileType, 4) &&
               Enum(j, "BlockerType", t.blockerType, 2) &&
               Enum(j, "CollectibleType", t.collectibleType, 2) &&
               Enum(j, "SlotType", t.slotType, 2);
    }
    bool Goal(const Json& j, LevelGoalData& g) {
        return Object(j, "a goal") && Enum(j, "Type", g.Type, 6) &&
               Enum(j, "ColorTileType", g.colorTileType, 4) &&
               Enum(j, "RandomColorTileType", g.randomColorTileType, 4) &&
               Enum(j, "SlotType", g.slotType, 2) && Enum(j, "BlockerType", g.blockerType, 2) &&
               Enum(j, "CollectibleType", g.collectibleType, 2) && Int(j, "Amount", g.Amount, 0);
    }
    bool Level(const Json& j, LevelData& d) {
        if (!Object(j, "a level asset")) return false;
        const int side = CollectionBundle::kMaxSide;
        // Width and Height are held to 1 to 20 before they are multiplied for the tile count
        // below, so the product is at most 400 and cannot overflow. A 7 by 8 board needs exactly
        // 56 tiles.
        if (!(Int(j, "Number", d.Number) && Int(j, "Width", d.Width, 1, side) &&
              Int(j, "Height", d.Height, 1, side) && Int(j, "Moves", d.Moves) &&
              Int(j, "Star1Score", d.Star1Score) && Int(j, "Star2Score", d.Star2Score) &&
              Int(j, "Star3Score", d.Star3Score) &&
              Bool(j, "IsCrusherAvailable", d.IsCrusherAvailable) &&
              Bool(j, "IsSwapAvailable", d.IsSwapAvailable) &&
              Bool(j, "IsColorBombAvailable", d.IsColorBombAvailable) &&
              Bool(j, "IsBombAvailable", d.IsBombAvailable) &&
              Bool(j, "IsRocketAvailable", d.IsRocketAvailable) &&
              Enum(j, "UiDifficult", d.UiDifficult, 2) && Bool(j, "EndGameAward", d.EndGameAward) &&
              Bool(j, "IsDropCollectible", d.IsDropCollectible) &&
              Int(j, "CollectibleDropPercent", d.CollectibleDropPercent, 0, 100) &&
              Int(j, "totalTypeDots", d.totalTypeDots, 0) &&
              Int(j, "droppingPercent", d.droppingPercent)))
            return false;
        if (const Json* tiles = Array(j, "Tiles"))
            for (const Json& t : *tiles)
                if (!Tile(t, d.Tiles.emplace_back())) return false;
        // A Tiles member of the wrong form skipped the loop just as an absent one does; the
        // recorded error shows which it was.
        if (!error.empty()) return false;
        // The board reads one tile per cell.
        if (d.Tiles.size() != static_cast<size_t>(d.Width * d.Height))
            return Fail("the tiles do not fill the board");
        if (const Json* goals = Array(j, "Goals"))
            for (const Json& g : *goals)
                if (!Goal(g, d.Goals.emplace_back())) return false;
        if (const Json* colors = Array(j, "AvailableColors"))
            for (const Json& c : *colors) {
                // Compared as 64-bit before narrowing: 4294967296 is refused here, where a plain
                // int could wrap to 0 and pass as a colour.
                if (!c.is_number_integer() || c.get<int64_t>() < 0 || c.get<int64_t>() > 4)
                    return Fail("a colour is not one of the five");
                d.AvailableColors.push_back(static_cast<ColorTileType>(c.get<int>()));
            }
        if (const Json* goal = Array(j, "trueGoal"))
            for (const Json& v : *goal) {
                // The same 64-bit test, with INT_MAX as the cap so that get<int> below loses
                // nothing.
                if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > INT_MAX)
                    return Fail("a true goal is not a count");
                d.trueGoal.push_back(v.get<int>());
            }
        // Catches a Goals, AvailableColors or trueGoal that was no list or too long, which the
        // loops above passed over.
        return error.empty();
    }
    bool Element(const Json& j, LevelDataElement& e) {
        if (!Object(j, "a level entry")) return false;
        // Both members are optional, and an entry with neither is accepted. The level is attached
        // only after it has read in full.
        if (const auto it = j.find("asset"); it != j.end() && !it->is_null()) {
            auto level = std::make_shared<LevelData>();
            if (!Level(*it, *level)) return false;
            e.ScriptableLevelData = std::move(level);
        }
        if (const auto it = j.find("text"); it != j.end() && !it->is_null()) {
            if (!it->is_string()) return Fail("a level text is not a text");
            // Stored as it stands; its content is not checked here.
            e.stringLevelData = it->get<std::string>();
        }
        return true;
    }
    bool Elements(const Json& o, std::vector<LevelDataElement>& out) {
        // Records are appended first and filled in place, so a failure leaves a half-read one in
        // out. Read then drops the whole bundle with it.
        if (const Json* list = Array(o, "LevelDataList"))
            for (const Json& e : *list)
                if (!Element(e, out.emplace_back())) return false;
        return error.empty();
    }
    bool Condition(const Json& j, LoopTypeCondition& c) {
        return Object(j, "a loop condition") && Enum(j, "currentLoopType", c.currentLoopType, 2) &&
               Int(j, "value", c.value);
    }
};

}  // namespace

std::optional<CollectionBundle> CollectionBundle::Read(std::string_view text, std::string* error) {
    Reader r;
    auto refuse = [&](std::string why) -> std::optional<CollectionBundle> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Tested before parsing, so an oversized text (above 4,194,304 bytes) costs no parse.
    if (text.size() > kMaxBytes) return refuse("the bundle is too large");
    const Json doc = engine::ParseUntrusted(text);
    if (doc.is_discarded()) return refuse("the bundle is not JSON or nested too deep");
    if (!doc.is_object()) return refuse("the bundle is not an object");
    CollectionBundle bundle;
    // Made up front, so a document of just {} gives two empty collections and not null pointers.
    bundle.CollectionMain = std::make_shared<LevelDataCollection>();
    bundle.CollectionLoop = std::make_shared<LoopLevelDataCollection>();
    // The member may be absent, but a null here is refused, unlike the null members inside a
    // level.
    if (const auto it = doc.find("CollectionMain"); it != doc.end()) {
        if (!r.Object(*it, "CollectionMain") ||
            !r.Elements(*it, bundle.CollectionMain->LevelDataList))
            return refuse(r.error);
    }
    if (const auto it = doc.find("CollectionLoop"); it != doc.end()) {
        if (!r.Object(*it, "CollectionLoop")) return refuse(r.error);
        if (const Json* list = r.Array(*it, "LoopTypeList"))
            for (const Json& e : *list) {
                auto& element = bundle.CollectionLoop->LoopTypeList.emplace_back();
                if (!r.Object(e, "a loop list")) return refuse(r.error);
                // A bad LoopConditionList gives null and skips the loop; Elements below then
                // returns false because an error is already recorded.
                if (const Json* conds = r.Array(e, "LoopConditionList"))
                    for (const Json& c : *conds)
                        if (!r.Condition(c, element.LoopConditionList.emplace_back()))
                            return refuse(r.error);
                if (!r.Elements(e, element.LevelDataList)) return refuse(r.error);
            }
        // Needed for a LoopTypeList that is itself of the wrong form, since the loop never ran.
        if (!r.error.empty()) return refuse(r.error);
    }
    return bundle;
}

CollectionBundle::CollectionBundle(const std::string& name, const std::string& text) {
    std::string error;
    if (auto read = Read(text, &error)) {
        *this = std::move(*read);
        return;
    }
    engine::Log::Error("CollectionBundle - ", name, " does not read: ", error);
    // A failed read leaves both pointers null, so empty collections are made here for callers to
    // go through.
    CollectionMain = std::make_shared<LevelDataCollection>();
    CollectionLoop = std::make_shared<LoopLevelDataCollection>();
}

}  // namespace PellarinMatch3Kit
