/*
 * Builds child captions and guards the font size. createCaption goes through the setters, so a
 * `fontSize` below 1 logs an error and leaves the new label at 14.
 */
#include "platform/ui/Text.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Text& Text::createCaption(GameObject& parent, std::string caption, int fontSize, Color color) {
  GameObject& object = GameObject::create("Label", &parent.transform());
  object.addComponent<RectTransform>().stretchToParent();
  auto& text = object.addComponent<Text>();
  text.setText(std::move(caption));
  text.setFontSize(fontSize);
  text.setColor(color);
  text.setAlignment(Alignment::MiddleCenter);
  text.setRaycastTarget(false);
  return text;
}

void Text::setFontSize(int size) {
  // Keeping the old size means fontSize_ never drops below 1.
  if (size < 1) {
    Log::error("Text on '" + gameObject().name() + "': font size " + std::to_string(size) +
               " is below 1; keeping " + std::to_string(fontSize_));
    return;
  }
  fontSize_ = size;
}

}  // namespace engine
