/*
 * Runs the garage screen: it shows one vehicle at a time, sells it for coins and passes the choice
 * on to the next scene. Browsing moves selectedCarIndex, and showSelectedCar then loads
 * selectedCarWithProps from it, which the price, ownership and purchase steps read. A purchase
 * runs from purchaseVehicle through the dialog to purchaseDialogYesBtn, which spends through the
 * CoinManager and records the unlock in the preference store. The index is stored as the selected
 * vehicle only when the player leaves for level selection or gameplay.
 */
#include "economy/GarageManager.h"

#include "ads/AdsHandler.h"
#include "economy/CoinManager.h"
#include "economy/VehiclePaintHandler.h"
#include "foundation/GameServices.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PrefStore.h"

using Ravelin::GameServices;
using Ravelin::PrefsConstants;

namespace {

void reportMissing(const std::string& what, const std::string& consequence = {}) {
  engine::Log::error("GarageManager: " + what + " is missing" +
                     (consequence.empty() ? "" : "; " + consequence));
}

void storeSelectedVehicle(int index) {
  engine::PrefStore::active().setInt(PrefsConstants::SELECTED_VEHICLE, index);
}

}  // namespace

// The key is a prefix plus the vehicle's position in carsArray, so reordering that array would
// hand stored purchases to different vehicles.
std::string GarageManager::unlockedVehicleKey(int index) {
  return PrefsConstants::UNLOCKED_VEHICLE + std::to_string(index);
}

void GarageManager::awake() { registerInstance(); }

void GarageManager::start() {
  GameServices::setActive(nextScreenButton, false, "nextScreenButton");
  GameServices::setActive(purchaseBtn, false, "purchaseBtn");
  // Read straight from the store, so the text does not depend on a CoinManager being in the scene.
  totalCoins = engine::PrefStore::active().getInt(PrefsConstants::TOTAL_COINS, 0);
  if (totalCoinsText) {
    totalCoinsText->setText(std::to_string(totalCoins));
  } else {
    reportMissing("totalCoinsText");
  }
  for (std::size_t i = 0; i < carsArray.size(); ++i) {
    const engine::Ref<engine::GameObject>& model = carsArray[i].carModel;
    if (!model) {
      reportMissing("the carModel of vehicle " + std::to_string(i));
      continue;
    }
    // Every model is hidden first, so that the showSelectedCar call at the end leaves just the
    // selected one on show.
    model->setActive(false);
    // Display models neither fall nor roll.
    if (auto* body = model->getComponent<engine::Rigidbody>()) {
      body->setIsKinematic(true);
      body->setUseGravity(false);
    }
  }
  showSelectedCar();
}

void GarageManager::selectCarNextBtn() { stepCar(1); }

void GarageManager::selectCarPrevBtn() { stepCar(-1); }

void GarageManager::stepCar(int delta) {
  if (carsArray.empty()) {
    reportMissing("every vehicle (carsArray is empty)", "nothing to browse");
  } else {
    // The old model has to be hidden before showSelectedCar replaces selectedCarWithProps, or two
    // vehicles would stand on show together.
    if (selectedCarWithProps.carModel) selectedCarWithProps.carModel->setActive(false);
    const int count = static_cast<int>(carsArray.size());
    // Adding count before the last remainder keeps a step back from going negative. With 4
    // vehicles, stepping back from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives (3 +
    // 1 + 4) % 4 = 0.
    selectedCarIndex = ((selectedCarIndex % count) + delta + count) % count;
    showSelectedCar();
  }
  GameServices::playClickSound();
}

void GarageManager::showSelectedCar() {
  if (carsArray.empty()) {
    reportMissing("every vehicle (carsArray is empty)", "no vehicle on show");
    return;
  }
  const int count = static_cast<int>(carsArray.size());
  // stepCar wraps the index itself, but start() passes on whatever value it finds, so an index
  // outside the array is logged and replaced by 0 before it is used.
  if (selectedCarIndex < 0 || selectedCarIndex >= count) {
    engine::Log::error("GarageManager: selectedCarIndex " + std::to_string(selectedCarIndex) +
                       " is outside carsArray (0-" + std::to_string(count - 1) +
                       "); showing vehicle 0");
    selectedCarIndex = 0;
  }
  selectedCarWithProps = carsArray[selectedCarIndex];
  if (const engine::Ref<engine::GameObject>& model = selectedCarWithProps.carModel) {
    model->setActive(true);
    if (rotatingCam) {
      rotatingCam->transform().setPosition(model->transform().position());
    } else {
      reportMissing("rotatingCam", "the camera stays where it is");
    }
  } else {
    reportMissing("the carModel of vehicle " + std::to_string(selectedCarIndex));
  }
  checkVehiclePurchaseStatus();
  if (engine::Ref<VehiclePaintHandler> paint = VehiclePaintHandler::Instance()) {
    paint->changeValue();
  } else {
    reportMissing("the VehiclePaintHandler", "the vehicle keeps its paint");
  }
  // The colour picker closes whenever another vehicle comes on show.
  GameServices::setActive(colorPicker, false, "colorPicker");
}

// Switches both buttons off, then turns on exactly one: next for an owned vehicle, purchase for
// one still to be bought.
void GarageManager::checkVehiclePurchaseStatus() {
  GameServices::setActive(purchaseBtn, false, "purchaseBtn");
  GameServices::setActive(nextScreenButton, false, "nextScreenButton");
  // A vehicle priced at 0 or less counts as owned without any stored flag; for the others only a
  // stored 1 does.
  const bool owned =
      engine::PrefStore::active().getInt(unlockedVehicleKey(selectedCarIndex), 0) == 1 ||
      selectedCarWithProps.price <= 0;
  if (owned) {
    GameServices::setActive(nextScreenButton, true, "nextScreenButton");
    return;
  }
  const int price = selectedCarWithProps.price;
  if (priceText) priceText->setText(std::to_string(price));
  engine::Ref<Ravelin::CoinManager> wallet = Ravelin::CoinManager::Instance();
  // A price of 500 against a balance of 350 shows "150 more coins needed". Without a wallet the
  // shortfall counts as 0 and stays hidden. The purchase button appears even when coins are short,
  // because the balance is checked again when the player confirms.
  const int missing = wallet ? price - wallet->getTotalCoins() : 0;
  GameServices::setActive(shortfall, missing > 0, "shortfall");
  if (shortfallText && missing > 0) shortfallText->setText(std::to_string(missing) + " more coins needed");
  GameServices::setActive(purchaseBtn, true, "purchaseBtn");
}

void GarageManager::purchaseVehicle() {
  // Set before the dialog opens, since purchaseDialogYesBtn reads it to decide whether a vehicle
  // is to be unlocked.
  purchasingObject = PurchasingObject::Vehicle;
  showPurchaseDialog();
}

void GarageManager::showPurchaseDialog() {
  const engine::Ref<engine::GameObject>& model = selectedCarWithProps.carModel;
  // A vehicle without a model is offered as "Buy the vehicle?".
  if (purchaseDialogText) purchaseDialogText->setText("Buy the " + (model ? model->name() : "vehicle") + "?");
  if (purchaseDialogPrice) purchaseDialogPrice->setText(std::to_string(selectedCarWithProps.price));
  GameServices::setActive(purchaseDialog, true, "purchaseDialog");
  GameServices::playClickSound();
}

void GarageManager::purchaseDialogYesBtn() {
  GameServices::setActive(purchaseDialog, false, "purchaseDialog");
  const int price = selectedCarWithProps.price;
  engine::Ref<Ravelin::CoinManager> wallet = Ravelin::CoinManager::Instance();
  if (!wallet) {
    reportMissing("the CoinManager", "nothing bought");
  } else if (wallet->hasCoins(price, false)) {
    GameServices::setActive(purchaseConfirmationDialog, true, "purchaseConfirmationDialog");
    wallet->RemoveCoins(price);
    if (purchasingObject == PurchasingObject::Vehicle) vehiclePurchased();
  } else {
    GameServices::setActive(notEnoughCoinsDialog, true, "notEnoughCoinsDialog");
  }
  GameServices::playClickSound();
}

void GarageManager::vehiclePurchased() {
  // The value 1 is what checkVehiclePurchaseStatus looks for, so the vehicle still counts as owned
  // when the player browses back to it. The buttons are switched directly to match that state.
  engine::PrefStore::active().setInt(unlockedVehicleKey(selectedCarIndex), 1);
  GameServices::setActive(nextScreenButton, true, "nextScreenButton");
  GameServices::setActive(purchaseBtn, false, "purchaseBtn");
  playSuccessfulEventSound();
}

void GarageManager::playSuccessfulEventSound() {
  GameServices::playClip(Ravelin::GameSettings::getSuccessfulEventSound(),
                                  "the success sound");
}

void GarageManager::purchaseDialogNoBtn() {
  GameServices::setActive(purchaseDialog, false, "purchaseDialog");
  GameServices::playClickSound();
}

void GarageManager::purchaseConfirmationDialogOkBtn() {
  GameServices::setActive(purchaseConfirmationDialog, false, "purchaseConfirmationDialog");
  GameServices::playClickSound();
}

void GarageManager::toggleColorSelection() {
  if (colorPicker) {
    colorPicker->setActive(!colorPicker->activeSelf());
  } else {
    reportMissing("colorPicker");
  }
  GameServices::playClickSound();
}

void GarageManager::startLevelSelection() {
  GameServices::playClickSound();
  // Stored before the scene change is requested, so the choice is already in the store when the
  // next scene loads.
  storeSelectedVehicle(selectedCarIndex);
  GameServices::openThroughLoading(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
}

void GarageManager::startGamePlay() {
  storeSelectedVehicle(selectedCarIndex);
  GameServices::openThroughLoading(PrefsConstants::GAMEPLAY_SCENE_NAME());
  GameServices::playClickSound();
}

// Leaves without storing the selection, so a vehicle that was only browsed does not replace the
// one chosen earlier.
void GarageManager::backToMainMenu() {
  GameServices::openThroughLoading(PrefsConstants::MAIN_MENU_SCENE_NAME());
  GameServices::playClickSound();
  GameServices::placeAd(&Ravelin::AdsHandler::showBackToHomeAd, "the back-to-home ad");
}
