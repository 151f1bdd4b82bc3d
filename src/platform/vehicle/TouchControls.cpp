#include "platform/vehicle/TouchControls.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/TouchPointer.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
namespace {

constexpr Color kControlColour{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color kIconColour{1.0f, 1.0f, 1.0f, 0.5f};
constexpr float kMargin = 40.0f;
constexpr int kCaptionSize = 32;

// An element in a bottom corner of the screen: `corner` 0 for the left one, 1 for the right one,
// `offset` in canvas units inwards from that corner, captioned `text`.
GameObject& element(Transform& parent, const std::string& name, float corner, Vector2 offset,
                    Vector2 size, const std::string& text) {
  GameObject& go = GameObject::create(name, &parent);
  auto& rect = go.addComponent<RectTransform>();
  rect.setAnchorMin({corner, 0});
  rect.setAnchorMax({corner, 0});
  rect.setPivot({corner, 0});
  rect.setAnchoredPosition({corner == 0 ? offset.x : -offset.x, offset.y});
  rect.setSizeDelta(size);
  go.addComponent<Image>().setColor(kControlColour);
  Text::createCaption(go, text, kCaptionSize, Color::white());
  return go;
}

// Puts the icon `sprite` (assets/sprites/<sprite>.png) faintly behind an element's caption; it
// takes no touches, so the element keeps receiving them.
GameObject& withIcon(GameObject& element, const std::string& sprite, float size) {
  GameObject& go = GameObject::create("Icon", &element.transform());
  go.transform().setSiblingIndex(0);  // drawn first, under the caption
  go.addComponent<RectTransform>().setSizeDelta({size, size});
  auto& image = go.addComponent<Image>();
  image.setSprite(std::make_shared<Sprite>(sprite, nullptr));
  image.setColor(kIconColour);
  image.setRaycastTarget(false);
  return element;
}

Ref<HoldButton> holdButton(GameObject& go) { return Ref<HoldButton>(go.addComponent<HoldButton>()); }

float heldValue(const Ref<HoldButton>& button, const GameObject* pointerTarget) {
  return button && button->heldWithPointerOn(pointerTarget) ? 1.0f : 0.0f;
}

void setShown(Ref<GameObject> object, bool shown) {
  if (object) object->setActive(shown);
}

template <class T>
Ref<GameObject> objectOf(const Ref<T>& component) {
  return component ? Ref<GameObject>(component->gameObject()) : Ref<GameObject>();
}

}  // namespace

RunStatic<Ref<TouchControls>> TouchControls::active_;

TouchControls& TouchControls::create(Transform& canvas) {
  GameObject& root = GameObject::create("Touch Controls", &canvas);
  root.addComponent<RectTransform>().stretchToParent();
  auto& controls = root.addComponent<TouchControls>();
  Transform& t = root.transform();
  const Vector2 arrow{150, 150};
  controls.left = holdButton(element(t, "Left", 0, {kMargin, kMargin}, arrow, "<"));
  controls.right =
      holdButton(element(t, "Right", 0, {kMargin * 2 + arrow.x, kMargin}, arrow, ">"));
  controls.wheel = Ref<SteeringWheel>(
      withIcon(element(t, "Steering Wheel", 0, {kMargin, kMargin}, {300, 300}, "( Steer )"),
               "SteeringWheel", 260)
          .addComponent<SteeringWheel>());
  controls.gas = holdButton(
      withIcon(element(t, "Gas", 1, {kMargin, kMargin}, {150, 220}, "Gas"), "Pedals", 130));
  controls.brake = holdButton(withIcon(
      element(t, "Brake", 1, {kMargin * 2 + arrow.x, kMargin}, arrow, "Brake"), "Pedals", 120));
  return controls;
}

VehicleInput TouchControls::input() const {
  const GameObject* pointerTarget = TouchPointer::heldTarget();
  VehicleInput in;
  in.throttle = heldValue(gas, pointerTarget);
  in.brake = heldValue(brake, pointerTarget);
  in.steer = steerWithPointerOn(pointerTarget);
  return in;
}

float TouchControls::throttleInput() const { return input().throttle; }

float TouchControls::brakeInput() const { return input().brake; }

float TouchControls::steerInput() const { return input().steer; }

float TouchControls::steerWithPointerOn(const GameObject* pointerTarget) const {
  const VehicleSettings& settings = VehicleSettings::instance();
  if (settings.tiltSteering()) return 0.0f;
  if (settings.steeringWheel()) return wheel ? wheel->value() : 0.0f;
  return heldValue(right, pointerTarget) - heldValue(left, pointerTarget);
}

void TouchControls::onEnable() {
  active_ = Ref<TouchControls>(this);
  showControlsForSettings();
}

void TouchControls::onDisable() {
  if (active_->get() == this) active_ = Ref<TouchControls>();
}

void TouchControls::update() { showControlsForSettings(); }

void TouchControls::showControlsForSettings() {
  const VehicleSettings& settings = VehicleSettings::instance();
  const bool tilt = settings.tiltSteering();
  const bool wheelShown = !tilt && settings.steeringWheel();
  const bool buttonsShown = !tilt && !wheelShown;
  setShown(objectOf(left), buttonsShown);
  setShown(objectOf(right), buttonsShown);
  setShown(objectOf(wheel), wheelShown);
  setShown(objectOf(gas), true);
  setShown(objectOf(brake), true);
}

}  // namespace engine
