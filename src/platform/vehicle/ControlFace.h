#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {

class GameObject;
class Image;

/// The look of an on-screen driving control: a rounded, see-through dark face carrying an icon
/// and an optional caption, which lights up in the control's colour and sinks a little while the
/// control is pressed. The face takes no touches; the control's own object stays the touch target
/// at full size, so the sinking face never lets go of a finger near its edge.
class ControlFace : public Component {
 public:
  /// What the face shows; sizes in canvas units.
  struct Style {
    std::string icon{};         // sprite name (assets/sprites/<icon>.png)
    Vector2 iconSize{90, 90};
    float iconRise = 0.0f;      // icon centre above the face's centre
    std::string caption{};      // empty: none
    int captionSize = 26;
    float cornerRadius = 28.0f;
    Color pressedColor{0.95f, 0.62f, 0.1f, 0.85f};
  };

  /// Gives `control` (an object with a RectTransform) a face in `style` and a transparent
  /// touch area the size of the control. Returns the new component.
  static ControlFace& create(GameObject& control, const Style& style);

  /// Shows the pressed or the idle look.
  void setPressed(bool pressed);
  /// Returns whether the pressed look is shown.
  bool pressed() const { return pressed_; }
  /// Turns the icon `degrees` clockwise (the steering wheel's turn).
  void setTurn(float degrees);

 private:
  Ref<GameObject> face_;
  Ref<Image> faceImage_;
  Ref<Image> icon_;
  Color pressedColor_;
  bool pressed_ = false;
};

}  // namespace engine
