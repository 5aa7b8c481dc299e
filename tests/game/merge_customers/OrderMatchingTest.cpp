#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/RequirementTagger.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "support/EngineFixture.h"
#include "support/merge/CustomerFixtures.h"
#include "support/merge/MergeLogCapture.h"

using merge_support::Customer;
using merge_support::Object;
using MergeGame::FullMatchRequirementObjectList;
using MergeGame::RequirementMatch;
using MergeGame::RequirementTagger;
using Objects = FullMatchRequirementObjectList::Objects;

namespace {

class OrderMatchingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        progress = std::make_shared<MergeGame::UserCustomerProgress>();
        list = std::make_shared<FullMatchRequirementObjectList>();
        board = std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        increased = std::make_shared<SoSystem::GameEvent>();
        increased->Subcribe(
            SoSystem::GameEvent::Action(this, "count", [this](const auto&) { ++increases; }));
        auto* go = engine::GameObject::Create("Tagger");
        go->SetActive(false);
        tagger = go->AddComponent<RequirementTagger>();
        tagger->_customerProgress = progress;
        tagger->_fullMatchObjects = list;
        tagger->_boardObjects = board;
        tagger->_onMatchedObjectCountIncreased = increased;
        go->SetActive(true);
    }
    // The board holds these records; the queue these customers; one scan runs.
    void Scan(const Objects& objects,
              const std::vector<MergeGame::UserCustomerProgress::Customer>& customers) {
        board->Init(objects, true);
        progress->Init(customers);
        tagger->ScanAndTag();
        Step();
    }
    std::vector<RequirementMatch> Tags(const Objects& objects) {
        std::vector<RequirementMatch> tags;
        for (const auto& o : objects) tags.push_back(o->GetRequirementMatch());
        return tags;
    }

    std::shared_ptr<MergeGame::UserCustomerProgress> progress;
    std::shared_ptr<FullMatchRequirementObjectList> list;
    std::shared_ptr<MergeGame::Board::BoardObjectPresenceList> board;
    std::shared_ptr<SoSystem::GameEvent> increased;
    RequirementTagger* tagger = nullptr;
    int increases = 0;
};

constexpr auto No = RequirementMatch::NoMatch;
constexpr auto Partial = RequirementMatch::PartialMatch;
constexpr auto Full = RequirementMatch::FullMatch;

TEST_F(OrderMatchingTest, AWholeOrderOnTheBoardIsAFullMatch) {
    const auto customer = Customer(1, {{"Base", 3, 2}, {"Base", 5, 1}});
    Objects objects{Object("Base", 3, 0, 0), Object("Base", 3, 1, 0), Object("Base", 3, 2, 0),
                    Object("Base", 4, 3, 0),
                    Object("Base", 3, 4, 0, MergeGame::Board::BoardObjectType::SeedGenerator)};
    Scan(objects, {customer});
    EXPECT_EQ(Tags(objects), (std::vector<RequirementMatch>{Partial, Partial, Partial, No, No}));
    EXPECT_EQ(list->MatchedObjectCount(), 0);
    EXPECT_EQ(increases, 0);

    objects.push_back(Object("Base", 5, 0, 1));
    Scan(objects, {customer});
    EXPECT_EQ(Tags(objects), (std::vector<RequirementMatch>{Full, Full, Full, No, No, Full}));
    ASSERT_EQ(list->MatchedObjectCount(), 4);
    for (const auto& info : list->MatchInfos())
        EXPECT_EQ(info.forCustomers,
                  std::vector<FullMatchRequirementObjectList::Customer>{customer});
    EXPECT_EQ(increases, 1);
    Scan(objects, {customer});  // the same four again: the list did not grow
    EXPECT_EQ(increases, 1);
}

TEST_F(OrderMatchingTest, AnObjectServesTheFirstShownCustomerThatCanTakeIt) {
    const auto first = Customer(1, {{"Base", 3, 1}}), second = Customer(2, {{"Base", 3, 1}});
    const auto hidden = Customer(4, {{"Base", 6, 1}});
    const Objects objects{Object("Base", 3, 0, 0), Object("Base", 6, 1, 0)};
    progress->_maxCustomerShow = 2;
    Scan(objects, {first, second, hidden});
    EXPECT_EQ(Tags(objects), (std::vector<RequirementMatch>{Full, No}));
    ASSERT_EQ(list->MatchedObjectCount(), 1);
    EXPECT_EQ(list->MatchInfos()[0].forCustomers,
              std::vector<FullMatchRequirementObjectList::Customer>{first});
}

TEST_F(OrderMatchingTest, RequestsInOneFrameGiveOneScanOnTheNextFrame) {
    const auto customer = Customer(1, {{"Base", 3, 1}});
    const auto object = Object("Base", 3, 0, 0);
    board->Init({object}, true);
    int changes = 0;
    object->OnRequirementMatchChanged.Subscribe(
        SoSystem::Handler<RequirementMatch>(this, "count", [&](RequirementMatch) { ++changes; }));
    progress->AddCustomer(customer);  // the queue's changes ask for scans
    progress->AddCustomer(Customer(2, {}));
    progress->EditorOnly_NotifyChange();
    EXPECT_EQ(object->GetRequirementMatch(), No);
    Step();
    EXPECT_EQ(object->GetRequirementMatch(), Full);
    Step(3);
    EXPECT_EQ(changes, 1) << "one scan: NoMatch stays, then FullMatch";

    tagger->gameObject().SetActive(false);  // disabled: the queue no longer asks
    progress->RemoveCustomer(customer);
    Step(2);
    EXPECT_EQ(object->GetRequirementMatch(), Full);
}

TEST_F(OrderMatchingTest, TappingAnObjectServesItsCustomerWithIt) {
    const auto one = Customer(1, {{"Base", 3, 1}});
    const auto a = Object("Base", 3, 0, 0), b = Object("Base", 3, 1, 0);
    Scan({a, b}, {one});
    auto [customer, served] = list->ChooseOrderAndPopCorrespondingObjects(b);
    EXPECT_EQ(customer, one);
    EXPECT_EQ(served, Objects{b});
    ASSERT_EQ(list->MatchedObjectCount(), 1);  // a's entry went, b's stays until the next scan
    EXPECT_EQ(list->MatchInfos()[0].boardObject, b);

    const auto two = Customer(2, {{"Base", 3, 2}});
    const auto c = Object("Base", 3, 2, 0);
    Scan({a, b, c}, {two});
    std::tie(customer, served) = list->ChooseOrderAndPopCorrespondingObjects(c);
    EXPECT_EQ(customer, two);
    EXPECT_EQ(served, (Objects{c, b}));
    ASSERT_EQ(list->MatchedObjectCount(), 1);
    EXPECT_EQ(list->MatchInfos()[0].boardObject, c);
}

TEST_F(OrderMatchingTest, ServesThatCannotBeFilledGiveNothing) {
    MergeLogCapture log;
    // One kind ordered twice: each line alone is on the board, both together are not.
    const auto twice = Customer(3, {{"Base", 3, 1}, {"Base", 3, 1}});
    const auto a = Object("Base", 3, 0, 0);
    Scan({a}, {twice});
    EXPECT_EQ(a->GetRequirementMatch(), Full);
    const auto [customer, served] = list->ChooseOrderAndPopCorrespondingObjects(a);
    EXPECT_EQ(customer, nullptr);
    EXPECT_EQ(served, std::nullopt);

    const auto unlisted = Object("Base", 2, 5, 5);
    EXPECT_EQ(list->ChooseOrderAndPopCorrespondingObjects(unlisted).second, std::nullopt);
    EXPECT_EQ(log.lines.back(), "Data mismatch when collecting Base 2 at (5, 5)");

    Scan({a}, {twice});
    EXPECT_EQ(list->PopObjectForCustomerOrder(twice), std::nullopt);
    EXPECT_EQ(log.lines.back(), "Data mismatch when sell for customer 3");
}

TEST_F(OrderMatchingTest, TheCardTakesTheObjectsInOrderOfTheOrders) {
    const auto customer = Customer(1, {{"Base", 5, 1}, {"Base", 3, 2}});
    const auto a = Object("Base", 3, 0, 0), b = Object("Base", 5, 1, 0),
               c = Object("Base", 3, 2, 0), d = Object("Base", 3, 3, 0);
    Scan({a, b, c, d}, {customer});
    EXPECT_EQ(list->PopObjectForCustomerOrder(customer), (Objects{b, a, c}));
    ASSERT_EQ(list->MatchedObjectCount(), 1);
    EXPECT_EQ(list->MatchInfos()[0].boardObject, d);
}

TEST_F(OrderMatchingTest, FullMatchQueryCountsTheListedObjects) {
    const auto customer = Customer(1, {{"Base", 3, 2}, {"Base", 5, 1}});
    const auto a = Object("Base", 3, 0, 0), b = Object("Base", 3, 1, 0),
               c = Object("Base", 5, 2, 0);
    Scan({a, b, c}, {customer});
    EXPECT_TRUE(list->IsFullMatchForCustomer(a, customer));
    EXPECT_TRUE(list->IsFullMatchForCustomer(c, customer));
    list->PopObjectForCustomerOrder(Customer(9, {{"Base", 3, 1}}));  // one Base 3 leaves
    EXPECT_FALSE(list->IsFullMatchForCustomer(b, customer));
}

}  // namespace
