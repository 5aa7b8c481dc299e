#pragma once
// Which levels a custom-level node speaks for, from its key ("from20", "%5", "odd", ...), and
// which entry of its lists a level takes. Levels here are as the player counts them (from 1).
#include <memory>
#include <string>

class CustomLevelCondition {
public:
    virtual ~CustomLevelCondition() = default;
    virtual int GetIndexByLevel(int level) const { return level < 1 ? 0 : level - 1; }
    virtual bool IsCorrectCondition(int) const { return false; }
    virtual std::string ToString() const { return "never"; }
};

class CustomLevelCondition_True : public CustomLevelCondition {
public:
    int GetIndexByLevel(int level) const override { return level; }
    bool IsCorrectCondition(int) const override { return true; }
    std::string ToString() const override { return "always"; }
};

class CustomLevelCondition_OddNumber : public CustomLevelCondition {
public:
    int GetIndexByLevel(int level) const override { return level < 1 ? 0 : (level - 1) / 2; }
    bool IsCorrectCondition(int level) const override { return level % 2 == 1; }
    std::string ToString() const override { return "odd"; }
};

class CustomLevelCondition_EvenNumber : public CustomLevelCondition {
public:
    int GetIndexByLevel(int level) const override { return level < 2 ? 0 : level / 2 - 1; }
    bool IsCorrectCondition(int level) const override { return level % 2 == 0; }
    std::string ToString() const override { return "even"; }
};

class CustomLevelCondition_Level : public CustomLevelCondition {
public:
    explicit CustomLevelCondition_Level(int level) : exactlyLevel(level) {}
    int GetIndexByLevel(int) const override { return 0; }
    bool IsCorrectCondition(int level) const override { return level == exactlyLevel; }
    std::string ToString() const override { return "level " + std::to_string(exactlyLevel); }
    int exactlyLevel;
};

class CustomLevelCondition_Divisible : public CustomLevelCondition {
public:
    explicit CustomLevelCondition_Divisible(int value = 1) : divisibleValue(value) {}
    int GetIndexByLevel(int level) const override {
        if (level <= 0) return 0;
        if (divisibleValue > 0 && level >= divisibleValue) return level / divisibleValue - 1;
        return 0;
    }
    bool IsCorrectCondition(int level) const override {
        return divisibleValue != 0 && level % divisibleValue == 0;
    }
    std::string ToString() const override { return "%" + std::to_string(divisibleValue); }
    int divisibleValue;
};

class CustomLevelCondition_From : public CustomLevelCondition {
public:
    explicit CustomLevelCondition_From(int level) : fromLevel(level) {}
    int GetIndexByLevel(int level) const override {
        return level < fromLevel ? 0 : level - fromLevel;
    }
    bool IsCorrectCondition(int level) const override { return level >= fromLevel; }
    std::string ToString() const override { return "from " + std::to_string(fromLevel); }
    int fromLevel;
};

class CustomLevelCondition_To : public CustomLevelCondition {
public:
    explicit CustomLevelCondition_To(int level) : toLevel(level) {}
    int GetIndexByLevel(int level) const override { return level < 1 ? 0 : level - 1; }
    bool IsCorrectCondition(int level) const override { return level <= toLevel; }
    std::string ToString() const override { return "to " + std::to_string(toLevel); }
    int toLevel;
};

class CustomLevelCondition_Creator {
public:
    static std::shared_ptr<CustomLevelCondition> CreateFrom(const std::string& key);
};
