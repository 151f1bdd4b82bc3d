/*
 * Passes a click on to the listeners if the button accepts it.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::onPointerClick(Vector2 screenPoint) {
  (void)screenPoint;
  if (acceptsClicks()) onClick.invoke();
}

}  // namespace engine
