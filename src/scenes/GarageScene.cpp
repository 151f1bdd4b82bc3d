#include "scenes/GarageScene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageData.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ModelInstance.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ColorPickerSurface.h"
#include "props/UtilitiesRotationHandler.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneShapes.h"
#include "scenes/UiHelpersWiring.h"
#include "scenes/VehicleRoster.h"
#include "scenes/VehicleStats.h"
#include "ui/AnimateText.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using Primitive = SceneShapes::Primitive;

namespace {

// The paint handler sets the paint's emission to its colour too; at full strength that would
// flatten the shading, so the paint's emission map keeps it a faint glow.
std::shared_ptr<engine::Texture> faintGlow() {
  static const auto glow = std::make_shared<engine::Texture>(
      "Faint Glow", std::make_shared<const engine::ImageData>(1, 1, std::vector<std::uint8_t>{70, 70, 70, 255}));
  return glow;
}

// A display vehicle standing on the floor at the origin, facing +z: the roster's model in the
// vehicle's run-long paint, so a colour picked here is the one the next drive shows. On show it
// starts from the roster colour again.
CarWithProperties vehicle(GameObject& parent, const RosterVehicle& look) {
  CarWithProperties car;
  car.price = look.price;
  car.defaultColor = look.paint;
  car.bodyMaterial = look.bodyPaint();
  Ref<GameObject> model = look.model().instantiate(&parent.transform());
  if (model) {
    model->setName(look.name);
    car.carModel = model;
    engine::ModelInstance::useMaterial(*model, "Paint", car.bodyMaterial);
  }
  car.bodyMaterial->setColor(look.paint);
  car.bodyMaterial->setTexture("_EmissionMap", faintGlow());
  return car;
}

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

constexpr float kStageHeight = 0.25f;  // metres: the turntable stage the vehicle on show stands on

std::shared_ptr<engine::Material> surface(const std::string& name, Color color, const char* texture, float tile,
                                          float specular) {
  auto material = SceneShapes::paint(name, color);
  material->setMainTexture(engine::Texture::load(texture));
  material->setFloatProperty("_TileSize", tile);
  material->setFloatProperty("_Specular", specular);
  material->setFloatProperty("_Roughness", 0.35f);
  return material;
}

// A lit showroom: a polished floor, walls round the camera's circle with light strips, a key
// light from above the front and the stage in the middle.
void showroom() {
  GameObject& room = GameObject::create("Showroom");
  auto& air = room.addComponent<engine::Atmosphere>();
  air.ambientSky = {0.62f, 0.64f, 0.7f, 1};
  air.ambientGround = {0.36f, 0.34f, 0.34f, 1};
  auto& key = GameObject::create("Key Light", &room.transform());
  key.transform().setEulerAngles({55, 30, 0});
  key.addComponent<engine::Light>().setIntensity(1.1f);
  engine::RenderSettings::setSkybox(SceneShapes::paint("Showroom Ceiling", {0.2f, 0.22f, 0.26f, 1}));

  constexpr float kRoom = 13.0f;  // metres from the centre to each wall
  SceneShapes::flat(SceneShapes::shape(&room, "Floor", Primitive::Cube,
                                       surface("Floor", {0.62f, 0.64f, 0.7f, 1}, "concrete", 3.0f, 0.35f),
                                       {0, -0.05f, 0}, {2 * kRoom, 0.1f, 2 * kRoom}));
  auto wall = surface("Wall", {0.9f, 0.9f, 0.92f, 1}, "concrete", 5.0f, 0.0f);
  auto strip = SceneShapes::paint("Light Strip", {1, 1, 1, 1});
  strip->setColorProperty("_EmissionColor", {0.9f, 0.9f, 0.85f, 1});
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * static_cast<float>(side);
    GameObject& pivot = GameObject::create("Wall Side", &room.transform());
    pivot.transform().setLocalEulerAngles({0, yaw, 0});
    SceneShapes::shape(&pivot, "Wall", Primitive::Cube, wall, {0, 3, kRoom}, {2 * kRoom, 6, 0.3f});
    SceneShapes::shape(&pivot, "Strip", Primitive::Cube, strip, {0, 4.6f, kRoom - 0.2f}, {2 * kRoom - 2, 0.25f, 0.1f});
  }
  auto stage = surface("Stage", {0.85f, 0.87f, 0.9f, 1}, "metal", 2.0f, 0.6f);
  SceneShapes::shape(&room, "Stage", Primitive::Cylinder, stage, {0, kStageHeight / 2, 0}, {7, kStageHeight / 2, 7});
  auto rim = SceneShapes::paint("Stage Rim", {0.3f, 0.7f, 1.0f, 1});
  rim->setColorProperty("_EmissionColor", {0.2f, 0.55f, 0.9f, 1});
  SceneShapes::shape(&room, "Stage Rim", Primitive::Cylinder, rim, {0, 0.04f, 0}, {7.3f, 0.04f, 7.3f});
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

// Dialogs wait hidden until the garage opens them.
void purchaseDialogs(GarageManager& garage, Ref<Ravelin::SoundManager> sounds) {
  Ref<GarageManager> target(garage);

  menu_widgets::Dialog purchase = menu_widgets::hiddenDialog("PurchaseDialog", "Buy this vehicle?");
  menu_widgets::button(purchase.panel, "YesButton", "Yes", {-140, -70}, {220, 80})
      .onClick.add(target, &GarageManager::purchaseDialogYesBtn);
  engine::Button& no = menu_widgets::button(purchase.panel, "NoButton", "No", {140, -70}, {220, 80});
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

  showroom();
  GameObject& vehicles = GameObject::create("Vehicles");
  vehicles.transform().setLocalPosition({0, kStageHeight, 0});
  for (const RosterVehicle& look : vehicleRoster()) garage.carsArray.push_back(vehicle(vehicles, look));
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
  engine::Button& back = menu_widgets::button(ui, "BackButton", "Back", {-530, 320}, {180, 70});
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

  engine::Button& purchase =
      menu_widgets::pinToBottom(menu_widgets::button(ui, "PurchaseButton", "", {0, -280}, {320, 110}));
  purchase.onClick.add(target, &GarageManager::purchaseVehicle);
  garage.purchaseBtn = Ref<GameObject>(purchase.gameObject());

  GameObject& leadOn = menu_widgets::pin(menu_widgets::element(ui, "LeadOn", {0, -280}, {700, 110}), {0.5f, 0.0f});
  menu_widgets::button(leadOn, "LevelsButton", "Select Level", {-180, 0})
      .onClick.add(target, &GarageManager::startLevelSelection);
  menu_widgets::button(leadOn, "PlayButton", "Play", {180, 0})
      .onClick.add(target, &GarageManager::startGamePlay);
  garage.nextScreenButton = Ref<GameObject>(leadOn);

  garage.colorPicker = Ref<GameObject>(colorPicker(ui, paint, paintButton));
  purchaseDialogs(garage,
                  Ref<Ravelin::SoundManager>(*managers.getComponent<Ravelin::SoundManager>()));
}
