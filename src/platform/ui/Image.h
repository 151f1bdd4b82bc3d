#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawable.h"

namespace engine {

/// A screen picture: a sprite tinted by the colour, drawn whole or partly (filled).
class Image : public Graphic, public UiDrawable {
 public:
  /// How the sprite is drawn.
  enum class Type { Simple, Filled };
  /// Which way a filled image fills.
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  /// Makes a white image without a sprite, fully filled.
  Image() : Graphic(Color::white()) {}

  /// Returns the sprite; null when the image has none (a plain coloured rectangle).
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Returns the display type; Simple unless set.
  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  /// Returns the fill direction of a filled image; Horizontal unless set.
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  /// Returns where filling starts: for Horizontal 0 left, 1 right; for Vertical 0 bottom, 1 top;
  /// for Radial360 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin() const { return fillOrigin_; }
  /// Sets the fill origin; a value outside 0-3 logs an error and is ignored.
  void setFillOrigin(int origin);
  /// Returns the drawn share of a filled image, 0 to 1.
  float fillAmount() const { return fillAmount_; }
  /// Sets the drawn share, clamped to [0, 1]; a value that is not a number logs an error and is
  /// ignored.
  void setFillAmount(float amount);
  /// Returns the corner radius in the element's units (0: square corners).
  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float units) { cornerRadius_ = units < 0.0f ? 0.0f : units; }
  /// Returns whether a soft shadow is drawn under the image (panels, buttons).
  bool shadow() const { return shadow_; }
  void setShadow(bool shadow) { shadow_ = shadow; }
  /// Returns how a Radial360 fill is drawn: 0 as a pie, above 0 as a ring this share of the
  /// radius thick (0.25: the outer quarter).
  float ringThickness() const { return ringThickness_; }
  /// Returns how far the picture is turned about its rectangle's centre, degrees clockwise (0
  /// unless set). Only the drawing turns: layout and taps keep the upright rectangle, and a turned
  /// picture is drawn without rounded corners, shadow or fill.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// Returns whether the picture is drawn grown by the screen's safe insets on every side (false
  /// unless set): a veil or shade stretched over a root canvas, which lies inside the insets, then
  /// covers the whole screen, notch strips included, while what stands on it stays inside.
  bool coversInsets() const { return coversInsets_; }
  void setCoversInsets(bool covers) { coversInsets_ = covers; }
  /// Sets the ring thickness, clamped to [0, 1].
  void setRingThickness(float share) { ringThickness_ = share < 0.0f ? 0.0f : share > 1.0f ? 1.0f : share; }

  /// Appends the picture (or its filled part), its shadow and, when focused, the focus ring; a
  /// button's face shows its state (greyed, pressed, hovered).
  void emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const override;

 private:
  Color lookIn(const UiPaintContext& context) const;
  void emitTurned(const UiPaintContext& context, float screenHeight, std::vector<UiPrimitive>& out) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  float ringThickness_ = 0.0f;
  float cornerRadius_ = 0.0f;
  float rotation_ = 0.0f;
  bool shadow_ = false;
  bool coversInsets_ = false;
};

}  // namespace engine
