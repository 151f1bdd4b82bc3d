/*
 * Runs the garage's managers on objects wired by hand, with no garage scene. The fixture's
 * constructor sets the references, start() stores a balance and runs the first frames, and the
 * tests then call the button handlers directly and read back dialogs, texts, paint, sounds and
 * preferences. Balance, purchases and the chosen vehicle live in the preferences, so whatever a
 * test wants found there has to be stored before start(). The garage, the wallet and the paint
 * handler meet in shared objects: one coin text, one colour picker and the vehicles' materials.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsHandler.h"
#include "economy/CoinManager.h"
#include "economy/GarageManager.h"
#include "economy/RecordingAudio.h"
#include "economy/VehiclePaintHandler.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SoundManager.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "platform/widgets/ColorPicker.h"
#include "support/EngineFixture.h"
#include "ui/AnimateText.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using Ravelin::GameSettings;
using Ravelin::PrefsConstants;

// All different from one another and from the red, black and white the tests paint with, so a
// colour tells where it came from.
constexpr Color kBlue{0.1f, 0.3f, 0.9f, 1.0f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1.0f};
constexpr Color kYellow{0.9f, 0.9f, 0.1f, 1.0f};

// Creates an object and sets its active state in one expression; the dialogs pass false to begin
// hidden.
GameObject& object(const std::string& name, bool active = true) {
  GameObject& o = GameObject::create(name);
  o.setActive(active);
  return o;
}

// A garage of three vehicles — 0 free, 1 for 2500, 2 for 1500 — placed apart, with every
// reference of the manager set, a wallet whose text is the garage's coin text, a paint handler
// with its picker, a sound manager and an ad handler. Nothing runs until start().
class GarageManagerTest : public testing_support::EngineFixture {
 protected:
  // The recorder is installed in the initialiser list, and so before the sound manager is added in
  // the body.
  GarageManagerTest() : audio_(economy_test::RecordingAudio::install()) {
    GameObject& managers = object("Managers");
    managers.addComponent<Ravelin::SoundManager>();
    managers.addComponent<Ravelin::AdsHandler>();
    wallet_ = &managers.addComponent<Ravelin::CoinManager>();
    garage_ = &managers.addComponent<GarageManager>();
    paint_ = &managers.addComponent<VehiclePaintHandler>();

    const Color colors[] = {kBlue, kGreen, kYellow};
    const int prices[] = {0, 2500, 1500};
    for (int i = 0; i < 3; ++i) {
      CarWithProperties car;
      GameObject& model = object("Vehicle " + std::to_string(i));
      // Ten metres apart, at x = 0, 10 and 20, so the camera rig's position shows which vehicle it
      // stands at.
      model.transform().setPosition({10.0f * static_cast<float>(i), 0, 5});
      car.carModel = Ref<GameObject>(model);
      car.price = prices[i];
      // A material of its own for each vehicle, so paint on one cannot show on another. The entry
      // shares ownership of it, and paintOf() reaches the same object later.
      car.bodyMaterial = std::make_shared<engine::Material>("Paint " + std::to_string(i));
      car.defaultColor = colors[i];
      garage_->carsArray.push_back(car);
    }
    auto& coins = object("CoinsText").addComponent<engine::Text>();
    garage_->totalCoinsText = Ref<engine::Text>(coins);
    // The same text the garage writes to, which lets a test see the wallet's change in the
    // garage's display.
    wallet_->coinsTextArray = {Ref<engine::Text>(coins)};
    auto& spent = object("SpentText").addComponent<engine::Text>();
    wallet_->animatedText =
        Ref<Ravelin::AnimateText>(spent.gameObject().addComponent<Ravelin::AnimateText>());
    spent.gameObject().setActive(false);

    // Starts active, as does the colour picker below, so finding either hidden after start() shows
    // that the garage hid it.
    garage_->purchaseBtn = Ref<GameObject>(object("PurchaseButton"));
    garage_->priceText = Ref<engine::Text>(object("PriceText").addComponent<engine::Text>());
    garage_->shortfall = Ref<GameObject>(object("Shortfall", false));
    garage_->shortfallText = Ref<engine::Text>(object("ShortfallText").addComponent<engine::Text>());
    garage_->nextScreenButton = Ref<GameObject>(object("LeadOn"));
    garage_->purchaseDialog = Ref<GameObject>(object("PurchaseDialog", false));
    garage_->notEnoughCoinsDialog = Ref<GameObject>(object("NotEnoughCoinsDialog", false));
    garage_->purchaseConfirmationDialog = Ref<GameObject>(object("ConfirmationDialog", false));
    GameObject& picker = object("ColorPicker");
    paint_->picker = Ref<engine::ColorPicker>(picker.addComponent<engine::ColorPicker>());
    garage_->colorPicker = Ref<GameObject>(picker);
    garage_->rotatingCam = Ref<GameObject>(object("CameraRig"));
    // An empty scene under the name the lead-on buttons load, so the change of scene has somewhere
    // to arrive.
    engine().registerScene(PrefsConstants::LOADING_SCENE_NAME(), [] {});
  }

  // Stores the balance and runs the first frame and the paint handler's delayed take-over.
  void start(int balance) {
    // Stored ahead of the frames because the garage takes up the balance in them.
    prefs().setInt(PrefsConstants::TOTAL_COINS, balance);
    runFrames(2);
  }
  GameObject& model(int i) { return *garage_->carsArray[i].carModel; }
  engine::Material& paintOf(int i) { return *garage_->carsArray[i].bodyMaterial; }
  bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
  std::string priceLabel() { return garage_->priceText->text(); }
  std::string coinsText() { return garage_->totalCoinsText->text(); }
  // Counts from the fixture's construction, or from the last time a test cleared the recorder's
  // list.
  long clicks() { return audio_.count(GameSettings::getButtonClickSound()); }
  // Browses with the next button, so each step adds a click: from vehicle 0, vehicle 2 costs two.
  // The index has to be 0, 1 or 2, or the loop does not end.
  void showVehicle(int index) {
    while (garage_->selectedCarIndex != index) garage_->selectCarNextBtn();
  }
  // Presses purchase and then yes, for two clicks. Whether the balance suffices is settled by the
  // outcome of the yes, so this serves both for buying and for being turned down.
  void buy() {
    garage_->purchaseVehicle();
    garage_->purchaseDialogYesBtn();
  }

  economy_test::RecordingAudio& audio_;
  // Plain pointers to components that belong to the managers' object; the fixture does not delete
  // them.
  Ravelin::CoinManager* wallet_;
  GarageManager* garage_;
  VehiclePaintHandler* paint_;
};

TEST_F(GarageManagerTest, EnteringShowsTheFreeFirstVehicleWithTheLeadOnButton) {
  start(1200);

  EXPECT_EQ(garage_->selectedCarIndex, 0);
  EXPECT_TRUE(model(0).activeSelf());
  EXPECT_FALSE(model(1).activeSelf());
  EXPECT_FALSE(model(2).activeSelf());
  EXPECT_EQ(garage_->totalCoins, 1200);
  EXPECT_EQ(coinsText(), "1200");
  EXPECT_TRUE(shown(garage_->nextScreenButton));
  EXPECT_FALSE(shown(garage_->purchaseBtn));
  EXPECT_FALSE(shown(garage_->colorPicker));
  EXPECT_EQ(garage_->rotatingCam->transform().position(), model(0).transform().position());
  // A price of 0 is enough to own a vehicle, without a purchase being recorded.
  EXPECT_FALSE(prefs().hasKey(GarageManager::unlockedVehicleKey(0))) << "free needs no key";
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_EQ(log.errorCount(), 0) << log.errors().front();
}

TEST_F(GarageManagerTest, ADisplayModelWithARigidBodyIsHeldStill) {
  auto& body = model(1).addComponent<engine::Rigidbody>();
  // Makes sure gravity was on to begin with; otherwise finding it off later would prove nothing.
  ASSERT_TRUE(body.useGravity());
  start(0);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FALSE(body.useGravity());
  // Puts the model on show, since it is inactive while vehicle 0 is shown and an inactive body
  // would stay put anyway.
  garage_->selectCarNextBtn();
  runFrames(30);
  EXPECT_EQ(model(1).transform().position(), (engine::Vector3{10, 0, 5})) << "does not fall";
}

TEST_F(GarageManagerTest, BrowsingWrapsRoundBothEndsAndClicks) {
  start(0);
  // One step back from vehicle 0 lands on 2, the last; one step on from there returns to 0.
  garage_->selectCarPrevBtn();
  EXPECT_EQ(garage_->selectedCarIndex, 2);
  EXPECT_TRUE(model(2).activeSelf());
  EXPECT_FALSE(model(0).activeSelf());
  EXPECT_EQ(garage_->rotatingCam->transform().position(), model(2).transform().position());
  garage_->selectCarNextBtn();
  EXPECT_EQ(garage_->selectedCarIndex, 0);
  EXPECT_TRUE(model(0).activeSelf());
  EXPECT_FALSE(model(2).activeSelf());
  EXPECT_EQ(clicks(), 2);
}

TEST_F(GarageManagerTest, AVehicleNotOwnedShowsItsPriceAndWhatTheBalanceLacks) {
  start(2000);
  garage_->selectCarNextBtn();
  EXPECT_TRUE(shown(garage_->purchaseBtn));
  EXPECT_FALSE(shown(garage_->nextScreenButton));
  EXPECT_EQ(priceLabel(), "2500");
  EXPECT_TRUE(shown(garage_->shortfall));
  // Price less balance: 2500 - 2000 = 500. The next vehicle costs 1500, which the balance covers,
  // so the hint has to be taken down again and not just left with old text.
  EXPECT_EQ(garage_->shortfallText->text(), "500 more coins needed");
  garage_->selectCarNextBtn();
  EXPECT_EQ(priceLabel(), "1500");
  EXPECT_FALSE(shown(garage_->shortfall)) << "2000 coins cover 1500";
}

TEST_F(GarageManagerTest, OnlyAStoredOneMarksAVehicleAsBought) {
  // The keys are spelled out here instead of built with unlockedVehicleKey(), which pins the names
  // under which purchases are stored. The value 2 for the other vehicle shows that ownership means
  // exactly 1, not just any number other than 0.
  prefs().setInt("UnlockedVehicle1", 1);
  prefs().setInt("UnlockedVehicle2", 2);
  start(0);
  garage_->selectCarNextBtn();
  EXPECT_TRUE(shown(garage_->nextScreenButton));
  EXPECT_FALSE(shown(garage_->purchaseBtn));
  garage_->selectCarNextBtn();
  EXPECT_FALSE(shown(garage_->nextScreenButton));
  EXPECT_TRUE(shown(garage_->purchaseBtn));
}

TEST_F(GarageManagerTest, BuyingWithEnoughCoinsSpendsRecordsAndShowsTheLeadOnButton) {
  start(3000);
  showVehicle(1);
  // Only asks: the dialog opens and the garage notes that a vehicle is being bought. The coins go
  // when yes is pressed, 3000 - 2500 = 500.
  garage_->purchaseVehicle();
  EXPECT_TRUE(shown(garage_->purchaseDialog));
  EXPECT_EQ(garage_->purchasingObject, PurchasingObject::Vehicle);
  garage_->purchaseDialogYesBtn();

  EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_COINS), 500);
  EXPECT_EQ(coinsText(), "500") << "the wallet's text follows the purchase";
  // The wallet's second text shows the amount spent with its sign, not the new balance.
  EXPECT_EQ(wallet_->animatedText->gameObject().getComponent<engine::Text>()->text(), "-2500");
  EXPECT_FALSE(shown(garage_->purchaseDialog));
  EXPECT_TRUE(shown(garage_->purchaseConfirmationDialog));
  EXPECT_FALSE(shown(garage_->notEnoughCoinsDialog));
  EXPECT_EQ(prefs().getInt("UnlockedVehicle1"), 1);
  EXPECT_TRUE(shown(garage_->nextScreenButton));
  EXPECT_FALSE(shown(garage_->purchaseBtn));
  EXPECT_EQ(audio_.count(GameSettings::getSuccessfulEventSound()), 1);

  garage_->purchaseConfirmationDialogOkBtn();
  EXPECT_FALSE(shown(garage_->purchaseConfirmationDialog));
  // Going away and back makes the garage work out the buttons afresh, so this shows the purchase
  // being remembered and not merely a button left visible.
  garage_->selectCarNextBtn();
  garage_->selectCarPrevBtn();
  EXPECT_TRUE(shown(garage_->nextScreenButton)) << "stays bought";
  // The purchase marks the vehicle on show and leaves its neighbour unowned.
  EXPECT_FALSE(prefs().hasKey("UnlockedVehicle2"));
}

TEST_F(GarageManagerTest, TooFewCoinsOpenTheNotEnoughDialogAndSpendNothing) {
  // One coin short of 2500, to test the comparison right at its edge.
  start(2499);
  showVehicle(1);
  // Forgets the click from showVehicle(), so the count of two below belongs to buy() alone.
  audio_.started.clear();
  buy();

  EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_COINS), 2499);
  EXPECT_EQ(coinsText(), "2499");
  EXPECT_FALSE(shown(garage_->purchaseDialog));
  EXPECT_TRUE(shown(garage_->notEnoughCoinsDialog));
  EXPECT_FALSE(shown(garage_->purchaseConfirmationDialog));
  EXPECT_FALSE(prefs().hasKey("UnlockedVehicle1"));
  EXPECT_TRUE(shown(garage_->purchaseBtn));
  EXPECT_EQ(audio_.count(GameSettings::getUnSuccessfulEventSound()), 0) << "asked without sound";
  EXPECT_EQ(clicks(), 2) << "purchase button and yes";
}

TEST_F(GarageManagerTest, SayingNoClosesTheDialogWithoutBuying) {
  // Enough for the vehicle, so the refusal is the only reason that nothing is bought.
  start(3000);
  showVehicle(1);
  garage_->purchaseVehicle();
  garage_->purchaseDialogNoBtn();
  EXPECT_FALSE(shown(garage_->purchaseDialog));
  EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_COINS), 3000);
  EXPECT_FALSE(prefs().hasKey("UnlockedVehicle1"));
}

struct LeadOnCase {
  // A pointer to the handler, so one test body can press any of the three buttons.
  void (GarageManager::*button)();
  const char* target;
  int storedVehicle;  // "SelectedVehicle" afterwards; 7 was stored before
};

// Adds the parameter to the garage fixture, so these cases run against the same three vehicles and
// helpers.
class GarageLeadOnTest : public GarageManagerTest,
                         public testing::WithParamInterface<LeadOnCase> {};

TEST_P(GarageLeadOnTest, StoresTheVehicleOnShowWhenLeadingOnAndGoesThroughLoading) {
  const LeadOnCase& c = GetParam();
  // No vehicle has index 7, so afterwards a 7 can only mean the entry was left alone, and a 2 that
  // the vehicle on show was stored.
  prefs().setInt(PrefsConstants::SELECTED_VEHICLE, 7);
  // The level and free mode hold values that the checks below expect to find untouched by the
  // buttons.
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, 4);
  prefs().setInt(PrefsConstants::FREE_MODE, 1);
  start(0);
  showVehicle(2);
  // Taken after browsing, so the two clicks of showVehicle(2) do not count towards the button's
  // one.
  const long clicksBefore = clicks();
  (garage_->*c.button)();

  EXPECT_EQ(prefs().getInt(PrefsConstants::SELECTED_VEHICLE), c.storedVehicle);
  // The final destination is left in the preferences, while the scene actually entered next is
  // Loading.
  EXPECT_EQ(prefs().getString(PrefsConstants::AFTER_LOADING_SCENE_NAME), c.target);
  EXPECT_EQ(prefs().getInt(PrefsConstants::SELECTED_LEVEL), 4);
  EXPECT_EQ(prefs().getInt(PrefsConstants::FREE_MODE), 1);
  EXPECT_EQ(clicks(), clicksBefore + 1);
  // The change of scene is looked for after a frame has run, not right after the button call.
  runFrames(1);
  EXPECT_EQ(engine().activeScene().name(), "Loading");
  EXPECT_EQ(log.errorCount(), 0) << log.errors().front();
}

// Both ways forward store vehicle 2; going back to the main menu leaves the 7.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GarageLeadOnTest,
    testing::Values(LeadOnCase{&GarageManager::startLevelSelection, "LevelSelection", 2},
                    LeadOnCase{&GarageManager::startGamePlay, "GamePlay", 2},
                    LeadOnCase{&GarageManager::backToMainMenu, "MainMenu", 7}));

TEST_F(GarageManagerTest, ThePaintButtonTogglesTheColorPicker) {
  start(0);
  garage_->toggleColorSelection();
  EXPECT_TRUE(shown(garage_->colorPicker));
  garage_->toggleColorSelection();
  EXPECT_FALSE(shown(garage_->colorPicker));
  garage_->toggleColorSelection();
  garage_->selectCarNextBtn();
  EXPECT_FALSE(shown(garage_->colorPicker)) << "a vehicle coming on show hides it";
  // Three toggles and one press of next.
  EXPECT_EQ(clicks(), 4);
}

TEST_F(GarageManagerTest, AVehicleComesOnShowInItsDefaultColourEvenAfterBeingPainted) {
  start(0);
  EXPECT_EQ(paintOf(0).color(), kBlue);
  EXPECT_EQ(paintOf(0).colorProperty("_EmissionColor"), kBlue);
  EXPECT_EQ(paint_->picker->color(), kBlue);

  // The picker passes its colour on to the handler, which paints both the base and the emission
  // colour of the vehicle on show.
  paint_->picker->setColor(Color::red());
  EXPECT_EQ(paintOf(0).color(), Color::red());
  EXPECT_EQ(paintOf(0).colorProperty("_EmissionColor"), Color::red());
  EXPECT_EQ(paint_->Color, Color::red());

  garage_->selectCarNextBtn();
  // Compares addresses: the handler has to work on the vehicle's own material, as painting a copy
  // would not show on the model.
  EXPECT_EQ(paint_->material.get(), &paintOf(1));
  EXPECT_EQ(paintOf(1).color(), kGreen);
  EXPECT_EQ(paintOf(0).color(), Color::red()) << "the old material keeps its paint";
  // Black goes to vehicle 1, now on show; a handler still holding the former material would turn
  // vehicle 0 black.
  paint_->picker->setColor(Color::black());
  EXPECT_EQ(paintOf(0).color(), Color::red()) << "the picker paints only the vehicle on show";

  // Coming back on show replaces the red with the default blue, in the material and in the picker
  // alike.
  garage_->selectCarPrevBtn();
  EXPECT_EQ(paintOf(0).color(), kBlue);
  EXPECT_EQ(paintOf(0).colorProperty("_EmissionColor"), kBlue);
  EXPECT_EQ(paint_->picker->color(), kBlue);
  EXPECT_FALSE(prefs().hasKey(PrefsConstants::VEHICLE_COLOR_PREF)) << "paint is not stored";
}

TEST_F(GarageManagerTest, APickerAlreadyHoldingTheDefaultColourStillPaintsIt) {
  // Set before the start, so that giving the picker the default colour later changes nothing in
  // it. Painting that relied solely on a change in the picker would leave the material unpainted.
  paint_->picker->setColor(kBlue);
  start(0);
  EXPECT_EQ(paintOf(0).color(), kBlue);
  EXPECT_EQ(paintOf(0).colorProperty("_EmissionColor"), kBlue);
}

TEST_F(GarageManagerTest, ThePaintHandlerTakesOverOnceMoreShortlyAfterTheStart) {
  // Does the work of start() by hand, because start() runs two frames at once and the test has to
  // step in between them.
  prefs().setInt(PrefsConstants::TOTAL_COINS, 0);
  runFrames(1);
  paintOf(0).setColor(Color::white());  // repainted before the delayed take-over
  runFrames(1);
  EXPECT_EQ(paintOf(0).color(), kBlue);
  paintOf(0).setColor(Color::white());
  // White survives ten more frames, where a take-over repeated every frame would have turned it
  // blue again.
  runFrames(10);
  EXPECT_EQ(paintOf(0).color(), Color::white()) << "the delayed take-over runs once";
}

}  // namespace
