#include "scenes/GameplayHud.h"

#include <memory>

#include "level/HurryPulse.h"
#include "level/ObjectiveDetails.h"
#include "level/ScratchReadout.h"
#include "level/Speedometer.h"
#include "platform/ui/Arrow.h"
#include "scenes/GuidanceArrow.h"
#include "scenes/FailureRecord.h"
#include "scenes/HintChip.h"
#include "scenes/LevelEndMoment.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/TouchControls.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"
#include "ui/PopBanner.h"

using engine::GameObject;
using menu_widgets::button;
using menu_widgets::element;
using menu_widgets::label;
using menu_widgets::pin;
using menu_widgets::pinBelowBanner;

namespace {

constexpr float kRingThickness = 0.22f;
// Behind HUD readouts over the 3D view: the road's markings and the sky don't show through.
constexpr engine::Color kDarkBacking{0.04f, 0.06f, 0.12f, 0.8f};

std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, std::make_shared<engine::Texture>(name, 64, 64));
}

// A scheme icon on the change-controls button, captioned with the scheme the next press selects.
GameObject& icon(GameObject& parent, const std::string& name, const std::string& scheme) {
  GameObject& object = element(parent, name, {0, 0}, {120, 56});
  auto& face = object.addComponent<engine::Image>();
  face.setColor({0.15f, 0.15f, 0.2f, 1.0f});
  face.setCornerRadius(10.0f);
  menu_widgets::picture(object, "Glyph", name, {-36, 0}, {40, 40});
  label(object, "Label", scheme, {18, 0}, {80, 56}, 22);
  return object;
}

// A ring filling clockwise from the bottom, drawn as a gauge.
engine::Image& ring(GameObject& parent, const std::string& name, engine::Color color) {
  auto& image = element(parent, name, {0, 0}, parent.getComponent<engine::RectTransform>()->sizeDelta())
                    .addComponent<engine::Image>();
  image.setColor(color);
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Radial360);
  image.setRingThickness(kRingThickness);
  image.setRaycastTarget(false);
  return image;
}

// A rounded dark chip "Chip" filling its holder, with a centred "Text" on it.
struct Chip {
  GameObject& face;
  engine::Image& backing;
  engine::Text& text;
};
Chip chip(GameObject& holder, int fontSize) {
  const engine::Vector2 size = holder.getComponent<engine::RectTransform>()->sizeDelta();
  GameObject& face = element(holder, "Chip", {0, 0}, size);
  auto& backing = face.addComponent<engine::Image>();
  backing.setColor(kDarkBacking);
  backing.setCornerRadius(size.y / 2);
  backing.setRaycastTarget(false);
  return {face, backing, label(face, "Text", "", {0, 0}, size, fontSize)};
}

// A dark rounded plate under a HUD readout that stands over the sky, pinned like it below the
// banner at `anchorX`; made before the readout, so drawn under it.
void plate(GameObject& hud, const std::string& name, engine::Vector2 at, engine::Vector2 size, float anchorX) {
  GameObject& object = element(hud, name, at, size);
  auto& backing = object.addComponent<engine::Image>();
  backing.setColor(kDarkBacking);
  backing.setCornerRadius(size.y / 2);
  backing.setRaycastTarget(false);
  pinBelowBanner(object, anchorX);
}

// A word on a dark pill that pops over the world for a moment: "Parked!", "Finished!", "Time's up".
Ravelin::PopBanner& popWord(GameObject& parent, const std::string& name, const std::string& word, engine::Color color) {
  // Laid out as if there were no banner ad, then kept that far below the banner's band.
  GameObject& banner = pinBelowBanner(element(parent, name, {0, 268}, {560, 150}));
  auto& backing = banner.addComponent<engine::Image>();
  backing.setColor({kDarkBacking.r, kDarkBacking.g, kDarkBacking.b, 0.94f});  // the HUD's top row is under it
  backing.setCornerRadius(40.0f);
  backing.setRaycastTarget(false);
  engine::Text& caption = label(banner, "Caption", word, {0, 0}, {560, 150}, 96);
  caption.setColor(color);
  caption.setBold(true);
  auto& pop = banner.addComponent<Ravelin::PopBanner>();
  banner.setActive(false);
  return pop;
}

// Clear, so the frozen world shows as it is (the car in its bay, or where the time ran out), yet
// over the whole screen, so the HUD under it takes no taps; its word pops in as it shows.
GameObject& endPanel(GameObject& canvas, const std::string& name, const std::string& word, engine::Color color) {
  GameObject& panel = menu_widgets::panel(canvas, name, false);
  panel.getComponent<engine::Image>()->setColor({0, 0, 0, 0});
  panel.addComponent<LevelEndMoment>().banner = engine::Ref<Ravelin::PopBanner>(popWord(panel, "Banner", word, color));
  return panel;
}

constexpr engine::Color kWinColor{0.4f, 1.0f, 0.5f, 1.0f};

}  // namespace

namespace {

// Phone placements: across, the HUD's buttons beside the banner and the objective compressed;
// upright, the touch controls smaller in the bottom corners, the speedometer above them and the
// objective's box tall and narrow.
void phoneLayout(GameObject& canvas, GameObject& hud, GameObject& objective) {
  using phone_placement::place;
  using Ravelin::Placement;
  auto at = [](GameObject& parent, const char* path) -> GameObject& {
    return parent.transform().find(path)->gameObject();
  };
  const engine::Vector2 topRight{1, 1};
  const engine::Vector2 topLeft{0, 1};
  const engine::Vector2 bottom{0.5f, 0};
  place(at(hud, "ResetButton"), Placement({-185, -50}, 1.0f, topRight),
        Placement({-80, -140}, 1.0f, topRight).belowTheBanner());
  // Across, both left buttons narrowed so that the shortest phones keep them clear of the banner.
  place(at(hud, "ChangeControlsButton"), Placement({72, -50}, 1.0f, topLeft).sized({128, 70}),
        Placement({80, -45}, 1.0f, topLeft).belowTheBanner());
  // Across, the readouts in one row under the banner's band, over the touch controls: the
  // checkpoints and scratches on the left, the countdown in the middle, the bay's fill and the
  // guidance on the right left of Gas; the hint in two lines between Right and Brake, over the
  // smaller speedometer. Upright, rows under the banner that fit a 360-point phone: the
  // checkpoints between Wheel and Pause, View and Reset, the countdown, scratches and guidance,
  // then the hint beside the bay's fill.
  const engine::Vector2 top{0.5f, 1};
  place(at(hud, "TimerText"), Placement({0, -10}, 0.6f, top).belowTheBanner(),
        Placement({0, -185}, 0.5f, top).belowTheBanner());
  place(at(hud, "TimerPlate"), Placement({0, -35}, 0.62f, top).belowTheBanner(),
        Placement({0, -206}, 0.52f, top).belowTheBanner());
  place(at(hud, "CheckpointCount"), Placement({105, -40}, 1.0f, topLeft).belowTheBanner(),
        Placement({0, -45}, 0.5f, top).belowTheBanner());
  place(at(hud, "CheckpointPlate"), Placement({105, -40}, 1.0f, topLeft).belowTheBanner(),
        Placement({0, -45}, 0.5f, top).belowTheBanner());
  place(at(hud, "Scratches"), Placement({264, -40}, 0.8f, topLeft).belowTheBanner(),
        Placement({95, -280}, 0.8f, topLeft).belowTheBanner());
  place(at(hud, "Guidance"), Placement({-250, -50}, 0.6f, topRight).belowTheBanner(),
        Placement({-60, -285}, 0.6f, topRight).belowTheBanner());
  place(at(hud, "GuidancePlate"), Placement({-250, -50}, 0.6f, topRight).belowTheBanner(),
        Placement({-60, -285}, 0.6f, topRight).belowTheBanner());
  place(at(hud, "ParkingIndicator"), Placement({-360, -50}, 0.6f, topRight).belowTheBanner(),
        Placement({-60, -360}, 0.6f, topRight).belowTheBanner());
  place(at(hud, "Hint"), Placement({0, -93}, 0.6f, top).sized({400, 70}).belowTheBanner(),
        Placement({131, -345}, 0.6f, topLeft).sized({400, 70}).belowTheBanner());
  place(at(hud, "Hint/Chip"), Placement().sized({400, 70}), Placement().sized({400, 70}));
  place(at(hud, "Hint/Chip/Text"), Placement().sized({400, 70}), Placement().sized({400, 70}));
  place(at(hud, "CameraButton"), Placement({208, -50}, 1.0f, topLeft).sized({124, 70}),
        Placement({80, -140}, 1.0f, topLeft).belowTheBanner());
  place(at(hud, "CameraButton/Icon"), Placement({-36, 0}), Placement({-31.5f, 0}));
  place(at(hud, "CameraButton/Label"), Placement({22, 0}).sized({72, 70}), Placement({28, 0}));
  place(at(hud, "Speedometer"), Placement({0, 80}, 0.75f, bottom), Placement({0, 200}, 0.6f, bottom));
  GameObject& touch = at(canvas, "Touch Controls");
  const engine::Vector2 lowerLeft{0, 0};
  const engine::Vector2 lowerRight{1, 0};
  place(at(touch, "Left"), Placement({40, 40}, 1.0f, lowerLeft), Placement({15, 15}, 0.55f, lowerLeft));
  place(at(touch, "Right"), Placement({230, 40}, 1.0f, lowerLeft), Placement({112, 15}, 0.55f, lowerLeft));
  place(at(touch, "Steering Wheel"), Placement({40, 20}, 0.8f, lowerLeft), Placement({15, 15}, 0.55f, lowerLeft));
  place(at(touch, "Gas"), Placement({-40, 40}, 1.0f, lowerRight), Placement({-15, 15}, 0.55f, lowerRight));
  place(at(touch, "Brake"), Placement({-230, 40}, 1.0f, lowerRight), Placement({-15, 151}, 0.55f, lowerRight));
  place(at(objective, "Box"), Placement({0, -10}).sized({980, 350}), Placement({0, 60}).sized({370, 560}));
  // Across, the caption in the box's corner, clear of the banner over its middle, and the lines
  // under the banner's band even on the shortest phones (800 × 360 points less the insets).
  place(at(objective, "Caption"), Placement({-370, 128}, 0.8f).sized({280, 80}), Placement({0, 300}, 0.8f).sized({400, 80}));
  place(at(objective, "DetailsText"), Placement({0, 62}), Placement({0, 235}).sized({340, 80}));
  place(at(objective, "ObjectiveText"), Placement({0, 8}).sized({900, 70}), Placement({0, 110}).sized({340, 160}));
  place(at(objective, "StarConditions"), Placement({0, -62}, 0.7f), Placement({0, -40}, 0.58f));
  // Drive between Right and Brake across, above Brake upright: clear of the touch controls.
  place(at(objective, "OkButton"), Placement({0, -135}).sized({240, 66}), Placement({0, -160}));
  place(at(objective, "OkButton/Icon"), Placement({-76, 0}), Placement({-116, 0}));
  place(at(objective, "OkButton/Label"), Placement({32, 0}).sized({176, 66}), Placement({32, 0}).sized({256, 80}));
}

}  // namespace

GameplayHud GameplayHud::build() {
  GameObject& canvas = menu_widgets::canvas("Canvas");
  GameObject& hud = GameObject::create("Hud", &canvas.transform());
  hud.addComponent<engine::RectTransform>().stretchToParent();

  // The countdown, large at the top centre; it grows downwards when it pulses.
  plate(hud, "TimerPlate", {0, 278}, {250, 80}, 0.5f);
  engine::Text& timer = label(hud, "TimerText", "00:00", {0, 318}, {320, 84}, 72);
  pinBelowBanner(timer.gameObject());
  timer.gameObject().getComponent<engine::RectTransform>()->setPivot({0.5f, 1.0f});
  // On a dark pill: red alone is lost against the car and the asphalt.
  GameObject& hurry = element(timer.gameObject(), "HurryText", {0, -118}, {230, 50});
  auto& pill = hurry.addComponent<engine::Image>();
  pill.setColor(kDarkBacking);
  pill.setCornerRadius(25.0f);
  pill.setRaycastTarget(false);
  engine::Text& hurryCaption = label(hurry, "Caption", "Hurry up!", {0, 0}, {230, 50}, 32);
  hurryCaption.setColor({1.0f, 0.4f, 0.35f, 1.0f});
  hurryCaption.setBold(true);
  timer.gameObject().addComponent<HurryPulse>().hurryWarning = engine::Ref<GameObject>(hurry);

  // Left of the countdown, mirroring the guidance on its right.
  GameObject& scratches = pinBelowBanner(element(hud, "Scratches", {-250, 300}, {210, 48}));
  auto& readout = scratches.addComponent<ScratchReadout>();
  const Chip count = chip(scratches, 28);
  readout.chip = engine::Ref<GameObject>(count.face);
  readout.backing = engine::Ref<engine::Image>(count.backing);
  readout.text = engine::Ref<engine::Text>(count.text);
  readout.calmColor = kDarkBacking;

  // Between the countdown and its hurry warning, clear of both while they pulse.
  GameObject& hint = pinBelowBanner(element(hud, "Hint", {0, 208}, {600, 44}));
  auto& hints = hint.addComponent<HintChip>();
  const Chip line = chip(hint, 26);
  hints.chip = engine::Ref<GameObject>(line.face);
  hints.text = engine::Ref<engine::Text>(line.text);
  line.face.setActive(false);

  plate(hud, "CheckpointPlate", {-520, 320}, {130, 52}, 0.0f);
  engine::Text& checkpoints = label(hud, "CheckpointCount", "", {-520, 320}, {200, 50}, 34);
  checkpoints.gameObject().setTag(kCheckpointCounterTag);
  pinBelowBanner(checkpoints.gameObject(), 0.0f);

  // The parking zone's fill, a ring over a faint full one, under the checkpoint counter.
  GameObject& indicator = element(hud, "ParkingIndicator", {-540, 210}, {120, 120});
  ring(indicator, "Track", {1, 1, 1, 0.25f});
  auto& fill = indicator.addComponent<engine::Image>();
  fill.setSprite(sprite("Parking Ring"));
  fill.setColor({0.3f, 0.9f, 0.45f, 1.0f});
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Radial360);
  fill.setRingThickness(kRingThickness);
  label(indicator, "Caption", "P", {0, 0}, {120, 120}, 48);
  pinBelowBanner(indicator, 0.0f);
  indicator.setActive(false);

  // Where to go: an arrow beside the countdown, the distance under it.
  plate(hud, "GuidancePlate", {250, 290}, {170, 124}, 0.5f);
  GameObject& guidance = element(hud, "Guidance", {250, 290}, {160, 120});
  pinBelowBanner(guidance);
  auto& guide = guidance.addComponent<GuidanceArrow>();
  auto& arrowShape = element(guidance, "Arrow", {0, 18}, {72, 72}).addComponent<engine::Arrow>();
  arrowShape.setColor({1.0f, 0.85f, 0.2f, 1.0f});
  guide.arrow = engine::Ref<engine::Arrow>(arrowShape);
  guide.distanceText = engine::Ref<engine::Text>(label(guidance, "DistanceText", "", {0, -42}, {160, 36}, 28));

  // Bottom centre, between the steering and the pedals.
  GameObject& speedometer = pin(element(hud, "Speedometer", {0, -262}, {170, 170}), {0.5f, 0.0f});
  // A dark disc behind the dial, nearly opaque: the road's bright centre line runs right under it.
  auto& disc = speedometer.addComponent<engine::Image>();
  disc.setColor({kDarkBacking.r, kDarkBacking.g, kDarkBacking.b, 0.94f});
  disc.setCornerRadius(85.0f);
  disc.setRaycastTarget(false);
  ring(speedometer, "Track", {1, 1, 1, 0.2f}).setFillAmount(0.75f);
  auto& gauge = ring(speedometer, "Gauge", {1.0f, 0.62f, 0.1f, 1.0f});
  auto& meter = speedometer.addComponent<Speedometer>();
  meter.gauge = engine::Ref<engine::Image>(gauge);
  meter.speedText = engine::Ref<engine::Text>(label(speedometer, "SpeedText", "0", {0, 8}, {150, 70}, 52));
  label(speedometer, "Unit", "km/h", {0, -40}, {150, 30}, 22);

  // Under the pause button (top right, placed by the pause menu), clear of it.
  engine::Button& reset = button(hud, "ResetButton", "Reset", {560, 190}, {140, 70});
  auto& resetCaption = *reset.gameObject().transform().child(0)->gameObject().getComponent<engine::RectTransform>();
  resetCaption.setAnchoredPosition({18, 0});
  resetCaption.setSizeDelta({96, 70});
  menu_widgets::picture(reset.gameObject(), "Icon", "Reset", {-44, 0}, {34, 34});
  pinBelowBanner(reset.gameObject(), 1.0f);
  engine::Button& controls = button(hud, "ChangeControlsButton", "", {560, 100}, {140, 70});
  pinBelowBanner(controls.gameObject(), 1.0f);
  // Left of the pause button: the column under it ends just above Gas.
  engine::Button& view = menu_widgets::withIcon(button(hud, "CameraButton", "View", {420, 300}, {140, 70}), "Camera");
  pinBelowBanner(view.gameObject(), 1.0f);
  GameObject& steer = icon(controls.gameObject(), "SteerIcon", "Wheel");
  GameObject& tilt = icon(controls.gameObject(), "TiltIcon", "Tilt");
  GameObject& arrow = icon(controls.gameObject(), "ArrowIcon", "Arrows");
  engine::TouchControls::create(canvas.transform());

  GameObject& objective = menu_widgets::shadedPanel(canvas, "ObjectivePanel", {1000, 480}, false, -10.0f);
  label(objective, "Caption", "Objective", {0, 190}, {800, 80}, 48);
  auto& details = objective.addComponent<ObjectiveDetails>();
  details.text = engine::Ref<engine::Text>(label(objective, "DetailsText", "", {0, 130}, {900, 40}, 30));
  details.text->setColor({1.0f, 0.8f, 0.35f, 1.0f});
  engine::Text& objectiveText = label(objective, "ObjectiveText", "", {0, 40}, {900, 120});
  GameObject& conditions = element(objective, "StarConditions", {0, -62}, {580, 84});
  details.starConditions = engine::Ref<GameObject>(conditions);
  details.twoStarText = engine::Ref<engine::Text>(menu_widgets::starCondition(conditions, "TwoStars", 2, {0, 21}, 580, 28).text);
  details.threeStarText = engine::Ref<engine::Text>(menu_widgets::starCondition(conditions, "ThreeStars", 3, {0, -21}, 580, 28).text);
  engine::Button& ok = menu_widgets::withIcon(button(objective, "OkButton", "Drive", {0, -170}), "Play");

  phoneLayout(canvas, hud, objective);

  GameObject& completePanel = endPanel(canvas, "LevelCompletePanel", "Finished!", kWinColor);
  GameObject& failedPanel = endPanel(canvas, "LevelFailedPanel", "Time's up", {1.0f, 0.45f, 0.4f, 1.0f});
  failedPanel.addComponent<FailureRecord>();

  // Last, so it shows over the level-complete panel that comes with it, whose own word then waits.
  Ravelin::PopBanner& banner = popWord(canvas, "ParkedBanner", "Parked!", kWinColor);
  completePanel.getComponent<LevelEndMoment>()->unless = engine::Ref<GameObject>(banner.gameObject());

  return GameplayHud{canvas,
                     hud,
                     hints,
                     timer,
                     hurry,
                     fill,
                     reset,
                     controls,
                     view,
                     steer,
                     tilt,
                     arrow,
                     objective,
                     objectiveText,
                     ok,
                     completePanel,
                     failedPanel,
                     banner};
}
