#include "scenes/UiHelpersWiring.h"

#include <string>

#include "mediation/MediationAdsHandler.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ConsoleLogHandler.h"
#include "ui/InternetCheck.h"
#include "ui/ScreenResolutionHandler.h"
#include "ui/WifiSignalAnimation.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace ui_helpers_wiring {
namespace {

constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.18f, 1.0f};
constexpr engine::Color kShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kConsoleColor{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kButtonColor{0.95f, 0.62f, 0.1f, 1.0f};
constexpr int kDialogSortingOrder = 150;   // over menus and their dialogs
constexpr int kConsoleSortingOrder = 200;  // over everything: it is for testers

GameObject& canvas(const std::string& name, int sortingOrder) {
  GameObject& root = GameObject::create(name);
  root.addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
  auto& scaler = root.addComponent<engine::CanvasScaler>();
  scaler.setReferenceResolution({1280, 720});
  scaler.setMatchWidthOrHeight(0.5f);
  return root;
}

// Creates a UI element under `parent`, centred at `position` with `size`.
GameObject& element(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& object = GameObject::create(name, &parent.transform());
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.setAnchoredPosition(position);
  rect.setSizeDelta(size);
  return object;
}

// Creates a text element that lets clicks through.
engine::Text& label(GameObject& parent, const std::string& name, const std::string& content,
                    Vector2 position, Vector2 size, int fontSize) {
  auto& text = element(parent, name, position, size).addComponent<engine::Text>();
  text.setText(content);
  text.setFontSize(fontSize);
  text.setColor(engine::Color::white());
  text.setRaycastTarget(false);
  return text;
}

GameObject& noInternetDialogObject() {
  GameObject& root = canvas("NoInternetDialog", kDialogSortingOrder);
  GameObject& shade = element(root, "Shade", {0, 0}, {0, 0});
  auto& shadeRect = *shade.getComponent<engine::RectTransform>();
  shadeRect.setAnchorMin({0, 0});
  shadeRect.setAnchorMax({1, 1});
  shade.addComponent<engine::Image>().setColor(kShadeColor);  // blocks taps to the scene below

  GameObject& panel = element(root, "Panel", {0, 0}, {640, 320});
  panel.addComponent<engine::Image>().setColor(kPanelColor);
  label(panel, "Message", "No Internet Connection\nPlease check your network settings.", {0, 60},
        {580, 120}, 32)
      .setAlignment(engine::Text::Alignment::MiddleCenter);

  GameObject& icon = element(panel, "WifiIcon", {0, -80}, {96, 96});
  auto& image = icon.addComponent<engine::Image>();
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Vertical);
  image.setRaycastTarget(false);
  icon.addComponent<Ravelin::WifiSignalAnimation>().wifiSprite = Ref<engine::Image>(image);
  return root;
}

}  // namespace

engine::Prefab noInternetDialog() { return engine::Prefab("NoInternetDialog", noInternetDialogObject); }

Ravelin::InternetCheck& connectivityWatcher() {
  auto& watcher = GameObject::create("InternetCheck").addComponent<Ravelin::InternetCheck>();
  watcher.isToCheckInternetConnection = true;
  watcher.noInternetDialog = noInternetDialog();
  return watcher;
}

Ravelin::ScreenResolutionHandler& screenLayoutSwitch() {
  return GameObject::create("ScreenLayout").addComponent<Ravelin::ScreenResolutionHandler>();
}

Ravelin::ConsoleLogHandler& logConsole(bool shown) {
  GameObject& root = canvas("LogConsole", kConsoleSortingOrder);
  auto& console = root.addComponent<Ravelin::ConsoleLogHandler>();

  GameObject& panel = element(root, "ConsolePanel", {0, -20}, {1240, 640});
  panel.addComponent<engine::Image>().setColor(kConsoleColor);
  engine::Text& text = label(panel, "ConsoleText", "", {0, 0}, {1220, 620}, 16);
  text.setAlignment(engine::Text::Alignment::LowerLeft);  // the newest lines stay in sight
  console.textBox = Ref<engine::Text>(text);
  panel.setActive(shown);

  GameObject& toggle = element(root, "ConsoleButton", {-590, 335}, {90, 44});
  toggle.addComponent<engine::Image>().setColor(kButtonColor);
  label(toggle, "Label", "Log", {0, 0}, {90, 44}, 20)
      .setAlignment(engine::Text::Alignment::MiddleCenter);
  Ref<GameObject> panelRef(panel);
  toggle.addComponent<engine::Button>().onClick.add(
      panelRef, [panelRef] { panelRef->setActive(!panelRef->activeSelf()); });
  return console;
}

Ravelin::MediationAdsHandler& mediationBridge() {
  auto& bridge = GameObject::create("MediationAds").addComponent<Ravelin::MediationAdsHandler>();
  bridge.isToShowBannerAd = true;
  bridge.bannerAdAlign = Ravelin::BannerAlignment::Top;
  bridge.isToShowInterstial = false;
  return bridge;
}

}  // namespace ui_helpers_wiring
