/*
 * Exercises the single-value variables of SoSystem: when a write notifies, what LastChange
 * records, and how variables are created, loaded and unloaded through AssetLibrary. Values reach
 * subscribers through OnValueChange, and the tests count those calls with recorders, lambdas or a
 * small scene component. A subscriber is registered before the write it should hear, and starting
 * values are set with SetValueWithoutNotify so that they do not add to the count. The file-based
 * tests build on the same fixture but first point the engine's resources at a folder of JSON
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/AudioClipVariable.h"
#include "game/core/so/BaseAssetVariable.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/LongVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "support/EngineFixture.h"

using namespace SoSystem;

namespace {

class AssetVariableTest : public testing_support::EngineFixture {};

// Counts the notifications of a variable and remembers what each one carried.
template <class V, class T>
struct Recorder {
    // One entry per callback, in call order, so the size gives the number of notifications and the
    // content shows their values.
    std::vector<T> seen;
    void Attach(V& v) {
        // The handler captures this recorder's address, so a recorder must stay where it is and
        // outlive every later notification of the variable.
        v.OnValueChange.Subscribe(Handler<T>(this, "rec", [this](T x) { seen.push_back(x); }));
    }
};

// A row of the acceptance table; the typed work hides behind run, which lets variables of
// different types share one vector.
struct ChangeCase {
    std::string name;
    // Sets the variable to `from` silently, then sets `to`; answers the number of callbacks.
    std::function<int()> run;
    int expectedCallbacks;
};

// Builds a row whose lambda owns copies of both values, because it runs only after the whole table
// is built. Each run makes a fresh variable, and the recorder is attached after the silent write,
// so only the second write is counted.
template <class V, class T>
ChangeCase Case(std::string name, T from, T to, int expected) {
    return {name,
            [from, to] {
                V v;
                v.SetValueWithoutNotify(from);
                Recorder<V, T> r;
                r.Attach(v);
                v.SetValue(to);
                return static_cast<int>(r.seen.size());
            },
            expected};
}

TEST_F(AssetVariableTest, SettingNotifiesOnlyWhenTheAcceptanceTestSaysTheValueIsNew) {
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"a"});
    // Equal content in a separate object: clips count as the same only when the pointers are the
    // same, so switching to this one notifies.
    auto sameNameClip = std::make_shared<engine::AudioClip>(engine::AudioClip{"a"});
    const std::vector<ChangeCase> cases = {
        Case<BoolVariable, bool>("bool same", true, true, 0),
        Case<BoolVariable, bool>("bool new", false, true, 1),
        Case<IntegerVariable, int32_t>("int same", 5, 5, 0),
        Case<IntegerVariable, int32_t>("int new", 5, 6, 1),
        Case<LongVariable, int64_t>("long same", 1LL << 40, 1LL << 40, 0),
        Case<LongVariable, int64_t>("long new", 1LL << 40, (1LL << 40) + 1, 1),
        Case<FloatVariable, float>("float same", 0.5f, 0.5f, 0),
        Case<FloatVariable, float>("float tiny change", 0.5f, 0.50001f, 1),
        Case<StringVariable, std::string>("string same", "abc", "abc", 0),
        Case<StringVariable, std::string>("string case differs", "abc", "ABC", 1),
        Case<Vector3Variable, engine::Vec3>("vec same", {1, 2, 3}, {1, 2, 3}, 0),
        Case<Vector3Variable, engine::Vec3>("vec z differs", {1, 2, 3}, {1, 2, 3.5f}, 1),
        Case<AudioClipVariable, std::shared_ptr<engine::AudioClip>>("clip same object", clip, clip,
                                                                    0),
        Case<AudioClipVariable, std::shared_ptr<engine::AudioClip>>("clip other object", clip,
                                                                    sameNameClip, 1),
        // A variable of a type without its own test accepts every value.
        Case<BaseAssetVariable<int32_t>, int32_t>("base type same", 5, 5, 1),
        Case<BaseAssetVariable<std::string>, std::string>("base string same", "x", "x", 1),
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expectedCallbacks) << c.name;
}

TEST_F(AssetVariableTest, SubscriberSeesTheNewValueAlreadyStored) {
    IntegerVariable v;
    // Neither marker equals 42, so a callback that never ran would show up in the checks.
    int readInside = -1;
    int passed = -1;
    v.OnValueChange.Subscribe(Handler<int32_t>(this, "read", [&](int32_t x) {
        passed = x;
        // Reads through the variable instead of the argument; if the value were stored after the
        // callbacks, this would not yet be 42.
        readInside = v.Value();
    }));
    v.SetValue(42);
    EXPECT_EQ(passed, 42);
    EXPECT_EQ(readInside, 42);
}

TEST_F(AssetVariableTest, NumericLastChangeAndIncrease) {
    IntegerVariable i;
    // A silent start at 10 keeps the recorder empty and makes the first change 7 - 10 = -3.
    i.SetValueWithoutNotify(10);
    Recorder<IntegerVariable, int32_t> r;
    r.Attach(i);

    i.SetValue(7);
    EXPECT_EQ(i.LastChange(), -3);
    i.SetValue(7);  // unchanged: no callback, change 0
    EXPECT_EQ(i.LastChange(), 0);
    i.Increase(5);
    EXPECT_EQ(i.Value(), 12);
    EXPECT_EQ(i.LastChange(), 5);
    // Adding zero counts as unchanged: the change becomes 0 and the recorder still holds just 7
    // and 12.
    i.Increase(0);
    EXPECT_EQ(i.LastChange(), 0);
    EXPECT_EQ(r.seen, (std::vector<int32_t>{7, 12}));

    // SetValueWithoutNotify leaves the recorded change alone.
    i.SetValueWithoutNotify(100);
    // The value went from 12 to 100, yet the change is still the 0 left by Increase(0), not 88.
    EXPECT_EQ(i.LastChange(), 0);

    LongVariable l;
    // 2 to the power of 40 does not fit in 32 bits, so any narrowing on the way would spoil the
    // value checked below.
    l.SetValueWithoutNotify(int64_t{1} << 40);
    l.Increase(-1);
    EXPECT_EQ(l.Value(), (int64_t{1} << 40) - 1);
    EXPECT_EQ(l.LastChange(), -1);

    FloatVariable f;
    // Starts from the initial value 0, so the value and the change are both 1.5.
    f.Increase(1.5f);
    EXPECT_FLOAT_EQ(f.Value(), 1.5f);
    EXPECT_FLOAT_EQ(f.LastChange(), 1.5f);

    // Wraps like 32-bit arithmetic instead of overflowing.
    IntegerVariable big;
    big.SetValueWithoutNotify(2147483647);
    big.Increase(1);
    // The lowest 32-bit value is written as a subtraction because 2147483648 alone does not fit an
    // int.
    EXPECT_EQ(big.Value(), -2147483647 - 1);
}

TEST_F(AssetVariableTest, RevertAlwaysNotifiesWithTheNegation) {
    BoolVariable b;
    Recorder<BoolVariable, bool> r;
    r.Attach(b);
    // The variable starts as false, so three calls give true, false, true; no call is dropped as
    // unchanged.
    b.Revert();
    b.Revert();
    b.Revert();
    EXPECT_EQ(r.seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(b.Value());
}

TEST_F(AssetVariableTest, SilentWritesCallNobody) {
    IntegerVariable v;
    v._defaultValue = 3;
    Recorder<IntegerVariable, int32_t> r;
    r.Attach(v);
    v.SetValueWithoutNotify(9);
    EXPECT_EQ(v.Value(), 9);
    // Goes from 9 back to the default 3 without a callback, just like the silent write before it.
    v.ResetToDefault();
    EXPECT_EQ(v.Value(), 3);
    EXPECT_TRUE(r.seen.empty());
}

TEST_F(AssetVariableTest, SubscriptionChangesDuringACallTakeEffectNextTime) {
    IntegerVariable v;
    int first = 0, late = 0;
    Handler<int32_t> lateHandler(this, "late", [&](int32_t) { ++late; });
    Handler<int32_t> firstHandler(this, "first", [&](int32_t) {
        ++first;
        // Subscribes while the variable is still going through its handlers. The new handler must
        // miss this round, which is why late stays 0 after SetValue(1).
        v.OnValueChange.Subscribe(lateHandler);
    });
    v.OnValueChange.Subscribe(firstHandler);
    v.SetValue(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    // Without this, the second call would run firstHandler again and add lateHandler a second
    // time.
    v.OnValueChange.Unsubscribe(firstHandler);
    v.SetValue(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

// A component that listens to a shared variable between OnEnable and OnDisable. A label without a
// variable skips both steps, so energy has to be assigned before the object becomes active.
class EnergyLabel : public engine::Behaviour {
public:
    std::shared_ptr<IntegerVariable> energy;
    static inline int everCalled = 0;  // survives the component
    int shown = -1;
    int calls = 0;
    void OnEnergy(int32_t v) {
        shown = v;
        ++calls;
        ++everCalled;
    }
    // Makes a new handler on each call. Unsubscribing works because handlers bound to the same
    // object and method compare as equal, so none has to be stored.
    Handler<int32_t> Bound() { return Handler<int32_t>::Bind(this, &EnergyLabel::OnEnergy); }
    void OnEnable() override {
        if (energy) energy->OnValueChange.Subscribe(Bound());
    }
    void OnDisable() override {
        if (energy) energy->OnValueChange.Unsubscribe(Bound());
    }
};

TEST_F(AssetVariableTest, SceneObjectsShareOneAssetAndHearOnlyWhileEnabled) {
    auto energy = AssetLibrary::Create<IntegerVariable>("Energy");
    ASSERT_TRUE(energy);
    auto* go = engine::GameObject::Create("Label");
    // Kept inactive until energy is assigned; otherwise OnEnable would find no variable and
    // subscribe to nothing.
    go->SetActive(false);
    auto* label = go->AddComponent<EnergyLabel>();
    label->energy = AssetLibrary::Load<IntegerVariable>("Energy");
    go->SetActive(true);

    energy->SetValue(5);  // the writer holds its own reference to the same asset
    EXPECT_EQ(label->shown, 5);

    go->SetActive(false);
    energy->SetValue(6);
    // The write of 6 went unheard while inactive, so the count stays at the one call for 5.
    EXPECT_EQ(label->calls, 1);

    go->SetActive(true);
    energy->SetValue(7);
    EXPECT_EQ(label->calls, 2);
    // One disable and enable cycle leaves a single subscription, which shows that OnDisable
    // removed the one made first.
    EXPECT_EQ(energy->OnValueChange.Count(), 1);
}

TEST_F(AssetVariableTest, ADestroyedSubscriberIsNeverCalledEvenIfItForgotToUnsubscribe) {
    // The counter is static and keeps its value between tests, so it is cleared before use.
    EnergyLabel::everCalled = 0;
    auto energy = std::make_shared<IntegerVariable>();
    auto* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<EnergyLabel>();
    // The label's own energy is left null, so OnDisable has nothing to remove and this
    // subscription is still there when the object is destroyed.
    energy->OnValueChange.Subscribe(label->Bound());  // outside OnEnable: never unsubscribed
    energy->SetValue(1);
    EXPECT_EQ(EnergyLabel::everCalled, 1);
    engine::GameObject::Destroy(go);
    Step();
    energy->SetValue(3);
    // Read from the static counter because label must not be dereferenced once its object is gone.
    EXPECT_EQ(EnergyLabel::everCalled, 1) << "a destroyed component was called";
}

struct InitCase {
    std::string name;
    AssetValueInit rule;
    int expectedAfterReload;
};

TEST_F(AssetVariableTest, InitRuleDecidesWhetherLoadingResetsTheValue) {
    const std::vector<InitCase> cases = {
        {"UseDefault resets", AssetValueInit::UseDefault, 10},
        {"KeepCurrentOnLoad keeps", AssetValueInit::KeepCurrentOnLoad, 99},
    };
    for (const auto& c : cases) {
        auto v = AssetLibrary::Create<IntegerVariable>("Start/" + c.name);
        // Three distinct numbers would tell the outcomes apart: 10 after a reload means reset, 99
        // means the last write was kept.
        v->_defaultValue = 10;
        v->_valueWhenInit = c.rule;
        int calls = 0;
        v->OnValueChange.Subscribe(Handler<int32_t>(this, "n", [&](int32_t) { ++calls; }));
        v->SetValue(99);
        AssetLibrary::Unload("Start/" + c.name);
        auto again = AssetLibrary::Load<IntegerVariable>("Start/" + c.name);
        // The reload hands back the very object that v still holds, not a second copy under the
        // same name.
        ASSERT_EQ(again, v) << c.name;
        EXPECT_EQ(again->Value(), c.expectedAfterReload) << c.name;
        // The single call comes from SetValue(99); a reset to 10 that notified would make it 2.
        EXPECT_EQ(calls, 1) << c.name << ": the reset is silent";
    }
}

// Adds a folder of JSON assets to the fixture, for tests in which the library finds an asset by
// file instead of through Create.
class AssetFileTest : public AssetVariableTest {
protected:
    void SetUp() override {
        // Runs first because the folder used next belongs to the base fixture.
        AssetVariableTest::SetUp();
        root = dataFolder / "assets";
        // The Merge folder must exist beforehand, since opening an output file does not create its
        // parent folders.
        std::filesystem::create_directories(root / "SO" / "Merge");
        engine::Resources::SetRoot(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it. Names are relative to SO and carry no extension, as in
        // AssetLibrary::Load.
        std::ofstream(root / "SO" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

TEST_F(AssetFileTest, AVariableIsReadFromItsDataFileAndAppliesItsRuleOnLoad) {
    Write("Merge/Energy",
          R"({"Explanation":"energy of the merge board","_value":4,"_defaultValue":100,)"
          R"("_valueWhenInit":1,"_hideFlag":61})");
    Write("Merge/Pointer", R"({"_value":{"x":1,"y":2.5,"z":-3}})");
    Write("Broken", "{not json");

    auto energy = AssetLibrary::Load<IntegerVariable>("Merge/Energy");
    ASSERT_TRUE(energy);
    // The file holds 4 as the value and 100 as the default; getting 100 shows that the rule in the
    // file is applied after its fields are read.
    EXPECT_EQ(energy->Value(), 100);
    EXPECT_EQ(energy->Explanation, "energy of the merge board");
    EXPECT_EQ(energy->hideFlags(), HideFlags::HideAndDontSave);
    EXPECT_EQ(AssetLibrary::Load<IntegerVariable>("Merge/Energy"), energy) << "shared";

    auto pointer = AssetLibrary::Load<Vector3Variable>("Merge/Pointer");
    ASSERT_TRUE(pointer);
    // This file names no rule, and the value it holds is kept.
    EXPECT_FLOAT_EQ(pointer->Value().y, 2.5f);
    EXPECT_FLOAT_EQ(pointer->Value().z, -3);

    EXPECT_FALSE(AssetLibrary::Load<IntegerVariable>("Broken"));
    EXPECT_TRUE(Logged("AssetLibrary - asset Broken is not a JSON object"));
    EXPECT_FALSE(AssetLibrary::Load<IntegerVariable>("Missing"));
    EXPECT_TRUE(Logged("AssetLibrary - no asset named Missing"));
    // The name is already loaded as an integer variable, so asking for another type gives null and
    // a log line, not a converted value.
    EXPECT_FALSE(AssetLibrary::Load<BoolVariable>("Merge/Energy"));
    EXPECT_TRUE(Logged("AssetLibrary - asset Merge/Energy is of another type"));
}

TEST_F(AssetVariableTest, EveryNewEngineStartsWithAnEmptyLibrary) {
    AssetLibrary::Create<IntegerVariable>("Gems");
    EXPECT_TRUE(AssetLibrary::Has("Gems"));
    // A name can be taken once; a second Create returns null instead of replacing the first asset.
    EXPECT_FALSE(AssetLibrary::Create<IntegerVariable>("Gems"));
    Restart();
    EXPECT_FALSE(AssetLibrary::Has("Gems"));
}

}  // namespace
