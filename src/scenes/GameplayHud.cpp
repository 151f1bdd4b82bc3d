#include "scenes/GameplayHud.h"

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/TouchControls.h"
#include "scenes/MenuWidgets.h"

using engine::GameObject;
using menu_widgets::button;
using menu_widgets::element;
using menu_widgets::label;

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
  GameObject& hud = element(canvas, "Hud", {0, 0}, {1280, 720});
  engine::Text& timer = label(hud, "TimerText", "00:00", {0, 320}, {240, 60}, 40);
  GameObject& hurry = element(hud, "HurryText", {0, 260}, {400, 50});
  label(hurry, "Caption", "Hurry up!", {0, 0}, {400, 50}, 32);
  label(hud, "CheckpointCount", "", {-520, 320}, {200, 50}, 32)
      .gameObject()
      .setTag(kCheckpointCounterTag);

  GameObject& indicator = element(hud, "ParkingIndicator", {0, 180}, {120, 120});
  auto& fill = indicator.addComponent<engine::Image>();
  fill.setSprite(sprite("Parking Ring"));
  fill.setFillMethod(engine::Image::FillMethod::Radial360);
  indicator.setActive(false);

  // Under the pause button (top right, on its own canvas), clear of it.
  engine::Button& reset = button(hud, "ResetButton", "Reset", {560, 190}, {140, 70});
  engine::Button& controls = button(hud, "ChangeControlsButton", "", {560, 100}, {140, 70});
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
