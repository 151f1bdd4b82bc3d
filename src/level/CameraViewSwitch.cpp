/*
 * Steps a follow camera through its views and stores each choice, which start reads back.
 */
#include "level/CameraViewSwitch.h"

#include "platform/core/Input.h"
#include "platform/store/PrefStore.h"

namespace {

constexpr int kViews = 3;

}  // namespace

void CameraViewSwitch::start() {
  const int stored = engine::PrefStore::active().getInt(kStoreKey, 0);
  // The range check keeps a bad stored number from being cast to a view that doesn't exist.
  if (camera) camera->view = static_cast<engine::FollowCamera::View>(stored >= 0 && stored < kViews ? stored : 0);
}

void CameraViewSwitch::update() {
  if (engine::Input::getKeyDown(engine::Key::C)) next();
}

void CameraViewSwitch::next() {
  if (!camera) return;
  // Wraps round: from 2, (2 + 1) % 3 is 0.
  const int view = (static_cast<int>(camera->view) + 1) % kViews;
  camera->view = static_cast<engine::FollowCamera::View>(view);
  engine::PrefStore::active().setInt(kStoreKey, view);
}
