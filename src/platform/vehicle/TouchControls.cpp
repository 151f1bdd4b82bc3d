#include "platform/vehicle/TouchControls.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
namespace {

constexpr Color kControlColour{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float kMargin = 40.0f;

// Gives a control its caption, centred; the caption lets touches through to the control.
void caption(GameObject& control, const std::string& text) {
  GameObject& go = GameObject::create("Label", &control.transform());
  auto& rect = go.addComponent<RectTransform>();
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setSizeDelta({0, 0});
  auto& label = go.addComponent<Text>();
  label.setText(text);
  label.setFontSize(32);
  label.setColor(Color::white());
  label.setAlignment(Text::Alignment::MiddleCenter);
  label.setRaycastTarget(false);
}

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
  caption(go, text);
  return go;
}

Ref<HoldButton> holdButton(GameObject& go) { return Ref<HoldButton>(go.addComponent<HoldButton>()); }

float heldValue(const Ref<HoldButton>& button) { return button && button->held() ? 1.0f : 0.0f; }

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
  auto& area = root.addComponent<RectTransform>();
  area.setAnchorMin({0, 0});
  area.setAnchorMax({1, 1});
  area.setSizeDelta({0, 0});
  auto& controls = root.addComponent<TouchControls>();
  Transform& t = root.transform();
  const Vector2 arrow{150, 150};
  controls.left = holdButton(element(t, "Left", 0, {kMargin, kMargin}, arrow, "<"));
  controls.right =
      holdButton(element(t, "Right", 0, {kMargin * 2 + arrow.x, kMargin}, arrow, ">"));
  controls.wheel = Ref<SteeringWheel>(
      element(t, "Steering Wheel", 0, {kMargin, kMargin}, {300, 300}, "( Steer )")
          .addComponent<SteeringWheel>());
  controls.gas = holdButton(element(t, "Gas", 1, {kMargin, kMargin}, {150, 220}, "Gas"));
  controls.brake =
      holdButton(element(t, "Brake", 1, {kMargin * 2 + arrow.x, kMargin}, arrow, "Brake"));
  return controls;
}

float TouchControls::throttleInput() const { return heldValue(gas); }

float TouchControls::brakeInput() const { return heldValue(brake); }

float TouchControls::steerInput() const {
  const VehicleSettings& settings = VehicleSettings::instance();
  if (settings.tiltSteering()) return 0.0f;
  if (settings.steeringWheel()) return wheel ? wheel->value() : 0.0f;
  return heldValue(right) - heldValue(left);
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
