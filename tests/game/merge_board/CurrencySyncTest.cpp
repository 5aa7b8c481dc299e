#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/merge/core/customers/CustomerDescription.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/UserCurrencySynchronizer.h"
#include "game/merge/shell/cloud/FireStoreCustomer.h"
#include "support/EngineFixture.h"

using MergeGame::CustomerDescription;
using MergeGame::UserCurrencySynchronizer;

namespace {

class CurrencySyncTest : public testing_support::EngineFixture {
protected:
    UserCurrencySynchronizer* Make(bool useLocalData) {
        auto* go = engine::GameObject::Create("Currency");
        go->SetActive(false);
        auto* s = go->AddComponent<UserCurrencySynchronizer>();
        s->_userGreenHeart = std::make_shared<SoSystem::IntegerVariable>();
        s->_userCoin = std::make_shared<SoSystem::IntegerVariable>();
        s->_userGem = std::make_shared<SoSystem::IntegerVariable>();
        s->_useLocalData = std::make_shared<SoSystem::BoolVariable>();
        s->_useLocalData->SetValueWithoutNotify(useLocalData);
        s->_onServedCustomer = served;
        s->_onRequestedChangeGem = gem;
        s->_onRequestedChangeGreenHeart = heart;
        s->_onRequestedChangeCoin = coin;
        go->SetActive(true);
        return s;
    }
    std::shared_ptr<SoSystem::GameEvent> served = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> gem = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> heart = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> coin = std::make_shared<SoSystem::GameEvent>();
};

TEST_F(CurrencySyncTest, ChangesAndAServedCustomerReachTheVariables) {
    auto* s = Make(false);
    std::vector<int> coinRequests;
    coin->Subcribe(SoSystem::GameEvent::Action(this, "watch", [&](const auto& args) {
        coinRequests.push_back(std::any_cast<int>((*args)[0]));
    }));
    gem->Raise(SoSystem::EventArgs{5});
    gem->Raise(SoSystem::EventArgs{-2});
    heart->Raise(SoSystem::EventArgs{40});
    heart->Raise(SoSystem::EventArgs{});  // no amount: nothing
    EXPECT_EQ(s->_userGem->Value(), 3);
    EXPECT_EQ(s->_userGreenHeart->Value(), 40);

    MergeGame::Cloud::FireStoreCustomer cloud{7, 0, {{"Base", 3, 2}}, {}, {25, 1}};
    auto customer = std::make_shared<CustomerDescription>(cloud);
    EXPECT_EQ(customer->orders[0], (MergeGame::CustomerOrder{"Base", 3, 2}));
    served->Raise(SoSystem::EventArgs{customer, std::vector<int>{}});
    served->Raise(SoSystem::EventArgs{customer});  // one argument: nothing
    EXPECT_EQ(coinRequests, std::vector<int>{25});
    EXPECT_EQ(s->_userCoin->Value(), 25);
}

TEST_F(CurrencySyncTest, TheFileIsWrittenOnFocusLossAndReadOnlyWithLocalData) {
    auto* writer = Make(false);
    writer->_userGreenHeart->SetValue(12);
    writer->_userCoin->SetValue(300);
    writer->_userGem->SetValue(-4);
    writer->OnApplicationFocus(false);
    EXPECT_EQ(MergeGame::FileIO::ReadText(UserCurrencySynchronizer::kCurrencyFile),
              R"({"greenHeart":12,"coin":300,"gem":-4})");
    EXPECT_EQ(Make(false)->_userCoin->Value(), 0);  // not read without the switch
    auto* reader = Make(true);
    EXPECT_EQ(reader->_userGreenHeart->Value(), 12);
    EXPECT_EQ(reader->_userCoin->Value(), 300);
    EXPECT_EQ(reader->_userGem->Value(), -4);

    MergeGame::FileIO::WriteText(UserCurrencySynchronizer::kCurrencyFile,
                                 R"({"greenHeart":1,"coin":99999999999,"gem":1})");
    EXPECT_EQ(Make(true)->_userGreenHeart->Value(), 0);  // damaged: nothing taken
}

}  // namespace
