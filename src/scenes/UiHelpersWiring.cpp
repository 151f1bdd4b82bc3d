/*
 * Assembles helper objects that sit beside the normal menus: the no-internet dialog and its
 * watcher, the screen layout switch, the log console and the ad bridge. Each function creates its
 * root object, adds the component that does the work, sets its fields and returns a reference for
 * the caller. The dialog is the exception: it is passed on as a prefab for the watcher to show.
 */
#include "scenes/UiHelpersWiring.h"

#include <string>

#include "mediation/MediationAdsHandler.h"
#include "menus/BackKeyTarget.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "ui/ConsoleLogHandler.h"
#include "ui/InternetCheck.h"
#include "ui/ScreenResolutionHandler.h"
#include "ui/WifiSignalAnimation.h"

using engine::GameObject;
using engine::Ref;

namespace ui_helpers_wiring {
namespace {

constexpr engine::Color kConsoleColor{0.0f, 0.0f, 0.0f, 0.75f};
// Above kDialogSortingOrder (100), so the notice covers an open dialog, and below the console's
// 200.
constexpr int kConnectivitySortingOrder = 150;  // over menus and their dialogs
constexpr int kConsoleSortingOrder = 200;       // over everything: it is for testers

GameObject& noInternetDialogObject() {
  menu_widgets::Dialog dialog = menu_widgets::dialog(
      "NoInternetDialog", "No Internet Connection\nPlease check your network settings.",
      kConnectivitySortingOrder);
  GameObject& icon = menu_widgets::element(dialog.panel, "WifiIcon", {0, -80}, {96, 96});
  auto& image = icon.addComponent<engine::Image>();
  image.setSprite(std::make_shared<engine::Sprite>("Wifi", nullptr));
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Vertical);
  // The icon is decoration, so it takes no taps.
  image.setRaycastTarget(false);
  icon.addComponent<Ravelin::WifiSignalAnimation>().wifiSprite = Ref<engine::Image>(image);
  // No button of its own: back puts it away until the network comes and goes again.
  Ref<GameObject> root(dialog.root);
  // The lambda holds its own copy of the Ref, because the local `dialog` is gone by the time back
  // is pressed.
  dialog.root.addComponent<Ravelin::BackKeyTarget>().onBack.add(root,
                                                                [root] { engine::destroy(*root); });
  return dialog.root;
}

}  // namespace

engine::Prefab noInternetDialog() {
  // Passes the builder function itself, not a finished object, so this call puts no dialog in the
  // scene.
  return engine::Prefab("NoInternetDialog", noInternetDialogObject);
}

Ravelin::InternetCheck& connectivityWatcher() {
  auto& watcher = GameObject::create("InternetCheck").addComponent<Ravelin::InternetCheck>();
  watcher.isToCheckInternetConnection = true;
  watcher.noInternetDialog = noInternetDialog();
  return watcher;
}

Ravelin::ScreenResolutionHandler& screenLayoutSwitch() {
  return GameObject::create("ScreenLayout").addComponent<Ravelin::ScreenResolutionHandler>();
}

GameObject& logConsole(bool shown) {
  GameObject& root = menu_widgets::canvas("LogConsole", kConsoleSortingOrder);
  auto& console = root.addComponent<Ravelin::ConsoleLogHandler>();

  // Centred 20 units low and 640 high, the panel runs from -340 to 300, which leaves 60 units free
  // at the top of the reference screen.
  GameObject& panel = menu_widgets::element(root, "ConsolePanel", {0, -20}, {1240, 640});
  panel.addComponent<engine::Image>().setColor(kConsoleColor);
  engine::Text& text = menu_widgets::label(panel, "ConsoleText", "", {0, 0}, {1220, 620}, 16);
  text.setAlignment(engine::Text::Alignment::LowerLeft);  // the newest lines stay in sight
  console.textBox = Ref<engine::Text>(text);
  // Only the panel is switched. The console component and the button belong to the root, so they
  // stay active while the panel is hidden.
  panel.setActive(shown);

  // Bottom left: the top-left corner belongs to the developer panel.
  Ref<GameObject> panelRef(panel);
  // The button's left edge is at -635 and its lower edge at -357, just inside the reference
  // screen's -640 and -360.
  menu_widgets::button(root, "ConsoleButton", "Log", {-590, -335}, {90, 44})
      .onClick.add(panelRef, [panelRef] { panelRef->setActive(!panelRef->activeSelf()); });
  return panel;
}

Ravelin::MediationAdsHandler& mediationBridge() {
  auto& bridge = GameObject::create("MediationAds").addComponent<Ravelin::MediationAdsHandler>();
  bridge.isToShowBannerAd = true;
  bridge.bannerAdAlign = Ravelin::BannerAlignment::Top;
  bridge.isToShowInterstial = false;
  return bridge;
}

}  // namespace ui_helpers_wiring
