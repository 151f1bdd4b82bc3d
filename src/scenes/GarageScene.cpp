#include "scenes/GarageScene.h"

#include <string>

#include "economy/CarWithProperties.h"
#include "economy/CoinManager.h"
#include "economy/GarageManager.h"
#include "economy/VehicleNameLabel.h"
#include "economy/VehicleStatBars.h"
#include "economy/VehiclePaintHandler.h"
#include "foundation/SoundManager.h"
#include "menus/ExitDialogButtonHandler.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ColorPickerSurface.h"
#include "props/UtilitiesRotationHandler.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"
#include "scenes/Showroom.h"
#include "scenes/UiHelpersWiring.h"
#include "scenes/VehicleRoster.h"
#include "scenes/VehicleStats.h"
#include "ui/AnimateText.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Four labelled bars at the left, under the name: the vehicle's stats from its physics description.
void statBars(GameObject& managers, GameObject& ui, const Ref<GarageManager>& garage) {
  auto& stats = managers.addComponent<VehicleStatBars>();
  stats.garage = garage;
  for (const RosterVehicle& v : vehicleRoster()) {
    const VehicleStats s = VehicleStats::of(v);
    stats.figures.push_back({s.speed, s.acceleration, s.handling, s.braking});
  }
  GameObject& panel = menu_widgets::pin(menu_widgets::element(ui, "StatBars", {-440, 150}, {360, 140}), {0.0f, 0.5f});
  const char* names[] = {"Speed", "Acceleration", "Handling", "Braking"};
  for (int i = 0; i < 4; ++i) {
    const float y = 51.0f - 34.0f * static_cast<float>(i);
    menu_widgets::label(panel, std::string(names[i]) + "Label", names[i], {-95, y}, {170, 32}, 22);
    GameObject& track = menu_widgets::element(panel, std::string(names[i]) + "Bar", {95, y}, {170, 16});
    auto& back = track.addComponent<engine::Image>();
    back.setColor({1, 1, 1, 0.2f});
    back.setCornerRadius(8.0f);
    GameObject& fillObject = menu_widgets::element(track, "Fill", {0, 0}, {170, 16});
    auto& fill = fillObject.addComponent<engine::Image>();
    fill.setColor({1.0f, 0.62f, 0.1f, 1.0f});
    fill.setType(engine::Image::Type::Filled);
    fill.setFillMethod(engine::Image::FillMethod::Horizontal);
    fill.setCornerRadius(8.0f);
    stats.bars[static_cast<std::size_t>(i)] = Ref<engine::Image>(fill);
  }
}

// The rig sits on the vehicle; its camera looks at it from behind and above while the rig turns.
GameObject& cameraRig() {
  GameObject& rig = GameObject::create("CameraRig");
  // Circles the vehicle on show at 12 degrees a second.
  rig.addComponent<Ravelin::Utilities::RotationHandler>().speed = 12.0f;
  GameObject& camera = GameObject::create("Camera", &rig.transform());
  camera.transform().setLocalPosition({0, 2.2f, -7.5f});
  camera.transform().setLocalEulerAngles({12, 0, 0});
  camera.addComponent<engine::Camera>();
  return rig;
}

// One part of the picker's look; a clear image takes its taps.
void pickerSurface(GameObject& panel, const std::string& name, engine::ColorPickerSurface::Part part,
                   engine::Vector2 at, engine::Vector2 size, const Ref<engine::ColorPicker>& picker) {
  GameObject& object = menu_widgets::element(panel, name, at, size);
  object.addComponent<engine::Image>().setColor({0, 0, 0, 0});
  auto& look = object.addComponent<engine::ColorPickerSurface>();
  look.part = part;
  look.picker = picker;
}

// The paint button opens and closes it.
GameObject& colorPicker(GameObject& canvas, VehiclePaintHandler& paint, engine::Button& toggle) {
  GameObject& panel = menu_widgets::pin(menu_widgets::element(canvas, "ColorPicker", {340, -60}, {300, 230}), {1.0f, 0.5f});
  panel.addComponent<engine::Image>().setColor({0.12f, 0.14f, 0.18f, 0.9f});
  auto& picker = panel.addComponent<engine::ColorPicker>();
  paint.picker = Ref<engine::ColorPicker>(picker);
  menu_widgets::label(panel, "Title", "Paint", {0, 85}, {280, 40}, 26);
  // The picker's look: a saturation/value square and a hue strip; taps on them set its colour.
  const Ref<engine::ColorPicker> target(picker);
  pickerSurface(panel, "SaturationValue", engine::ColorPickerSurface::Part::SaturationValue, {-22, -22}, {206, 150},
                target);
  pickerSurface(panel, "Hue", engine::ColorPickerSurface::Part::Hue, {112, -22}, {36, 150}, target);
  menu_widgets::closesOnBack(panel, toggle);
  panel.setActive(false);
  return panel;
}

// A "Price" row centred at `at`: the coin, then the amount in `fontSize` units; returns the amount.
engine::Text& price(GameObject& parent, engine::Vector2 at, int fontSize) {
  GameObject& row = menu_widgets::element(parent, "Price", at, {240, static_cast<float>(fontSize) * 1.3f});
  const float coin = static_cast<float>(fontSize) * 1.1f;
  menu_widgets::picture(row, "Coin", "Coin", {-40, 0}, {coin, coin});
  engine::Text& amount = menu_widgets::label(row, "Amount", "", {30 + coin / 2, 0}, {140, static_cast<float>(fontSize) * 1.3f},
                                             fontSize);
  amount.setAlignment(engine::Text::Alignment::MiddleLeft);
  amount.setBold(true);
  return amount;
}

// On a phone held across: Back and the wallet in the top corners beside the banner, a low
// heading under it, the bars between the left arrow and the purchase chip, the arrows at the
// sides, Paint bottom left and the way on smaller in the bottom centre. Upright: the heading and
// the bars under the banner, the way on stacked at the bottom with Paint and the colour picker
// above it.
void phoneLayout(GameObject& ui) {
  using phone_placement::place;
  using phone_placement::placeAcross;
  using phone_placement::placeUpright;
  using Ravelin::Placement;
  auto at = [&ui](const char* path) -> GameObject& { return ui.transform().find(path)->gameObject(); };
  const engine::Vector2 top{0.5f, 1.0f};
  const engine::Vector2 topLeft{0.0f, 1.0f};
  const engine::Vector2 bottom{0.5f, 0.0f};
  place(at("BackButton"), Placement({100, -45}, 1.0f, topLeft), Placement({95, -45}, 1.0f, topLeft).belowTheBanner());
  placeAcross(at("TopBar"), Placement({0, -45}, 1.0f, top).sized({980, 60}));
  place(at("Heading"), Placement({0, -45}, 1.0f, top).sized({560, 90}).belowTheBanner(),
        Placement({0, -150}, 1.0f, top).sized({370, 110}).belowTheBanner());
  place(at("Title"), Placement({0, -25}, 0.7f, top).belowTheBanner(), Placement({0, -125}, 0.8f, top).belowTheBanner());
  place(at("VehicleName"), Placement({0, -68}, 0.7f, top).sized({600, 50}).belowTheBanner(),
        Placement({0, -175}, 0.8f, top).sized({440, 50}).belowTheBanner());
  place(at("StatBars"), Placement({235, -48}, 0.65f, {0.0f, 0.5f}), Placement({0, -385}, 0.9f, top));
  place(at("PrevButton"), Placement({60, 0}, 1.0f, {0.0f, 0.5f}), Placement({50, 0}, 0.8f, {0.0f, 0.5f}));
  place(at("NextButton"), Placement({-60, 0}, 1.0f, {1.0f, 0.5f}), Placement({-50, 0}, 0.8f, {1.0f, 0.5f}));
  place(at("PaintButton"), Placement({110, 45}, 1.0f, {0.0f, 0.0f}), Placement({0, 240}, 1.0f, bottom));
  place(at("ColorPicker"), Placement({-280, 10}, 0.8f, {1.0f, 0.5f}), Placement({0, 430}, 1.0f, bottom));
  place(at("PurchaseButton"), Placement({0, 50}, 0.8f, bottom), Placement({0, 100}, 1.0f, bottom));
  place(at("LeadOn"), Placement({0, 45}, 0.8f, bottom), Placement({0, 100}, 1.0f, bottom).sized({370, 190}));
  place(at("LeadOn/PlayButton"), Placement({180, 0}), Placement({0, 45}));
  place(at("LeadOn/LevelsButton"), Placement({-180, 0}), Placement({0, -45}));
}

// The purchase button: "Purchase" over the price; while coins are short its face is grey and a
// chip above it says how many coins are missing.
engine::Button& purchaseButton(GameObject& ui, GarageManager& garage) {
  engine::Button& purchase =
      menu_widgets::pinToBottom(menu_widgets::button(ui, "PurchaseButton", "Purchase", {0, -280}, {320, 110}));
  GameObject& face = purchase.gameObject();
  auto& caption = *face.transform().find("Label")->gameObject().getComponent<engine::RectTransform>();
  caption.setAnchoredPosition({0, 24});
  caption.setSizeDelta({320, 50});
  garage.priceText = Ref<engine::Text>(price(face, {-10, -24}, 32));
  GameObject& cover = menu_widgets::element(face, "Shortfall", {0, 0}, {320, 110});
  auto& grey = cover.addComponent<engine::Image>();
  grey.setColor({0.3f, 0.32f, 0.36f, 1.0f});
  grey.setCornerRadius(face.getComponent<engine::Image>()->cornerRadius());
  grey.setRaycastTarget(false);
  cover.transform().setSiblingIndex(0);  // under the caption and price, which stay readable on it
  GameObject& chip = menu_widgets::element(cover, "Chip", {0, 85}, {360, 46});
  auto& backing = chip.addComponent<engine::Image>();
  backing.setColor({0.05f, 0.07f, 0.11f, 0.9f});
  backing.setCornerRadius(23.0f);
  backing.setRaycastTarget(false);
  garage.shortfallText = Ref<engine::Text>(menu_widgets::label(chip, "Text", "", {0, 0}, {360, 46}, 26));
  garage.shortfall = Ref<GameObject>(cover);
  cover.setActive(false);
  return purchase;
}

// Dialogs wait hidden until the garage opens them.
void purchaseDialogs(GarageManager& garage, Ref<Ravelin::SoundManager> sounds) {
  Ref<GarageManager> target(garage);

  menu_widgets::Dialog purchase = menu_widgets::hiddenDialog("PurchaseDialog", "");
  garage.purchaseDialogText = Ref<engine::Text>(purchase.message);
  garage.purchaseDialogPrice = Ref<engine::Text>(price(purchase.panel, {0, 0}, 40));
  menu_widgets::answerButton(purchase, "YesButton", "Yes", menu_widgets::Answer::Left, -95)
      .onClick.add(target, &GarageManager::purchaseDialogYesBtn);
  engine::Button& no = menu_widgets::answerButton(purchase, "NoButton", "No", menu_widgets::Answer::Right, -95);
  no.onClick.add(target, &GarageManager::purchaseDialogNoBtn);
  menu_widgets::closesOnBack(purchase.root, no);
  garage.purchaseDialog = Ref<GameObject>(purchase.root);

  menu_widgets::Dialog bought = menu_widgets::hiddenDialog("PurchaseConfirmationDialog", "Vehicle unlocked!");
  engine::Button& gotIt = menu_widgets::button(bought.panel, "OkButton", "OK", {0, -70}, {220, 80});
  gotIt.onClick.add(target, &GarageManager::purchaseConfirmationDialogOkBtn);
  menu_widgets::closesOnBack(bought.root, gotIt);
  garage.purchaseConfirmationDialog = Ref<GameObject>(bought.root);

  // The garage only opens this one; its own button closes it.
  menu_widgets::Dialog shortfall = menu_widgets::hiddenDialog("NotEnoughCoinsDialog", "Not enough coins!");
  engine::Button& ok = menu_widgets::button(shortfall.panel, "OkButton", "OK", {0, -70}, {220, 80});
  ok.onClick.add(Ref<GameObject>(shortfall.root), &GameObject::setActive, false);
  ok.onClick.add(sounds, &Ravelin::SoundManager::playButtonClickSound);
  menu_widgets::closesOnBack(shortfall.root, ok);
  garage.notEnoughCoinsDialog = Ref<GameObject>(shortfall.root);
}

}  // namespace

void buildGarageScene() {
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::screenLayoutSwitch();
  auto& garage = managers.addComponent<GarageManager>();
  auto& paint = managers.addComponent<VehiclePaintHandler>();
  Ref<GarageManager> target(garage);

  showroom::build();
  GameObject& vehicles = GameObject::create("Vehicles");
  vehicles.transform().setLocalPosition({0, showroom::kStageHeight, 0});
  for (const RosterVehicle& look : vehicleRoster()) {
    // Each vehicle comes on show in its roster colour; what is painted here is what the next
    // drive shows.
    CarWithProperties car = showroom::displayVehicle(vehicles, look);
    car.bodyMaterial->setColor(look.paint);
    garage.carsArray.push_back(car);
  }
  garage.rotatingCam = Ref<GameObject>(cameraRig());

  GameObject& ui = menu_widgets::canvas("Canvas");
  Ravelin::CoinManager& wallet = menu_widgets::wallet(managers, ui);
  // The wallet's own text, so the balance follows purchases.
  garage.totalCoinsText = wallet.coinsTextArray.front();
  GameObject& bar = ui.transform().find("TopBar")->gameObject();
  engine::Text& spent = menu_widgets::label(bar, "SpentText", "", {500, -60}, {240, 50}, 30);
  menu_widgets::pin(spent.gameObject(), {1.0f, 0.5f});
  wallet.animatedText =
      Ref<Ravelin::AnimateText>(spent.gameObject().addComponent<Ravelin::AnimateText>());
  spent.gameObject().setActive(false);

  // The title and the vehicle's name on one dark plate: the showroom's walls behind are light.
  GameObject& plate = menu_widgets::pinBelowBanner(menu_widgets::element(ui, "Heading", {0, 292}, {620, 136}));
  auto& plateFace = plate.addComponent<engine::Image>();
  plateFace.setColor({0.05f, 0.07f, 0.11f, 0.78f});
  plateFace.setCornerRadius(24.0f);
  plateFace.setRaycastTarget(false);
  menu_widgets::pinBelowBanner(menu_widgets::label(ui, "Title", "Garage", {0, 320}, {400, 80}, 48).gameObject());
  auto& naming = managers.addComponent<VehicleNameLabel>();
  naming.garage = target;
  engine::Text& name = menu_widgets::label(ui, "VehicleName", "", {0, 262}, {600, 50}, 36);
  name.setBold(true);
  name.setColor({1.0f, 0.8f, 0.35f, 1.0f});
  menu_widgets::pinBelowBanner(name.gameObject());
  naming.text = Ref<engine::Text>(name);
  for (const RosterVehicle& look : vehicleRoster()) naming.names.emplace_back(look.name);
  statBars(managers, ui, target);
  engine::Button& back = menu_widgets::withIcon(menu_widgets::button(ui, "BackButton", "Back", {-530, 320}, {180, 70}), "Home");
  menu_widgets::pinBelowBanner(back.gameObject(), 0.0f);
  back.onClick.add(target, &GarageManager::backToMainMenu);
  // Browsing arrows drawn as the touch controls' triangles, not as "<" and ">" in the font.
  auto arrowButton = [&](const std::string& name, const std::string& icon, float x, float side) -> engine::Button& {
    engine::Button& arrow = menu_widgets::button(ui, name, "", {x, 0}, {100, 120});
    menu_widgets::picture(arrow.gameObject(), "Icon", icon, {0, 0}, {54, 54});
    menu_widgets::pin(arrow.gameObject(), {side, 0.5f});
    return arrow;
  };
  arrowButton("PrevButton", "SteerLeft", -560, 0.0f).onClick.add(target, &GarageManager::selectCarPrevBtn);
  arrowButton("NextButton", "SteerRight", 560, 1.0f).onClick.add(target, &GarageManager::selectCarNextBtn);
  engine::Button& paintButton =
      menu_widgets::pinToBottom(menu_widgets::button(ui, "PaintButton", "Paint", {-500, -280}, {200, 80}));
  paintButton.onClick.add(target, &GarageManager::toggleColorSelection);

  engine::Button& purchase = purchaseButton(ui, garage);
  purchase.onClick.add(target, &GarageManager::purchaseVehicle);
  garage.purchaseBtn = Ref<GameObject>(purchase.gameObject());

  GameObject& leadOn = menu_widgets::pin(menu_widgets::element(ui, "LeadOn", {0, -280}, {700, 110}), {0.5f, 0.0f});
  menu_widgets::button(leadOn, "LevelsButton", "Select Level", {-180, 0})
      .onClick.add(target, &GarageManager::startLevelSelection);
  menu_widgets::withIcon(menu_widgets::button(leadOn, "PlayButton", "Play", {180, 0}), "Play")
      .onClick.add(target, &GarageManager::startGamePlay);
  garage.nextScreenButton = Ref<GameObject>(leadOn);

  garage.colorPicker = Ref<GameObject>(colorPicker(ui, paint, paintButton));
  phoneLayout(ui);
  purchaseDialogs(garage,
                  Ref<Ravelin::SoundManager>(*managers.getComponent<Ravelin::SoundManager>()));
}
