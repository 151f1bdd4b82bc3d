/*
 * Shows the SDK's banner and interstitial as UI elements under one root object that survives scene
 * changes. create() builds both hidden and keeps references to the parts that change later. Each
 * lateUpdate() then copies the views reported by BannerAd and InterstitialAd onto those elements,
 * so the ad classes own the state and this component mirrors it. Only the close button sends
 * anything back, by asking InterstitialAd to close.
 */
#include "platform/ads_sdk/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/ads_sdk/BannerScale.h"
#include "platform/ads_sdk/InterstitialAd.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr Color kBannerColor{0.92f, 0.92f, 0.92f, 1.0f};
constexpr Color kInterstitialColor{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Color kCloseButtonColor{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Vector2 kCloseButtonSize{140, 60};
constexpr int kBannerFontSize = 20;  // banner pixels
constexpr float kCloseButtonMargin = 20;

// Callers dereference the element's RectTransform without a null check, which relies on it being
// added here.
GameObject& element(GameObject& parent, const std::string& name) {
  GameObject& object = GameObject::create(name, &parent.transform());
  object.addComponent<RectTransform>();
  return object;
}

// The point of the screen the flags pin the banner to, as a fraction of the screen (y up).
Vector2 alignmentPoint(int flags) {
  // Left wins over Right and Top over Bottom when both flags are set; an axis with neither is
  // centred. Bottom alone gives (0.5, 0).
  const float x = (flags & BannerAlign::Left) ? 0.0f : (flags & BannerAlign::Right) ? 1.0f : 0.5f;
  const float y = (flags & BannerAlign::Top) ? 1.0f : (flags & BannerAlign::Bottom) ? 0.0f : 0.5f;
  return {x, y};
}

}  // namespace

AdOverlay& AdOverlay::create() {
  GameObject& root = GameObject::create("AdOverlay");
  dontDestroyOnLoad(root);
  root.addComponent<RectTransform>();
  root.addComponent<Canvas>().setSortingOrder(kSortingOrder);
  auto& overlay = root.addComponent<AdOverlay>();

  GameObject& banner = element(root, "Banner");
  banner.addComponent<Image>().setColor(kBannerColor);  // takes taps over the strip, as a device banner does
  overlay.bannerCaption_ = Ref<Text>(Text::createCaption(banner, "Advertisement", kBannerFontSize, Color::black()));
  // Only the child is deactivated; the root stays active so that lateUpdate() keeps running and
  // can show it again.
  banner.setActive(false);
  overlay.banner_ = Ref<GameObject>(banner);
  overlay.bannerRect_ = Ref<RectTransform>(*banner.getComponent<RectTransform>());

  GameObject& panel = element(root, "Interstitial");
  panel.getComponent<RectTransform>()->stretchToParent();
  auto& face = panel.addComponent<Image>();
  face.setColor(kInterstitialColor);  // covers and blocks the whole screen, insets included
  face.setCoversInsets(true);
  overlay.interstitialLabel_ = Ref<Text>(Text::createCaption(panel, "", 40, Color::white()));
  GameObject& close = element(panel, "CloseButton");
  auto& closeRect = *close.getComponent<RectTransform>();
  closeRect.setAnchorMin({1, 1});
  closeRect.setAnchorMax({1, 1});
  // With anchors and pivot all at the top right corner, the negative offset moves the button
  // inwards: it spans from 160 to 20 units left of the panel's right edge.
  closeRect.setPivot({1, 1});
  closeRect.setAnchoredPosition({-kCloseButtonMargin, -kCloseButtonMargin});
  closeRect.setSizeDelta(kCloseButtonSize);
  close.addComponent<Image>().setColor(kCloseButtonColor);
  close.addComponent<Button>().onClick.add(Ref<AdOverlay>(overlay), &AdOverlay::closeInterstitial);
  Text::createCaption(close, "Close", 28, Color::black());
  panel.setActive(false);
  overlay.interstitial_ = Ref<GameObject>(panel);
  return overlay;
}

void AdOverlay::lateUpdate() {
  matchBanner();
  matchInterstitial();
}

void AdOverlay::closeInterstitial() {
  InterstitialAd::close();  // Closed arrives next frame, from the dispatcher
  // Matches the panel right away instead of leaving it to the next lateUpdate().
  matchInterstitial();
}

void AdOverlay::matchBanner() {
  if (!banner_ || !bannerRect_) return;
  const BannerView view = BannerAd::view();
  banner_->setActive(view.visible);
  if (!view.visible) return;
  // Canvas units are pixels here, the banner's own in points (bannerScale); the offset's y runs
  // down the screen, the canvas's up.
  const Vector2 point = alignmentPoint(view.alignment);
  // An adaptive banner passes 0 because its width comes from the screen, not from the view.
  const float scale = bannerScale(view.adaptive ? 0 : view.width);
  RectTransform& rect = *bannerRect_;
  rect.setAnchorMin({view.adaptive ? 0.0f : point.x, point.y});
  // Anchors at 0 and 1 stretch an adaptive banner across the full width, which is why its width
  // delta below is 0; a fixed banner has both anchors on one point and takes its size from the
  // delta.
  rect.setAnchorMax({view.adaptive ? 1.0f : point.x, point.y});
  // Using the same point as pivot keeps the banner on the screen side of its edge: at the bottom
  // the pivot is its lower edge, so it grows upwards.
  rect.setPivot(point);
  // At scale 2, an offset of (10, 5) becomes (20, -10), which is right and down.
  rect.setAnchoredPosition({static_cast<float>(view.offsetX) * scale, static_cast<float>(-view.offsetY) * scale});
  rect.setSizeDelta({view.adaptive ? 0.0f : static_cast<float>(view.width) * scale, static_cast<float>(view.height) * scale});
  // The caption grows with the strip: at scale 1.5 its font size is 30.
  bannerCaption_->setFontSize(static_cast<int>(std::lround(kBannerFontSize * scale)));
}

void AdOverlay::matchInterstitial() {
  if (!interstitial_ || !interstitialLabel_) return;
  const InterstitialView view = InterstitialAd::view();
  interstitial_->setActive(view.visible);
  // ASCII dash: the desktop font has no em dash.
  if (view.visible) interstitialLabel_->setText("Advertisement - " + view.placement);
}

}  // namespace engine
