/*
 * Checks how coins are given away, by the welcome bonus and by rewarded videos, and measures the
 * result in the stored balance. The tests build small scenes in code, run a frame so that
 * components start, then call the button methods or fire the static completion event in place of a
 * finished video. Preferences carry the claim from one visit to the next within a test. The
 * completion event holds one pending reward at a time, because a new request clears the listeners
 * of the one before.
 */
#include <string>

#include <gtest/gtest.h>

#include "ads/AdsHandler.h"
#include "economy/CoinManager.h"
#include "economy/RewardedVideoCompletionManager.h"
#include "economy/RewardedVideoHandler.h"
#include "economy/WelcomeBonus.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Ravelin::AdsHandler;
using Ravelin::PrefsConstants;
using Ravelin::WelcomeBonus;

// Shown when a visit changes neither the wording nor the gift, so it also pins the default gift of
// 500 that the claim test then expects in the balance.
constexpr const char* kDefaultOffer = "Welcome! \nClaim your welcome bonus of 500 coins";

// A scene with a wallet and an ad handler, the way the gift components expect them.
class CoinGiftsTest : public testing_support::EngineFixture {
 protected:
  CoinGiftsTest() {
    GameObject& managers = GameObject::create("Managers");
    managers.addComponent<AdsHandler>();
    wallet_ = &managers.addComponent<Ravelin::CoinManager>();
  }
  // Reads the store and not the wallet, so it still works after a test has destroyed the wallet.
  int balance() { return prefs().getInt(PrefsConstants::TOTAL_COINS); }
  // The event sits in an optional that is still empty after the fixture's constructor, so
  // something must fill it first, as RewardedVideoHandler::removePreviousListeners does.
  void completeVideo() { (*AdsHandler::rewardedVideoCompletionEvent)->invoke(); }

  Ravelin::CoinManager* wallet_;
};

// One visit of a scene with the welcome bonus: a fresh dialog and text, started on the first frame.
struct WelcomeVisit {
  // The dialog is closed and the references are set before a frame runs, so a dialog found open
  // after runFrames(1) was opened by the component itself. An empty wording keeps the component's
  // default.
  explicit WelcomeVisit(bool show, std::string wording = "") {
    GameObject& dialogObject = GameObject::create("WelcomeBonusDialog");
    text = &GameObject::create("Text", &dialogObject.transform()).addComponent<engine::Text>();
    dialogObject.setActive(false);
    bonus = &GameObject::create("WelcomeBonus").addComponent<WelcomeBonus>();
    bonus->showWelcomeBonus = show;
    bonus->welcomeBonusDialog = Ref<GameObject>(dialogObject);
    bonus->WelcomeBonusDialogText = Ref<engine::Text>(text);
    if (!wording.empty()) bonus->welcomeBonusWording = std::move(wording);
    dialog = &dialogObject;
  }
  bool open() const { return dialog->activeSelf(); }

  WelcomeBonus* bonus;
  GameObject* dialog;
  engine::Text* text;
};

TEST_F(CoinGiftsTest, TheWelcomeBonusIsOfferedUntilClaimedAndPaysFiveHundredOnce) {
  WelcomeVisit first(true);
  runFrames(1);
  ASSERT_TRUE(first.open());
  EXPECT_EQ(first.text->text(), kDefaultOffer);

  first.bonus->ClaimWelcomeBonus();
  EXPECT_EQ(balance(), 500);
  EXPECT_FALSE(first.open());
  EXPECT_EQ(prefs().getInt(PrefsConstants::WELCOME_BONUS_CLAIMED), 1);

  // The second visit has new objects and shares the preferences with the first, so the stored 1 is
  // what keeps its dialog closed.
  WelcomeVisit next(true);
  runFrames(1);
  EXPECT_FALSE(next.open()) << "never offered again";
  EXPECT_EQ(balance(), 500);
}

TEST_F(CoinGiftsTest, ADialogClosedWithoutClaimingComesBackOnTheNextVisit) {
  WelcomeVisit first(true);
  runFrames(1);
  // Closes the dialog behind the bonus component's back, so no claim is recorded and the next
  // visit offers it again.
  first.dialog->setActive(false);
  WelcomeVisit next(true);
  runFrames(1);
  EXPECT_TRUE(next.open());
  EXPECT_EQ(balance(), 0);
}

TEST_F(CoinGiftsTest, TheWelcomeBonusIsOfferedOnlyWhenSwitchedOnAndNotYetClaimed) {
  struct Case {
    bool show;
    int claimedValue;  // -1: absent
    bool offered;
  };
  // A stored 2 still gets the offer, because the claim counts as made at exactly 1 and not at just
  // any non-zero value.
  for (const Case& c : {Case{false, -1, false}, Case{false, 0, false}, Case{true, 1, false},
                        Case{true, 2, true}, Case{true, -1, true}}) {
    // Without this the flag of the case before would remain, and the absent case (-1) would not be
    // absent.
    prefs().deleteAll();
    if (c.claimedValue >= 0) prefs().setInt(PrefsConstants::WELCOME_BONUS_CLAIMED, c.claimedValue);
    WelcomeVisit visit(c.show);
    runFrames(1);
    EXPECT_EQ(visit.open(), c.offered) << c.show << " " << c.claimedValue;
  }
}

TEST_F(CoinGiftsTest, EveryPlaceholderOfTheWordingIsReplacedByTheGift) {
  WelcomeVisit visit(true, "[coins] coins! Yes, [coins]");
  // The gift must change before the first frame, which is when the placeholders are filled in.
  visit.bonus->coinsGiftOnWelcome = 250;
  runFrames(1);
  EXPECT_EQ(visit.text->text(), "250 coins! Yes, 250");
}

TEST_F(CoinGiftsTest, ClaimingWithoutAWalletPaysNothingAndKeepsTheOffer) {
  WelcomeVisit visit(true);
  runFrames(1);
  // With the wallet gone the claim logs one error and leaves the flag unset, so a later visit can
  // still offer the bonus.
  engine::destroy(*wallet_);
  runFrames(1);
  visit.bonus->ClaimWelcomeBonus();
  EXPECT_EQ(balance(), 0);
  EXPECT_FALSE(prefs().hasKey(PrefsConstants::WELCOME_BONUS_CLAIMED));
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(CoinGiftsTest, OnlyTheLastVideoRequestIsPaidOnCompletion) {
  auto& videos = GameObject::create("Videos").addComponent<Ravelin::RewardedVideoHandler>();
  runFrames(1);
  videos.AddCoinsOnVideoReward(100);
  // Replaces the listener of the first request, so completion pays 300 and not 100 + 300 = 400.
  videos.AddCoinsOnVideoReward(300);
  completeVideo();
  EXPECT_EQ(balance(), 300);

  // Clears the pending coin listener and adds none of its own, so the next completion has nothing
  // to call.
  videos.purchasePaintOnVideoReward(2);
  EXPECT_EQ((*AdsHandler::rewardedVideoCompletionEvent)->listenerCount(), 0u);
  completeVideo();
  EXPECT_EQ(balance(), 300) << "a paint request leaves nothing to pay";
}

TEST_F(CoinGiftsTest, ClearingTheCompletionEventCreatesItWhenAbsent) {
  // The event is static, so this holds only while nothing, an earlier test included, has left it
  // filled.
  ASSERT_FALSE(AdsHandler::rewardedVideoCompletionEvent->has_value());
  Ravelin::RewardedVideoHandler::removePreviousListeners();
  ASSERT_TRUE(AdsHandler::rewardedVideoCompletionEvent->has_value());
  EXPECT_EQ((*AdsHandler::rewardedVideoCompletionEvent)->listenerCount(), 0u);
}

TEST_F(CoinGiftsTest, AVideoInASceneWithoutAWalletPaysIntoTheStoreAndItsTexts) {
  prefs().setInt(PrefsConstants::TOTAL_COINS, 1000);
  auto& gifts = GameObject::create("Gifts").addComponent<Ravelin::RewardedVideoCompletionManager>();
  auto& a = GameObject::create("CoinsA").addComponent<engine::Text>();
  auto& b = GameObject::create("CoinsB").addComponent<engine::Text>();
  // The fixture's wallet is given no texts, so the new total reaches these two through the gift
  // component's own list.
  gifts.coinsText = {Ref<engine::Text>(a), Ref<engine::Text>(b)};
  auto& videos = GameObject::create("Videos").addComponent<Ravelin::RewardedVideoHandler>();
  runFrames(1);

  // Replaced by the request below: the result is 1000 + 250 = 1250, where paying both would give
  // 6250.
  videos.AddCoinsOnVideoReward(5000);
  gifts.showRewardedVideoAd(250);
  EXPECT_EQ(gifts.coinsToGift, 250);
  completeVideo();
  EXPECT_EQ(balance(), 1250) << "the coin request it replaced is not paid";
  EXPECT_EQ(a.text(), "1250");
  EXPECT_EQ(b.text(), "1250");
  EXPECT_EQ(log.count("coins Added250"), 1);
}

}  // namespace
