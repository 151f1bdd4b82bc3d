/*
 * Checks the coin wallet and the counter that animates its total. The balance lives in the
 * preferences; the wallet changes it there, announces the old value and updates a list of plain
 * texts and a list of counting texts. On a gift it puts a CoinCounter on the object of an active
 * counting text, and the counter walks the number up by one step per frame. The tests therefore
 * store a balance, call the wallet, and compare texts and recorded sounds after an exact number of
 * frames.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/CoinCounter.h"
#include "economy/CoinManager.h"
#include "economy/RecordingAudio.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/AnimateText.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Ravelin::CoinCounter;
using Ravelin::CoinManager;
using Ravelin::GameSettings;
using Ravelin::PrefsConstants;

// Without a parent the text's object is created with a null parent transform, at the top of the
// scene.
engine::Text& text(const std::string& name, GameObject* parent = nullptr) {
  return GameObject::create(name, parent ? &parent->transform() : nullptr)
      .addComponent<engine::Text>();
}

// A wallet with one plain and one counting text, a floating text and a sound manager; the stored
// balance is set before the first frame runs.
class CoinManagerTest : public testing_support::EngineFixture {
 protected:
  CoinManagerTest() : audio_(economy_test::RecordingAudio::install()) {
    GameObject::create("Sounds").addComponent<Ravelin::SoundManager>();
    wallet_ = &GameObject::create("Wallet").addComponent<CoinManager>();
    plain_ = &text("PlainCoins");
    counting_ = &text("CountingCoins");
    wallet_->coinsTextArray = {Ref<engine::Text>(plain_)};
    wallet_->coinsTextWithCountingAnim = {Ref<engine::Text>(counting_)};
    engine::Text& floating = text("SpentText");
    wallet_->animatedText = Ref<Ravelin::AnimateText>(
        floating.gameObject().addComponent<Ravelin::AnimateText>());
    // Starts switched off, so that finding it active later shows that a spend floated its amount.
    floating.gameObject().setActive(false);
    // Records the balance announced with each change, which is the one before it: adding 1000 to
    // 1000 records 1000, not 2000.
    wallet_->OnCoinsUpgrade.add([this](int previous) { upgrades_.push_back(previous); });
  }

  // Stores `balance` (unless negative: absent) and runs the wallet's first frame.
  void startWith(int balance) {
    if (balance >= 0) prefs().setInt(PrefsConstants::TOTAL_COINS, balance);
    runFrames(1);
  }
  // The default of -1 tells a missing key from a stored 0, which matters when a spend empties the
  // wallet.
  int stored() { return prefs().getInt(PrefsConstants::TOTAL_COINS, -1); }
  // Null until a gift starts a count, because the wallet adds the counter to the text's object at
  // that point. Tests use this to show that no count was started.
  CoinCounter* counter() { return counting_->gameObject().getComponent<CoinCounter>(); }
  engine::GameObject& floating() { return wallet_->animatedText->gameObject(); }

  economy_test::RecordingAudio& audio_;
  CoinManager* wallet_;
  engine::Text* plain_;
  engine::Text* counting_;
  std::vector<int> upgrades_;
};

TEST_F(CoinManagerTest, TheFirstFrameShowsTheStoredBalanceInEveryText) {
  struct Case {
    int balance;  // -1: absent
    const char* shown;
  };
  for (const Case& c : {Case{-1, "0"}, Case{750, "750"}}) {
    prefs().deleteAll();
    // The marker proves that the first frame wrote the text, even where the expected value is just
    // 0.
    plain_->setText("?");
    counting_->setText("?");
    // A component has one first frame, and the fixture's wallet has used up its own by the second
    // case, so each case gets a fresh wallet.
    auto& wallet = GameObject::create("Late Wallet").addComponent<CoinManager>();
    wallet.coinsTextArray = {Ref<engine::Text>(plain_)};
    wallet.coinsTextWithCountingAnim = {Ref<engine::Text>(counting_)};
    startWith(c.balance);
    EXPECT_EQ(plain_->text(), c.shown) << c.balance;
    EXPECT_EQ(counting_->text(), c.shown) << c.balance;
    EXPECT_EQ(wallet.getTotalCoins(), c.balance < 0 ? 0 : c.balance);
    EXPECT_EQ(CoinManager::Instance(), &wallet) << "a later wallet replaces an earlier one";
  }
}

TEST_F(CoinManagerTest, AddingStoresAnnouncesTheOldBalanceAndCountsUpFromIt) {
  startWith(1000);
  wallet_->AddCoins(1000);

  EXPECT_EQ(stored(), 2000);
  EXPECT_EQ(upgrades_, std::vector<int>{1000});
  EXPECT_EQ(plain_->text(), "2000");
  EXPECT_EQ(counting_->text(), "2000") << "shows the total until the count starts";
  EXPECT_FALSE(floating().activeSelf()) << "adding floats nothing";
  ASSERT_NE(counter(), nullptr);

  // The step is 1000 / 200 = 5, so the text goes 1005, 1010, and 198 further frames add 990 to
  // reach 2000, 200 frames in all.
  runFrames(1);
  EXPECT_EQ(counting_->text(), "1005");
  runFrames(1);
  EXPECT_EQ(counting_->text(), "1010");
  runFrames(198);
  EXPECT_EQ(counting_->text(), "2000");
  EXPECT_EQ(plain_->text(), "2000");
}

TEST_F(CoinManagerTest, TheCountingStepIsATwoHundredthOfTheGiftFromTwoHundredCoinsOn) {
  struct Case {
    int coins;
    int step;
  };
  // The division drops the remainder: 401 / 200 gives 2. Below 200 it would give 0 and the count
  // would not move, so the step is held at 1.
  for (const Case& c : {Case{1, 1}, Case{199, 1}, Case{200, 1}, Case{401, 2}, Case{1000, 5}}) {
    // Starting from 0 makes the text after one frame equal to the step. The gift also restarts a
    // count that is still running from the case before, such as the one for 199.
    prefs().setInt(PrefsConstants::TOTAL_COINS, 0);
    wallet_->AddCoins(c.coins);
    runFrames(1);
    EXPECT_EQ(counter()->incrementValue, c.step) << c.coins;
    EXPECT_EQ(counting_->text(), std::to_string(std::min(c.step, c.coins))) << c.coins;
  }
}

TEST_F(CoinManagerTest, TheLastCountingFrameClampsToTheTotal) {
  startWith(0);
  wallet_->AddCoins(401);
  // With a step of 2, 200 frames reach 400. The next step would show 402, so it is cut to 401, and
  // later frames leave it there.
  runFrames(200);
  EXPECT_EQ(counting_->text(), "400");
  runFrames(1);
  EXPECT_EQ(counting_->text(), "401");
  runFrames(5);
  EXPECT_EQ(counting_->text(), "401");
}

TEST_F(CoinManagerTest, TheCountingSoundRepeatsWhileCountingAndStopsAfterwards) {
  startWith(0);
  wallet_->AddCoins(100);  // 100 frames, far longer than the tick
  // A gift of 100 counts in steps of 1, so frame 50 is in the middle of the count.
  runFrames(50);
  ASSERT_NE(counter()->audioSource, nullptr);
  EXPECT_TRUE(counter()->audioSource->isPlaying());
  EXPECT_FALSE(counter()->audioSource->playOnAwake());
  EXPECT_EQ(counter()->audioSource->clip(), GameSettings::getCoinsCountingSound());
  // More than five starts within 50 frames mean that the clip is started again and again, not
  // played once.
  EXPECT_GT(audio_.count(GameSettings::getCoinsCountingSound()), 5);

  // Brings the total to 110 frames, ten past the end of the count.
  runFrames(60);
  EXPECT_EQ(counting_->text(), "100");
  EXPECT_FALSE(counter()->audioSource->isPlaying());
  const long ticks = audio_.count(GameSettings::getCoinsCountingSound());
  runFrames(30);
  EXPECT_EQ(audio_.count(GameSettings::getCoinsCountingSound()), ticks) << "no tick after the end";
}

TEST_F(CoinManagerTest, ALaterGiftReusesTheCounterAndRestartsTheCount) {
  startWith(0);
  wallet_->AddCoins(100);
  runFrames(10);
  // The text has reached 10 of 100 here. The new count does not go on from 10 but starts at the
  // stored 100, so one frame later it shows 101.
  wallet_->AddCoins(50);
  EXPECT_EQ(stored(), 150);
  runFrames(1);
  EXPECT_EQ(counting_->gameObject().getComponents<CoinCounter>().size(), 1u);
  EXPECT_EQ(counting_->text(), "101") << "counts on from the balance before the second gift";
  EXPECT_EQ(upgrades_, (std::vector<int>{0, 100}));
}

TEST_F(CoinManagerTest, ACountingTextOnAnInactiveObjectShowsTheTotalWithoutCounting) {
  GameObject& hidden = GameObject::create("HiddenPanel");
  engine::Text& inside = text("Coins", &hidden);
  // Switches off the parent alone, so the text's own object is still active by itself; it is the
  // state in the hierarchy that rules out counting. The wallet then writes 10 + 500 = 510
  // directly.
  hidden.setActive(false);
  wallet_->coinsTextWithCountingAnim.push_back(Ref<engine::Text>(inside));
  startWith(10);

  wallet_->AddCoins(500);
  EXPECT_EQ(inside.text(), "510");
  EXPECT_EQ(inside.gameObject().getComponent<CoinCounter>(), nullptr);
  EXPECT_EQ(log.count("Not Active in hierarchy"), 1);
  ASSERT_NE(counter(), nullptr) << "the active text still counts";
}

TEST_F(CoinManagerTest, SpendingShowsTheNewBalanceAtOnceAndFloatsTheAmount) {
  startWith(300);
  // Spends the exact balance, which is allowed and leaves 0; the next test asks for one coin more
  // than it has.
  wallet_->RemoveCoins(300);

  EXPECT_EQ(stored(), 0);
  EXPECT_EQ(upgrades_, std::vector<int>{300});
  EXPECT_EQ(plain_->text(), "0");
  EXPECT_EQ(counting_->text(), "0");
  EXPECT_EQ(counter(), nullptr) << "a spend does not count";
  EXPECT_TRUE(floating().activeSelf());
  EXPECT_EQ(floating().getComponent<engine::Text>()->text(), "-300");
}

TEST_F(CoinManagerTest, SpendingMoreThanTheBalanceChangesNothing) {
  startWith(300);
  wallet_->RemoveCoins(301);

  EXPECT_EQ(stored(), 300);
  EXPECT_TRUE(upgrades_.empty());
  EXPECT_EQ(plain_->text(), "300");
  EXPECT_FALSE(floating().activeSelf());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_EQ(log.errorCount(), 0) << log.errors().front();
}

// A balance at the int limit stays there: it must never wrap round to a negative one.
TEST_F(CoinManagerTest, TheBalanceHoldsAtTheIntLimit) {
  constexpr int kMax = std::numeric_limits<int>::max();
  startWith(kMax - 5);
  // The plain sum would pass the int limit by 999995, so the wallet has to limit the amount before
  // it stores the total.
  wallet_->AddCoins(1000000);
  EXPECT_EQ(stored(), kMax);
  EXPECT_EQ(plain_->text(), std::to_string(kMax));
  // Removing a negative amount is an addition in effect, so this path needs the same limit as
  // AddCoins.
  wallet_->RemoveCoins(-1000000);
  EXPECT_EQ(stored(), kMax);
}

TEST_F(CoinManagerTest, HasCoinsComparesWithTheBalanceAndOnlyPlaysTheFailureWhenAsked) {
  struct Case {
    int balance;
    bool playSound;
    bool has;
    long failures;
  };
  startWith(0);
  // A balance equal to the price is enough, one coin less is not, and the failure sound needs both
  // a shortage and playSound.
  for (const Case& c : {Case{300, false, true, 0}, Case{300, true, true, 0},
                        Case{299, false, false, 0}, Case{299, true, false, 1}}) {
    // Sounds and log lines pile up across cases, so both are cleared to let the counts below
    // belong to one case.
    audio_.started.clear();
    log.clear();
    // Written past the wallet, so hasCoins has to read the store and not a total remembered from
    // the start.
    prefs().setInt(PrefsConstants::TOTAL_COINS, c.balance);
    EXPECT_EQ(wallet_->hasCoins(300, c.playSound), c.has) << c.balance << c.playSound;
    EXPECT_EQ(audio_.count(GameSettings::getUnSuccessfulEventSound()), c.failures);
    EXPECT_EQ(log.count("total Coins are : " + std::to_string(c.balance)), 1);
  }
}

TEST_F(CoinManagerTest, ACounterPlacedInTheSceneCountsOnItsOwnFromItsFirstFrame) {
  engine::Text& coins = text("SceneCounter");
  auto& placed = coins.gameObject().addComponent<CoinCounter>();
  placed.maxValue = 100;
  // No wallet sets a step or a start here, so the count runs 40, 80 and then 100, where a full
  // third step would give 120.
  placed.playAnimation = true;  // default step of 40

  runFrames(1);
  EXPECT_EQ(coins.text(), "40");
  // The test adds no audio source, so the counter has to obtain and set up its own.
  ASSERT_NE(placed.audioSource, nullptr);
  EXPECT_FALSE(placed.audioSource->playOnAwake());
  EXPECT_EQ(placed.audioSource->clip(), GameSettings::getCoinsCountingSound());
  runFrames(2);
  EXPECT_EQ(coins.text(), "100");
}

}  // namespace
