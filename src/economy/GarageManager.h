#pragma once

#include <string>
#include <vector>

#include "economy/CarWithProperties.h"
#include "economy/PurchasingObject.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "platform/ui/Text.h"

/// Runs the garage: one vehicle on show at a time, browsing with wrap-around, buying through the
/// purchase dialogs and the scene's CoinManager, painting through VehiclePaintHandler, and leading
/// on through the loading scene with the vehicle stored as "SelectedVehicle". Missing references
/// get one error line each and the rest goes on.
class GarageManager : public engine::Component, public engine::SceneSingleton<GarageManager> {
 public:
  std::vector<CarWithProperties> carsArray;  // index = vehicle number
  engine::Ref<engine::Text> totalCoinsText;  // set once; a wallet text too, to follow purchases
  engine::Ref<engine::GameObject> nextScreenButton;  // shown for an owned vehicle only
  engine::Ref<engine::GameObject> purchaseBtn;       // shown for a vehicle still to buy
  engine::Ref<engine::Text> priceText;               // the price beside the purchase button's coin
  engine::Ref<engine::GameObject> shortfall;         // greys the purchase button while coins are short
  engine::Ref<engine::Text> shortfallText;           // how many coins are missing
  engine::Ref<engine::Text> purchaseDialogText;      // names the vehicle on show
  engine::Ref<engine::Text> purchaseDialogPrice;     // its price beside the dialog's coin
  engine::Ref<engine::GameObject> purchaseDialog;              // inactive until the purchase button
  engine::Ref<engine::GameObject> notEnoughCoinsDialog;        // closed by its own button
  engine::Ref<engine::GameObject> purchaseConfirmationDialog;  // shown after a purchase
  engine::Ref<engine::GameObject> colorPicker;  // the colour picker's panel
  engine::Ref<engine::GameObject> rotatingCam;  // rig that circles the vehicle on show
  int totalCoins = 0;                           // balance read on the first frame
  int selectedCarIndex = 0;                     // vehicle on show; 0 on entry
  int selectedColorIndex = 0;                   // kept for colour purchases; unused so far
  CarWithProperties selectedCarWithProps;       // the entry of the vehicle on show
  PurchasingObject purchasingObject = PurchasingObject::Vehicle;  // what the dialog is buying

  /// Registers this garage as Instance.
  void awake() override;
  /// Hides both buttons, shows the balance, parks every display model and shows vehicle 0.
  void start() override;

  // Button callbacks.
  /// Shows the next vehicle, wrapping to the first; click sound.
  void selectCarNextBtn();
  /// Shows the previous vehicle, wrapping to the last; click sound.
  void selectCarPrevBtn();
  /// Opens the purchase dialog for the vehicle on show; click sound.
  void purchaseVehicle();
  /// Buys when the balance covers the price (confirmation dialog), else opens the
  /// not-enough-coins dialog; click sound.
  void purchaseDialogYesBtn();
  /// Closes the purchase dialog; click sound.
  void purchaseDialogNoBtn();
  /// Closes the confirmation dialog; click sound.
  void purchaseConfirmationDialogOkBtn();
  /// Shows or hides the colour picker; click sound.
  void toggleColorSelection();
  /// Stores the vehicle on show and opens level selection through loading; click sound.
  void startLevelSelection();
  /// Stores the vehicle on show and opens gameplay through loading; click sound.
  void startGamePlay();
  /// Opens the main menu through loading without storing a vehicle; click, ad moment.
  void backToMainMenu();

  /// Activates the vehicle on show, moves the camera rig to it, shows its buttons and paint.
  void showSelectedCar();
  /// Shows the lead-on button for an owned (or free) vehicle, else the purchase button, its price
  /// and, when the balance is short of it, the grey cover saying how many coins are missing.
  void checkVehiclePurchaseStatus();
  /// Opens the purchase dialog naming the vehicle on show and its price; click sound.
  void showPurchaseDialog();
  /// Records the vehicle on show as bought, shows the lead-on button and plays the success jingle.
  void vehiclePurchased();
  /// Plays the success jingle on the sound manager.
  void playSuccessfulEventSound();

  /// Returns the stored key of vehicle `index`: "UnlockedVehicle" followed by the index.
  static std::string unlockedVehicleKey(int index);

 private:
  // Steps the vehicle on show by `delta`, wrapping round the list.
  void stepCar(int delta);
};
