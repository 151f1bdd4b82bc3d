#include "scenes/GameplayHud.h"

#include <memory>

#include "level/HurryPulse.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/TouchControls.h"
#include "scenes/MenuWidgets.h"

using engine::GameObject;
using menu_widgets::button;
using menu_widgets::element;
using menu_widgets::label;
using menu_widgets::pinBelowBanner;

namespace {

std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, std::make_shared<engine::Texture>(name, 64, 64));
}

// A scheme icon on the change-controls button, captioned with the scheme the next press selects.
GameObject& icon(GameObject& parent, const std::string& name, const std::string& scheme) {
  GameObject& object = element(parent, name, {0, 0}, {120, 56});
  auto& image = object.addComponent<engine::Image>();
  image.setSprite(sprite(name));
  image.setColor({0.15f, 0.15f, 0.2f, 1.0f});
  label(object, "Label", scheme, {0, 0}, {120, 56}, 22);
  return object;
}

GameObject& resultPanel(GameObject& canvas, const std::string& name, const std::string& caption) {
  GameObject& panel = menu_widgets::panel(canvas, name, false);
  label(panel, "Caption", caption, {0, 60}, {800, 120}, 64);
  return panel;
}

}  // namespace

GameplayHud GameplayHud::build() {
  GameObject& canvas = menu_widgets::canvas("Canvas");
  GameObject& hud = GameObject::create("Hud", &canvas.transform());
  hud.addComponent<engine::RectTransform>().stretchToParent();

  // The countdown, large at the top centre; it grows downwards when it pulses.
  engine::Text& timer = label(hud, "TimerText", "00:00", {0, 318}, {320, 84}, 72);
  pinBelowBanner(timer.gameObject());
  timer.gameObject().getComponent<engine::RectTransform>()->setPivot({0.5f, 1.0f});
  GameObject& hurry = element(timer.gameObject(), "HurryText", {0, -124}, {400, 50});
  label(hurry, "Caption", "Hurry up!", {0, 0}, {400, 50}, 34).setColor({1.0f, 0.35f, 0.3f, 1.0f});
  timer.gameObject().addComponent<HurryPulse>().hurryWarning = engine::Ref<GameObject>(hurry);

  engine::Text& checkpoints = label(hud, "CheckpointCount", "", {-520, 320}, {200, 50}, 34);
  checkpoints.gameObject().setTag(kCheckpointCounterTag);
  pinBelowBanner(checkpoints.gameObject(), 0.0f);

  GameObject& indicator = element(hud, "ParkingIndicator", {-540, 210}, {120, 120});
  auto& fill = indicator.addComponent<engine::Image>();
  fill.setSprite(sprite("Parking Ring"));
  fill.setFillMethod(engine::Image::FillMethod::Radial360);
  pinBelowBanner(indicator, 0.0f);
  indicator.setActive(false);

  // Under the pause button (top right, placed by the pause menu), clear of it.
  engine::Button& reset = button(hud, "ResetButton", "Reset", {560, 190}, {140, 70});
  pinBelowBanner(reset.gameObject(), 1.0f);
  engine::Button& controls = button(hud, "ChangeControlsButton", "", {560, 100}, {140, 70});
  pinBelowBanner(controls.gameObject(), 1.0f);
  GameObject& steer = icon(controls.gameObject(), "SteerIcon", "Wheel");
  GameObject& tilt = icon(controls.gameObject(), "TiltIcon", "Tilt");
  GameObject& arrow = icon(controls.gameObject(), "ArrowIcon", "Arrows");
  engine::TouchControls::create(canvas.transform());

  GameObject& objective = menu_widgets::panel(canvas, "ObjectivePanel", false);
  label(objective, "Caption", "Objective", {0, 160}, {800, 80}, 48);
  engine::Text& objectiveText = label(objective, "ObjectiveText", "", {0, 40}, {900, 120});
  engine::Button& ok = button(objective, "OkButton", "OK", {0, -140});

  return GameplayHud{canvas,
                     hud,
                     timer,
                     hurry,
                     fill,
                     reset,
                     controls,
                     steer,
                     tilt,
                     arrow,
                     objective,
                     objectiveText,
                     ok,
                     resultPanel(canvas, "LevelCompletePanel", "Level Complete"),
                     resultPanel(canvas, "LevelFailedPanel", "Time's Up")};
}
