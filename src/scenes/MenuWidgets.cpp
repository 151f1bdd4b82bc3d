/*
 * Builds the pieces the menu scenes are put together from: canvases, pinned elements, buttons,
 * dialogs, the coin bar, the pause menu and a whole loading scene. Nearly everything goes through
 * element(), which makes an object with a centred rectangle; label(), picture() and buttonFace()
 * add what is drawn, and the larger builders combine those. Positions are first written for a 1280
 * × 720 screen, then pin() ties them to an edge and phone_placement gives phones their own layout,
 * so pinning comes after positioning. Handlers live on the scene's "Managers" object and get their
 * widgets as Refs or click listeners once these exist.
 */
#include "scenes/MenuWidgets.h"

#include <algorithm>

#include "ads/AdsHandler.h"
#include "economy/CoinManager.h"
#include "foundation/SceneMusic.h"
#include "foundation/SoundManager.h"
#include "menus/BackKeyTarget.h"
#include "menus/MenuNavigator.h"
#include "menus/GameBackHandler.h"
#include "menus/GamePlayButtonHandler.h"
#include "menus/LoadingManager.h"
#include "menus/LoadingProgressBar.h"
#include "menus/SettingsHandler.h"
#include "menus/StarRow.h"
#include "platform/ads_sdk/BannerClearance.h"
#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "scenes/LevelEditorScene.h"
#include "scenes/Showroom.h"
#include "scenes/PhonePlacement.h"
#include "ui/OnClickCanvasButton.h"
#include "ui/UiAnimationHandler.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Ravelin::Utilities::AnimationStyle;

namespace menu_widgets {
namespace {

constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 1.0f};
// Deep amber: white captions on it read at 6:1, and still at 4.5:1 where a phone's small text
// never reaches full white.
constexpr engine::Color kButtonColor{0.627f, 0.275f, 0.031f, 1.0f};
// Full-screen panels over a live scene: dark enough that white text on it reads at 4.5:1 over the
// showroom's light walls, light enough that the scene shows.
constexpr engine::Color kVeilColor{0.05f, 0.07f, 0.11f, 0.55f};
constexpr engine::Color kShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int kPauseSortingOrder = 50;  // over the HUD, under dialogs
// Must equal the reference resolution canvas() gives its scaler: pin() measures the distance from
// centre to anchor on this screen, so a difference between the two would shift every pinned
// element.
constexpr Vector2 kReferenceScreen{1280, 720};
// label() draws text of this size or larger in bold; smaller text is regular unless the caller
// sets it bold.
constexpr int kTitleFontSize = 44;
constexpr float kButtonRounding = 16.0f;  // canvas units
constexpr float kPanelRounding = 24.0f;  // and above: titles, in the bold face

// Makes `element` slide in from `side` whenever it is shown; the switch and timing are global.
void slidesIn(GameObject& element, AnimationStyle side) {
  element.addComponent<Ravelin::Utilities::UiAnimationHandler>().animationStyle = side;
}

// A button's look: its picture and its "Label"; the caller adds what takes the taps.
GameObject& buttonFace(GameObject& parent, const std::string& name, const std::string& caption,
                       Vector2 position, Vector2 size) {
  GameObject& object = element(parent, name, position, size);
  auto& face = object.addComponent<engine::Image>();
  face.setColor(kButtonColor);
  face.setCornerRadius(kButtonRounding);
  face.setShadow(true);
  // Bold is set after label(), which decides by font size alone and would leave a caption at the
  // default 28 regular. The label is as large as the face, so the caption is centred on it until
  // withIcon() moves it.
  label(object, "Label", caption, {0, 0}, size).setBold(true);
  return object;
}

// The exit dialog, served by the ExitDialogButtonHandler on its root.
engine::Prefab exitDialog(Ravelin::ExitDialogScene exitTo) {
  // The builder captures the scene by value because it runs when the dialog is made from the
  // prefab, long after this function has returned. The choice made here affects only the question
  // shown; what Yes does is up to the handler, through exitDialogScene.
  return engine::Prefab("ExitDialog", [exitTo]() -> GameObject& {
    const bool quits = exitTo == Ravelin::ExitDialogScene::MainMenu;
    Dialog dialogParts = dialog("ExitDialog", quits ? "Quit the game?" : "Back to the main menu?");
    auto& handler = dialogParts.root.addComponent<Ravelin::ExitDialogButtonHandler>();
    handler.exitDialogScene = exitTo;
    Ref<Ravelin::ExitDialogButtonHandler> target(handler);
    answerButton(dialogParts, "YesButton", "Yes", Answer::Left, -70)
        .onClick.add(target, &Ravelin::ExitDialogButtonHandler::ExitYesPressed);
    engine::Button& no = answerButton(dialogParts, "NoButton", "No", Answer::Right, -70);
    no.onClick.add(target, &Ravelin::ExitDialogButtonHandler::ExitNoPressed);
    // Back answers No, so a second press of the key closes the question instead of confirming it.
    closesOnBack(dialogParts.root, no);
    return dialogParts.root;
  });
}

// Gives `object` a background of `color` that also covers the insets' strips (a veil or shade).
void veil(GameObject& object, engine::Color color) {
  auto& image = object.addComponent<engine::Image>();
  image.setColor(color);
  image.setCoversInsets(true);
}

}  // namespace

GameObject& canvas(const std::string& name, int sortingOrder) {
  GameObject& root = GameObject::create(name);
  root.addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
  auto& scaler = root.addComponent<engine::CanvasScaler>();
  scaler.setReferenceResolution({1280, 720});
  // Fit the width: on narrower screens (4:3, portrait) the reference layout then fits across and
  // the edge-pinned parts move apart vertically; the layout switch matches the height on wide ones.
  scaler.setMatchWidthOrHeight(0.0f);
  return root;
}

GameObject& element(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& object = GameObject::create(name, &parent.transform());
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.setAnchoredPosition(position);
  rect.setSizeDelta(size);
  return object;
}

// Moves the anchors from the centre to `anchor` and takes the same distance off the position. An
// element at (580, 300) pinned to (1, 1) loses (640, 360) and ends at (-60, -60) from the corner,
// the same spot on the reference screen. This counts on the anchors still being at the centre, as
// element() leaves them: pinning to an edge twice would subtract the distance twice.
GameObject& pin(GameObject& element, Vector2 anchor) {
  auto& rect = *element.getComponent<engine::RectTransform>();
  rect.setAnchorMin(anchor);
  rect.setAnchorMax(anchor);
  const Vector2 fromCentre = Vector2::scale(anchor - Vector2{0.5f, 0.5f}, kReferenceScreen);
  rect.setAnchoredPosition(rect.anchoredPosition() - fromCentre);
  return element;
}

GameObject& pinBelowBanner(GameObject& element, float anchorX) {
  pin(element, {anchorX, 1.0f});
  element.addComponent<engine::BannerClearance>();
  return element;
}

engine::Image& picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 position,
                       Vector2 size) {
  auto& image = element(parent, name, position, size).addComponent<engine::Image>();
  image.setSprite(std::make_shared<engine::Sprite>(sprite, nullptr));
  // Taps pass through the picture, so an icon lying on a button doesn't swallow the button's taps.
  image.setRaycastTarget(false);
  return image;
}

// Stretches with its parent, which is why it doesn't use element() and its fixed size. Children
// can be added while it is inactive; the pause screen is filled that way.
GameObject& panel(GameObject& parent, const std::string& name, bool active) {
  GameObject& object = GameObject::create(name, &parent.transform());
  object.addComponent<engine::RectTransform>().stretchToParent();
  veil(object, kVeilColor);
  slidesIn(object, AnimationStyle::FromRight);
  object.setActive(active);
  return object;
}

GameObject& shadedPanel(GameObject& parent, const std::string& name, Vector2 boxSize, bool active, float boxY) {
  GameObject& object = panel(parent, name, active);
  // Only the colour of the panel's background changes; it keeps covering the insets' strips and
  // sliding in. The box takes no taps itself, and since content goes on the panel, the box and its
  // buttons are siblings.
  object.getComponent<engine::Image>()->setColor(kShadeColor);
  auto& box = element(object, "Box", {0, boxY}, boxSize).addComponent<engine::Image>();
  box.setColor(kPanelColor);
  box.setCornerRadius(kPanelRounding);
  box.setShadow(true);
  box.setRaycastTarget(false);
  return object;
}

engine::Text& label(GameObject& parent, const std::string& name, const std::string& text,
                    Vector2 position, Vector2 size, int fontSize) {
  auto& t = element(parent, name, position, size).addComponent<engine::Text>();
  t.setText(text);
  t.setFontSize(fontSize);
  t.setColor(engine::Color::white());
  t.setAlignment(engine::Text::Alignment::MiddleCenter);
  t.setRaycastTarget(false);
  t.setBold(fontSize >= kTitleFontSize);
  return t;
}

engine::Button& button(GameObject& parent, const std::string& name, const std::string& caption,
                       Vector2 position, Vector2 size) {
  return buttonFace(parent, name, caption, position, size).addComponent<engine::Button>();
}

// Works from the button's size at the time of the call, so resize the button first. On a 320 × 80
// button the icon is 40 units square at x = -116, its right edge at -96; the caption then gets the
// remaining 256 units, centred at x = 32. The caption is found by the name "Label", and a button
// without one counts as having no caption.
GameObject& withIcon(GameObject& button, const std::string& sprite) {
  const Vector2 size = button.getComponent<engine::RectTransform>()->sizeDelta();
  const float side = std::min(size.y * 0.5f, 44.0f);
  engine::Transform* caption = button.transform().find("Label");
  const bool alone = !caption || caption->gameObject().getComponent<engine::Text>()->text().empty();
  // Icon and caption share the face: the icon in a square at the left end, the caption beside it.
  const float iconX = alone ? 0.0f : -size.x / 2 + size.y * 0.55f;
  picture(button, "Icon", sprite, {iconX, 0}, {side, side});
  if (!alone) {
    auto& rect = *caption->gameObject().getComponent<engine::RectTransform>();
    const float left = iconX + side / 2;
    rect.setAnchoredPosition({(left + size.x / 2) / 2, 0});
    rect.setSizeDelta({size.x / 2 - left, size.y});
  }
  return button;
}

// The stars sit 1.3 sizes apart, so the row is 1.3 + 1.3 + 1 = 3.6 sizes wide: with 50-unit stars,
// 180 units, centres at -65, 0 and 65 and gaps of 15.
StarRow& starRow(GameObject& parent, const std::string& name, Vector2 position, float starSize) {
  GameObject& row = element(parent, name, position, {starSize * 3.6f, starSize});
  auto& stars = row.addComponent<StarRow>();
  for (int i = 0; i < 3; ++i) {
    auto& image = picture(row, "Star" + std::to_string(i), "Star",
                          {static_cast<float>(i - 1) * starSize * 1.3f, 0}, {starSize, starSize});
    stars.stars.push_back(engine::Ref<engine::Image>(image));
  }
  // Comes after the loop because it acts on the star list filled there; the row starts with no
  // star earned.
  stars.show(0);
  return stars;
}

StarCondition starCondition(GameObject& parent, const std::string& name, int stars, Vector2 position,
                            float width, int fontSize) {
  GameObject& row = element(parent, name, position, {width, fontSize * 1.3f});
  const float starSize = fontSize * 1.1f, pitch = starSize * 1.15f;
  const float left = -width / 2;
  // The text is a reference member and has to exist when the struct is made, so it is created with
  // no position or size and laid out below, once the stars' width is known.
  StarCondition condition{{}, label(row, "Text", "", {}, {}, fontSize)};
  for (int i = 0; i < stars; ++i) {
    engine::Image& star = picture(row, "Star" + std::to_string(i), "Star",
                                  {left + starSize / 2 + static_cast<float>(i) * pitch, 0}, {starSize, starSize});
    star.setColor(StarRow::kLit);
    condition.stars.push_back(&star);
  }
  // Room for three stars is kept whatever `stars` is, so more than three would run into the text.
  // At font size 20 and width 400, a star is 22 units and the pitch 25.3, so the text starts 80.3
  // units from the left edge, at x = -119.7, and is 319.7 wide.
  const float textLeft = left + 3 * pitch + starSize * 0.2f;
  auto& text = *condition.text.gameObject().getComponent<engine::RectTransform>();
  text.setAnchoredPosition({(textLeft + width / 2) / 2, 0});
  text.setSizeDelta({width / 2 - textLeft, fontSize * 1.3f});
  condition.text.setAlignment(engine::Text::Alignment::MiddleLeft);
  return condition;
}

Ravelin::Utilities::OnClickCanvasButton& popButton(GameObject& parent, const std::string& name,
                                                   const std::string& caption, Vector2 position,
                                                   Vector2 size) {
  return buttonFace(parent, name, caption, position, size)
      .addComponent<Ravelin::Utilities::OnClickCanvasButton>();
}

// The shade and the panel are separate children of the canvas, so only the panel slides in while
// the shade covers the screen at once. The shade also reaches into the insets' strips.
Dialog dialog(const std::string& name, const std::string& message, int sortingOrder) {
  GameObject& root = canvas(name, sortingOrder);
  GameObject& shade = GameObject::create("Shade", &root.transform());
  shade.addComponent<engine::RectTransform>().stretchToParent();
  veil(shade, kShadeColor);
  GameObject& box = element(root, "Panel", {0, 0}, {760, 320});
  auto& boxFace = box.addComponent<engine::Image>();
  boxFace.setColor(kPanelColor);
  boxFace.setCornerRadius(kPanelRounding);
  boxFace.setShadow(true);
  slidesIn(box, AnimationStyle::FromTop);
  engine::Text& text = label(box, "Message", message, {0, 70}, {700, 120}, 32);
  // Upright on a phone the box is narrow and tall, the message wrapped above the buttons; across,
  // the message lower, so that the shortest phones keep it under the banner's band.
  phone_placement::place(box, Ravelin::Placement(), Ravelin::Placement().sized({370, 480}));
  // The message has to stay clear of the answers. Across a phone it spans y = 10 to 90, above
  // buttons at y = -70 that reach up to -30; upright it spans -30 to 210, above buttons that
  // answerButton() puts between -190 and -110.
  phone_placement::place(text, Ravelin::Placement({0, 50}).sized({700, 80}), Ravelin::Placement({0, 90}).sized({340, 240}));
  return {root, box, text};
}

// The returned references stay usable while the dialog is hidden, so callers can add its buttons
// before it is ever shown.
Dialog hiddenDialog(const std::string& name, const std::string& message) {
  Dialog parts = dialog(name, message);
  parts.root.setActive(false);
  return parts;
}

// Only the sign of x differs between the two sides. Upright, a button spans 10 to 170 units from
// the centre, inside the box's half width of 185; at the normal 220 units and 140 from the centre
// it would reach 250 and stick out.
engine::Button& answerButton(const Dialog& dialog, const std::string& name, const std::string& caption,
                             Answer side, float y) {
  const float sign = side == Answer::Left ? -1.0f : 1.0f;
  engine::Button& answer = button(dialog.panel, name, caption, {sign * 140.0f, y}, {220, 80});
  using Ravelin::Placement;
  // Upright, as low in the tall box as the welcome bonus's Claim.
  phone_placement::place(answer, Placement({sign * 140.0f, y}), Placement({sign * 90.0f, -150}).sized({160, 80}));
  // The label has a fixed size of its own and doesn't follow the button, so it is narrowed
  // separately; otherwise the caption would be laid out 220 units wide on a 160-unit face.
  phone_placement::place(answer.gameObject().transform().find("Label")->gameObject(), Placement(),
                         Placement().sized({160, 80}));
  return answer;
}

// The key goes through the button's own click, so back does whatever a tap on the button does,
// including listeners added to it later. The listener holds a Ref to the button instead of the
// plain reference, which must not be kept beyond this call.
void closesOnBack(GameObject& dialogOrPanel, engine::Button& close) {
  Ref<engine::Button> button(close);
  dialogOrPanel.addComponent<Ravelin::BackKeyTarget>().onBack.add(
      button, [button] { button->onPointerClick({}); });
}

// The target gets no onBack listener, so the key reaches this dialog and nothing happens.
void holdsBack(GameObject& dialog) { dialog.addComponent<Ravelin::BackKeyTarget>(); }

// The object returned here is the one that backKey(), wallet() and pauseMenu() later add their own
// handlers to.
GameObject& managers() {
  GameObject& root = GameObject::create("Managers");
  root.addComponent<Ravelin::SoundManager>();
  root.addComponent<Ravelin::AdsHandler>();
  root.addComponent<Ravelin::SceneMusic>().track = kMenuMusic;
  root.addComponent<Ravelin::MenuNavigator>();
  return root;
}

void backKey(GameObject& managers, Ravelin::ExitDialogScene exitTo) {
  // Only the template is handed over; no exit dialog exists in the scene until the handler makes
  // one.
  managers.addComponent<Ravelin::GameBackHandler>().exitDialogTemplate = exitDialog(exitTo);
}

Ravelin::CoinManager& wallet(GameObject& managers, GameObject& canvas) {
  // Across the top, under the banner; the balance at its right end.
  GameObject& bar = element(canvas, "TopBar", {0, 320}, {1280, 80});
  auto& barRect = *bar.getComponent<engine::RectTransform>();
  // Pinning turns y = 320 into 40 units below the top edge. The anchors are then spread from the
  // left to the right edge, where a width of 0 means exactly as wide as the canvas, so the bar's
  // ends follow the screen's sides.
  pinBelowBanner(bar);
  barRect.setAnchorMin({0, 1});
  barRect.setAnchorMax({1, 1});
  barRect.setSizeDelta({0, 80});
  auto& coins = label(bar, "CoinsText", "0", {468, 0}, {240, 60}, 32);
  // pin() measures on the full screen, which suits this child too: the bar is 1280 units wide on
  // the reference screen, and an anchor at half height adds no vertical offset. The box goes from
  // x = 468 to -172 from the bar's right end, so its right edge is at -52, just left of the coin,
  // which starts at -50.
  pin(coins.gameObject(), {1.0f, 0.5f});
  // On a phone the balance's box ends where its digits could, clear of the banner beside it.
  phone_placement::place(coins, Ravelin::Placement({-142, 0}, 1.0f, {1.0f, 0.5f}).sized({180, 60}),
                         Ravelin::Placement({-142, 0}, 1.0f, {1.0f, 0.5f}).sized({180, 60}));
  pin(picture(bar, "CoinIcon", "Coin", {612, 0}, {44, 44}).gameObject(), {1.0f, 0.5f});
  coins.setAlignment(engine::Text::Alignment::MiddleRight);
  auto& wallet = managers.addComponent<Ravelin::CoinManager>();
  wallet.coinsTextArray.push_back(Ref<engine::Text>(coins));
  return wallet;
}

namespace {

// Across a phone the four buttons make two rows of two in a wide box, low enough that the title
// stays under the banner's band; upright the box narrows.
void pausePhoneLayout(GameObject& screen) {
  using Ravelin::Placement;
  // Looks the parts up by the names pauseMenu() gives them and dereferences the result unchecked,
  // so this must run after all of them are created, and renaming one there means renaming it here.
  auto at = [&screen](const char* name) -> GameObject& { return screen.transform().find(name)->gameObject(); };
  phone_placement::place(at("Box"), Placement({0, -20}).sized({760, 330}), Placement({0, -20}).sized({370, 520}));
  phone_placement::place(at("Title"), Placement({0, 60}), Placement({0, 185}).sized({360, 70}));
  // Across, the 320-unit buttons centred at -170 and 170 leave 20 units between the columns.
  // Upright they are stacked 95 units apart, which leaves 15 between 80-unit buttons.
  phone_placement::place(at("ResumeButton"), Placement({-170, -25}), Placement({0, 100}));
  phone_placement::place(at("RestartButton"), Placement({170, -25}), Placement({0, 5}));
  phone_placement::place(at("SettingsButton"), Placement({-170, -120}), Placement({0, -90}));
  phone_placement::place(at("HomeButton"), Placement({170, -120}), Placement({0, -185}));
}

}  // namespace

// The handler is added first because the buttons need it as their target, and gets the finished
// screen at the end. Settings is the one button served by another object, so `settings` has to
// exist before this is called.
Ravelin::GamePlayButtonHandler& pauseMenu(GameObject& managers, GameObject& hud,
                                          Ravelin::SettingsHandler& settings) {
  auto& handler = managers.addComponent<Ravelin::GamePlayButtonHandler>();
  Ref<Ravelin::GamePlayButtonHandler> target(handler);
  engine::Button& pause = button(hud, "PauseButton", "", {580, 300}, {90, 90});
  // Placed by hand at 50 units; withIcon() would cap it at 44 on a button of this size.
  picture(pause.gameObject(), "Icon", "Pause", {0, 0}, {50, 50});
  pause.onClick.add(target, &Ravelin::GamePlayButtonHandler::PauseBtnClicked);
  pinBelowBanner(pause.gameObject(), 1.0f);
  // Across a phone it sits beside the banner, in the top-right corner.
  phone_placement::place(pause.gameObject(), Ravelin::Placement({-55, -50}, 1.0f, {1, 1}),
                         Ravelin::Placement({-55, -50}, 1.0f, {1, 1}).belowTheBanner());
  GameObject& ui = canvas("PauseCanvas", kPauseSortingOrder);
  // The drive stays in sight behind it, darkened.
  // Its top stays clear of the banner's band on short phone screens too.
  GameObject& screen = shadedPanel(ui, "PauseScreen", {480, 520}, false, -20.0f);
  label(screen, "Title", "Paused", {0, 185}, {440, 70}, 52);
  withIcon(button(screen, "ResumeButton", "Resume", {0, 100}), "Play")
      .onClick.add(target, &Ravelin::GamePlayButtonHandler::ResumeBtnClicked);
  withIcon(button(screen, "RestartButton", "Restart", {0, 5}), "Restart")
      .onClick.add(target, &Ravelin::GamePlayButtonHandler::RestartBtnClicked);
  withIcon(button(screen, "SettingsButton", "Settings", {0, -90}), "Settings")
      .onClick.add(Ref<Ravelin::SettingsHandler>(settings), &Ravelin::SettingsHandler::open);
  withIcon(button(screen, "HomeButton", "Home", {0, -185}), "Home")
      .onClick.add(target, &Ravelin::GamePlayButtonHandler::BackToHomeBtnClicked);
  pausePhoneLayout(screen);
  handler.pauseScreen = Ref<GameObject>(screen);
  return handler;
}

// Builds everything in one go: the loader first, then the widgets it is given as Refs. Progress is
// shown in two places, the loader's own slider in "LoadingScreen", which starts hidden, and the
// separate "ProgressBar".
void loadingScene(const std::string& caption) {
  GameObject& root = GameObject::create("Managers");
  root.addComponent<Ravelin::AdsHandler>();
  auto& loader = root.addComponent<Ravelin::LoadingManager>();
  loader.levelScenes = {kLevelEditorSceneName};

  showroom::backdrop();
  GameObject& ui = canvas("Canvas");
  GameObject& veil = GameObject::create("Veil", &ui.transform());
  veil.addComponent<engine::RectTransform>().stretchToParent();
  // The local object `veil` hides the function of that name, so the call has to be qualified.
  menu_widgets::veil(veil, kVeilColor);
  // Text and logo are children of one title element, so the upright phone layout can move and
  // shrink them together: at a scale of 0.45 the 900 units become 405.
  GameObject& title = pinBelowBanner(element(ui, "Title", {0, 260}, {900, 120}));
  label(title, "Text", caption, {50, 0}, {700, 120}, 56);
  picture(title, "Logo", "Logo", {-330, 0}, {96, 96});
  // Upright on a phone, drawn small enough to fit across.
  phone_placement::placeUpright(title, Ravelin::Placement({0, -100}, 0.45f, {0.5f, 1}).belowTheBanner());
  GameObject& screen = element(ui, "LoadingScreen", {0, -180}, {900, 160});
  auto& slider = element(screen, "Slider", {0, 20}, {800, 30}).addComponent<engine::Slider>();
  loader.slider = Ref<engine::Slider>(slider);
  loader.loadingPercentage =
      Ref<engine::Text>(label(screen, "PercentageText", "0%", {0, -30}, {200, 50}));
  loader.loadingText =
      Ref<GameObject>(label(screen, "LoadingText", "Loading...", {0, 60}, {400, 50}).gameObject());
  loader.showLoadingText = true;
  screen.setActive(false);
  loader.loadingScreen = Ref<GameObject>(screen);

  // Always shown, whatever the loading screen's own activation: the way to the next scene.
  GameObject& bar = element(ui, "ProgressBar", {0, -20}, {720, 28});
  bar.addComponent<engine::Image>().setColor({1, 1, 1, 0.15f});
  auto& fill = element(bar, "Fill", {0, 0}, {720, 28}).addComponent<engine::Image>();
  fill.setColor(kButtonColor);
  // Progress is drawn by uncovering part of the picture from one side, so the fill keeps the
  // track's full 720 units and only its fill amount changes, from 0 for empty to 1 for full.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  auto& progress = bar.addComponent<Ravelin::LoadingProgressBar>();
  progress.loader = Ref<Ravelin::LoadingManager>(loader);
  progress.fill = Ref<engine::Image>(fill);
  progress.percentage = Ref<engine::Text>(label(bar, "PercentageText", "0%", {0, -44}, {200, 40}, 26));
}

}  // namespace menu_widgets
