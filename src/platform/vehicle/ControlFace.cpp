/*
 * Builds the face of a driving control as child objects and switches its look. create puts a
 * transparent touch area on the control, the face under it, and the icon and optional caption
 * under the face, then keeps references to the parts that change later. setPressed recolours face
 * and icon and scales the face, which carries its children along; setTurn rotates the icon alone.
 */
#include "platform/vehicle/ControlFace.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Dark enough that a white icon reads on sky and sand, light enough that the road shows through.
constexpr Color kIdleFace{0.04f, 0.06f, 0.12f, 0.45f};
constexpr Color kIdleIcon{1.0f, 1.0f, 1.0f, 0.9f};
constexpr float kPressedScale = 0.93f;

RectTransform& centred(GameObject& object, Vector2 offset, Vector2 size) {
  auto& rect = object.addComponent<RectTransform>();
  rect.setAnchoredPosition(offset);
  rect.setSizeDelta(size);
  return rect;
}

}  // namespace

ControlFace& ControlFace::create(GameObject& control, const Style& style) {
  auto& touchArea = control.addComponent<Image>();
  // Unseen, but its raycast target is not switched off as the others' are, so touches are tested
  // against the control's unscaled rectangle.
  touchArea.setColor({0, 0, 0, 0});

  GameObject& face = GameObject::create("Face", &control.transform());
  face.addComponent<RectTransform>().stretchToParent();
  auto& faceImage = face.addComponent<Image>();
  faceImage.setColor(kIdleFace);
  faceImage.setCornerRadius(style.cornerRadius);
  faceImage.setRaycastTarget(false);

  GameObject& iconObject = GameObject::create("Icon", &face.transform());
  centred(iconObject, {0, style.iconRise}, style.iconSize);
  auto& icon = iconObject.addComponent<Image>();
  icon.setSprite(std::make_shared<Sprite>(style.icon, nullptr));
  icon.setColor(kIdleIcon);
  icon.setRaycastTarget(false);

  if (!style.caption.empty()) {
    Text& caption = Text::createCaption(face, style.caption, style.captionSize, Color::white());
    caption.setBold(true);
    // createCaption has just added this RectTransform, stretched over the face; the settings below
    // replace that.
    auto& rect = *caption.gameObject().getComponent<RectTransform>();
    // A band along the bottom of the face, under the icon.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 0});
    rect.setPivot({0.5f, 0});
    rect.setAnchoredPosition({0, 10});
    // The anchors span the face's width, so -12 makes the band 12 units narrower; a caption size
    // of 26 gives a height of 36.4.
    rect.setSizeDelta({-12, static_cast<float>(style.captionSize) * 1.4f});
  }

  auto& look = control.addComponent<ControlFace>();
  look.face_ = Ref<GameObject>(face);
  look.faceImage_ = Ref<Image>(faceImage);
  look.icon_ = Ref<Image>(icon);
  look.pressedColor_ = style.pressedColor;
  return look;
}

void ControlFace::setPressed(bool pressed) {
  // pressed_ starts false and create sets the idle colours, so flag and look agree from the start.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (faceImage_) faceImage_->setColor(pressed ? pressedColor_ : kIdleFace);
  if (icon_) icon_->setColor(pressed ? Color::white() : kIdleIcon);
  const float scale = pressed ? kPressedScale : 1.0f;
  if (face_) face_->transform().setLocalScale({scale, scale, 1.0f});
}

void ControlFace::setTurn(float degrees) {
  if (icon_) icon_->setRotation(degrees);
}

}  // namespace engine
