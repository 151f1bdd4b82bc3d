/*
 * Builds the on-screen controls, shows those the settings call for and turns the touches on them
 * into a VehicleInput. Each update settles visibility and then redraws the faces, while input() is
 * computed on demand from the current touches. The choice of steering scheme is made both in
 * steerWith() and in showControlsForSettings(), and the two must agree or a visible control would
 * not steer.
 */
#include "platform/vehicle/TouchControls.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/ControlFace.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/SteeringWheel.h"
#include "platform/vehicle/TiltSteering.h"
#include "platform/vehicle/TouchPointer.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
namespace {

constexpr float kMargin = 40.0f;
constexpr Color kGasColour{0.2f, 0.72f, 0.32f, 0.85f};
constexpr Color kBrakeColour{0.88f, 0.24f, 0.2f, 0.85f};

// An element in a bottom corner of the screen: `corner` 0 for the left one, 1 for the right one,
// `offset` in canvas units inwards from that corner, drawn as `style`.
GameObject& element(Transform& parent, const std::string& name, float corner, Vector2 offset,
                    Vector2 size, const ControlFace::Style& style) {
  GameObject& go = GameObject::create(name, &parent);
  auto& rect = go.addComponent<RectTransform>();
  // Anchors and pivot all sit on the same corner, so the offset is the gap between the element's
  // own corner and the screen's, whatever its size.
  rect.setAnchorMin({corner, 0});
  rect.setAnchorMax({corner, 0});
  rect.setPivot({corner, 0});
  // Inwards is leftwards from the right corner: an offset of 40 becomes x = -40 there.
  rect.setAnchoredPosition({corner == 0 ? offset.x : -offset.x, offset.y});
  rect.setSizeDelta(size);
  ControlFace::create(go, style);
  return go;
}

Ref<HoldButton> holdButton(GameObject& go) { return Ref<HoldButton>(go.addComponent<HoldButton>()); }

// An unset button counts as not held.
float heldValue(const Ref<HoldButton>& button, const std::vector<TouchPointer::Touch>& touches) {
  return button && button->heldWith(touches) ? 1.0f : 0.0f;
}

void setShown(Ref<GameObject> object, bool shown) {
  if (object) object->setActive(shown);
}

// An empty reference gives an empty object, which setShown() then skips.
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
  // Left spans x 40 to 190 and Right starts at 40 * 2 + 150 = 230, leaving one margin between
  // them.
  controls.left = holdButton(element(t, "Left", 0, {kMargin, kMargin}, arrow, {.icon = "SteerLeft"}));
  controls.right = holdButton(
      element(t, "Right", 0, {kMargin * 2 + arrow.x, kMargin}, arrow, {.icon = "SteerRight"}));
  // Shares the corner with the arrows, overlapping them; this works because
  // showControlsForSettings() never shows both.
  controls.wheel = Ref<SteeringWheel>(
      element(t, "Steering Wheel", 0, {kMargin, kMargin}, {300, 300},
              {.icon = "SteeringWheel", .iconSize = {270, 270}, .cornerRadius = 150})
          .addComponent<SteeringWheel>());
  controls.gas = holdButton(element(
      t, "Gas", 1, {kMargin, kMargin}, {150, 220},
      {.icon = "GasPedal", .iconSize = {110, 110}, .iconRise = 22, .caption = "Gas", .captionSize = 30,
       .pressedColor = kGasColour}));
  // Stands inwards of Gas. The offset uses the arrow's width, which equals Gas's 150, so a wider
  // Gas would need a new offset here.
  controls.brake = holdButton(element(
      t, "Brake", 1, {kMargin * 2 + arrow.x, kMargin}, arrow,
      {.icon = "BrakePedal", .iconSize = {84, 84}, .iconRise = 18, .caption = "Brake", .pressedColor = kBrakeColour}));
  return controls;
}

// One touch list serves all the buttons, so the UI is raycast once for each held pointer.
VehicleInput TouchControls::input() const {
  const std::vector<TouchPointer::Touch> touches = TouchPointer::held();
  VehicleInput in;
  in.throttle = heldValue(gas, touches);
  in.brake = heldValue(brake, touches);
  in.steer = steerWith(touches);
  return in;
}

// Runs the whole of input(), raycasts included, as do the two below; a caller needing several
// values should call input() once.
float TouchControls::throttleInput() const { return input().throttle; }

float TouchControls::brakeInput() const { return input().brake; }

float TouchControls::steerInput() const { return input().steer; }

float TouchControls::steerWith(const std::vector<TouchPointer::Touch>& touches) const {
  const VehicleSettings& settings = VehicleSettings::instance();
  // Tilt is not read here, so the controls add no steering of their own while it is active.
  if (TiltSteering::active()) return 0.0f;
  // Skipped when the tilt scheme is chosen, even with the steering wheel setting on, so a device
  // without tilt gets the buttons.
  if (!settings.tiltSteering() && settings.steeringWheel()) return wheel ? wheel->value() : 0.0f;
  // Holding both cancels out: 1 - 1 = 0.
  return heldValue(right, touches) - heldValue(left, touches);
}

// The newest enabled controls take over as the active ones, and the settings are applied at once
// instead of at the next update.
void TouchControls::onEnable() {
  active_ = Ref<TouchControls>(this);
  showControlsForSettings();
}

void TouchControls::onDisable() {
  // Cleared only if still its own, so disabling older controls does not drop newer ones that have
  // taken over.
  if (active_->get() == this) active_ = Ref<TouchControls>();
}

void TouchControls::update() {
  // Visibility comes first because an inactive button or wheel reports itself as not held, which
  // showPressed() then draws.
  showControlsForSettings();
  showPressed();
}

// One raycast a touch for all of them, as input() does.
void TouchControls::showPressed() const {
  const std::vector<TouchPointer::Touch> touches = TouchPointer::held();
  for (const Ref<HoldButton>& button : {left, right, gas, brake}) {
    if (!button) continue;
    if (auto* face = button->gameObject().getComponent<ControlFace>()) face->setPressed(button->heldWith(touches));
  }
  if (!wheel) return;
  if (auto* face = wheel->gameObject().getComponent<ControlFace>()) {
    face->setPressed(wheel->held());
    face->setTurn(wheel->angle());
  }
}

void TouchControls::showControlsForSettings() {
  const VehicleSettings& settings = VehicleSettings::instance();
  const bool tilt = TiltSteering::active();
  const bool wheelShown = !settings.tiltSteering() && settings.steeringWheel();
  // Tilt chosen but unavailable leaves both flags false, which brings the buttons up.
  const bool buttonsShown = !tilt && !wheelShown;
  setShown(objectOf(left), buttonsShown);
  setShown(objectOf(right), buttonsShown);
  setShown(objectOf(wheel), wheelShown);
  // Set on every pass, so pedals hidden by other code come back at the next update.
  setShown(objectOf(gas), true);
  setShown(objectOf(brake), true);
}

}  // namespace engine
