/*
 * Finds the UI object under a point and hands clicks to the handlers on it or on its nearest
 * parent with live ones. raycast picks the topmost graphic, handlerObjectFrom climbs from there,
 * and deliver calls the handlers; click, clickObject and render all end in it. render keeps one
 * press for each held pointer and clicks only when press and release lead to the same object.
 * Objects remembered between frames are held as Ref and checked for null when read.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

bool takesPart(const GameObject& object) { return object.activeInHierarchy() && !object.destroyPending(); }

bool isHitBy(const GameObject& object, Vector2 point) {
  const RectTransform* rt = object.getComponent<RectTransform>();
  if (!rt) return false;
  for (const Graphic* g : object.getComponents<Graphic>()) {
    if (g->isActiveAndEnabled() && g->raycastTarget() && rt->containsScreenPoint(point)) return true;
  }
  return false;
}

// Depth first in draw order, so the last hit found is the topmost.
void findTopmost(GameObject& object, Vector2 point, GameObject*& topmost) {
  // Returns before the children, so an inactive or dying parent takes its whole subtree out of the
  // search.
  if (!takesPart(object)) return;
  if (isHitBy(object, point)) topmost = &object;
  Transform& t = object.transform();
  // Children are searched even when this object was missed, so one that lies outside its parent's
  // rectangle can still be hit.
  for (int i = 0; i < t.childCount(); ++i) findTopmost(t.child(i)->gameObject(), point, topmost);
}

// Pairs the two views of each handler: the Component tells whether it is enabled, the
// PointerClickHandler takes the click.
std::vector<std::pair<Component*, PointerClickHandler*>> liveHandlersOn(const GameObject& object) {
  std::vector<std::pair<Component*, PointerClickHandler*>> found;
  for (Component* c : object.getComponents<Component>()) {
    auto* handler = dynamic_cast<PointerClickHandler*>(c);
    if (handler && c->isActiveAndEnabled()) found.emplace_back(c, handler);
  }
  return found;
}

}  // namespace

UiEventSystem& UiEventSystem::install() {
  Engine& engine = Engine::current();
  if (UiEventSystem* existing = engine.module<UiEventSystem>()) return *existing;
  return engine.addModule(std::make_unique<UiEventSystem>());
}

GameObject* UiEventSystem::raycast(Vector2 screenPoint) const {
  const std::vector<Canvas*> canvases = Canvas::rootCanvasesInDrawOrder();
  // Runs backwards through the draw order and stops at the first canvas with a hit, so canvases
  // beneath it are not searched.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject* topmost = nullptr;
    findTopmost((*it)->gameObject(), screenPoint, topmost);
    if (topmost) return topmost;
  }
  return nullptr;
}

bool UiEventSystem::click(Vector2 screenPoint) {
  GameObject* target = handlerObjectAt(screenPoint);
  return target && deliver(*target, screenPoint);
}

bool UiEventSystem::clickObject(GameObject& object) {
  if (!takesPart(object)) return false;
  GameObject* target = handlerObjectFrom(&object);
  if (!target) return false;
  const RectTransform* rt = object.getComponent<RectTransform>();
  // Handlers get the centre of `object` itself, even when the handler sits on a parent; without a
  // RectTransform they get a default point.
  return deliver(*target, rt ? rt->screenRect().center() : Vector2{});
}

void UiEventSystem::render() {
  const InputState& input = Engine::current().input();
  const Vector3 p = input.pointerPosition();
  const Vector2 point{p.x, p.y};
  // Stays true once the pointer has been anywhere but (0, 0).
  pointerMoved_ = pointerMoved_ || p.x != 0.0f || p.y != 0.0f;
  // Must compare before lastPointer_ is overwritten below. Only the ring is hidden; focused_ stays
  // for focusKeptObject.
  if (input.pointerDown() || point.x != lastPointer_.x || point.y != lastPointer_.y) focusShown_ = false;
  lastPointer_ = point;
  // Each finger makes its own clicks: a tap on Pause lands while another thumb holds Gas.
  for (const Pointer& pointer : input.pointers()) {
    if (pointer.down) {
      focusShown_ = false;
      // Drops an entry left under the same id, so a pointer never has two presses.
      std::erase_if(presses_, [&](const Press& press) { return press.pointer == pointer.id; });
      GameObject* target = handlerObjectAt(pointer.position);
      if (target) presses_.push_back({pointer.id, Ref<GameObject>(*target)});
    }
    // Not an else branch: a pointer that went down and up within one frame is stored above and
    // clicked here in the same pass.
    if (!pointer.up) continue;
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& held) { return held.pointer == pointer.id; });
    if (press == presses_.end()) continue;
    // Read before the erase, which invalidates `press`; the erase comes before delivery, so
    // pressedObject no longer counts this press while handlers run.
    GameObject* pressed = press->object.get();
    presses_.erase(press);
    // The release point is looked up afresh: a finger that slides off the handler and lifts makes
    // no click, one that slides back does.
    if (pressed && pressed == handlerObjectAt(pointer.position)) deliver(*pressed, pointer.position);
  }
}

GameObject* UiEventSystem::pressedObject() const {
  for (const Press& press : presses_) {
    // A press whose object is gone is skipped, and the next oldest one answers.
    if (GameObject* object = press.object.get()) return object;
  }
  return nullptr;
}

void UiEventSystem::setFocus(GameObject* object) {
  focused_ = object ? Ref<GameObject>(*object) : Ref<GameObject>();
  focusShown_ = object != nullptr;
}

GameObject* UiEventSystem::hoveredObject() const {
  if (!pointerMoved_) return nullptr;
  const Vector3 p = Engine::current().input().pointerPosition();
  const Vector2 point{p.x, p.y};
  const std::uint64_t frame = Time::frameCount();
  // Ten buttons asking in one frame cost one walk. The test is on frame and point, not on the
  // object, so a null answer is kept as well.
  if (hover_.frame != frame || hover_.point.x != point.x || hover_.point.y != point.y) {
    hover_ = {frame, point, Ref<GameObject>(handlerObjectAt(point))};
  }
  return hover_.object.get();
}

GameObject* UiEventSystem::handlerObjectFrom(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    // Does not ask acceptsClicks; deliver does that later, which is how a refusing handler still
    // ends the climb.
    if (!liveHandlersOn(t->gameObject()).empty()) return &t->gameObject();
  }
  return nullptr;
}

GameObject* UiEventSystem::handlerObjectAt(Vector2 screenPoint) const {
  return handlerObjectFrom(raycast(screenPoint));
}

bool UiEventSystem::deliver(GameObject& handlerObject, Vector2 screenPoint) {
  bool taken = false;
  for (auto [component, handler] : liveHandlersOn(handlerObject)) {
    // An earlier handler may have disabled this one.
    if (!component->isActiveAndEnabled() || !handler->acceptsClicks()) continue;
    taken = true;
    handler->onPointerClick(screenPoint);
  }
  return taken;
}

}  // namespace engine
