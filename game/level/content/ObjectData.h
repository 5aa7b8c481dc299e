#pragma once
// A tile type: its pack, its name in the pack, rarity and the colour and category tags that
// levels deal by. Two tiles match exactly when their UniqueID is equal.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace DataTable {

enum class ObjectRarity { Normal = 0, Rare = 1, Epic = 2, Legendary = 3 };

enum class ObjectColor {
    Hot = 0,
    Yellow = 1,
    Orange = 2,
    Brown = 3,
    Red = 4,
    Pink = 5,
    Cold = 6,
    Purple = 7,
    Blue = 8,
    Green = 9,
    WhiteMix = 10,
    Pinknpurple = 11,
    Yellownpurple = 12,
    GreenOrangeYellow = 13,
    PinkGreen = 14,
    GreenRedYel = 15,
    GreenBrown = 16,
    YellowOrange = 17,
    MixColor = 18,
    Color = 19,
    Null = 20
};

enum class ObjectCategory {
    Rose = 0,
    Daisy = 1,
    Orchid = 2,
    Lys = 3,
    OneFlower = 4,
    Flowers = 5,
    Spike = 6,
    Ribbon = 7,
    Leaf = 8,
    Catus = 9,
    Mushroom = 10,
    Vase = 11,
    VaseTree = 12,
    VaseFlower = 13,
    Category = 14,
    Hard = 15,
    SuperHard = 16,
    Random = 17,
    Null = 18
};

enum class ObjectTagKind { Rarity, Color, Category, Other };

// A value of one of the three tag enumerations, with its enumeration: tags of different
// enumerations never compare equal. Any other enumeration's value is an Other tag, which
// selects nothing.
struct ObjectTag {
    ObjectTagKind kind = ObjectTagKind::Other;
    int value = 0;

    ObjectTag() = default;
    ObjectTag(ObjectRarity r) : kind(ObjectTagKind::Rarity), value(static_cast<int>(r)) {}
    ObjectTag(ObjectColor c) : kind(ObjectTagKind::Color), value(static_cast<int>(c)) {}
    ObjectTag(ObjectCategory c) : kind(ObjectTagKind::Category), value(static_cast<int>(c)) {}
    template <class E>
    requires(std::is_enum_v<E>) static ObjectTag Foreign(E e) {
        ObjectTag t;
        t.value = static_cast<int>(e);
        return t;
    }
    // The value's name ("Red"), or its number for an Other tag.
    std::string Name() const;

    friend bool operator==(const ObjectTag&, const ObjectTag&) = default;
    friend auto operator<=>(const ObjectTag&, const ObjectTag&) = default;
};

class ObjectData {
public:
    std::string PackID;
    std::string ID;
    ObjectRarity Rarity = ObjectRarity::Normal;
    std::vector<ObjectColor> Color;
    std::vector<ObjectCategory> Category;

    std::string UniqueID() const { return PackID + "_" + ID; }
    std::string PathID() const { return "Packs/" + PackID + "/" + ID; }

    // One tag per ";" piece; a piece that names no value (case-insensitive, or a number) gives
    // Null, logging an error when the piece is not empty.
    static std::vector<ObjectColor> GetColor(std::string_view text);
    static std::vector<ObjectCategory> GetCategory(std::string_view text);

    // A name (exact, or ignoring letter case) or a defined number; none otherwise.
    static std::optional<ObjectRarity> ParseRarity(std::string_view text, bool ignoreCase);
    static std::optional<ObjectColor> ParseColor(std::string_view text, bool ignoreCase);
    static std::optional<ObjectCategory> ParseCategory(std::string_view text, bool ignoreCase);

    static const char* NameOf(ObjectRarity v);
    static const char* NameOf(ObjectColor v);
    static const char* NameOf(ObjectCategory v);
};

}  // namespace DataTable
