#include <gtest/gtest.h>

#include "economy/GarageManager.h"
#include "economy/VehiclePaintHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/game/GameFixture.h"

namespace {

class PaintCarriesIntoTheDriveTest : public testing_support::GameFixture {};

// The menus between the garage and the drive show the same vehicle on their backdrop; showing it
// must not undo the paint, only the garage starts a vehicle from its roster colour again.
TEST_F(PaintCarriesIntoTheDriveTest, APaintPickedInTheGarageIsWornInTheNextDrive) {
  const engine::Color picked{0.9f, 0.2f, 0.8f, 1.0f};
  open("Garage");
  runSeconds(1.0);  // the paint handler takes the vehicle on show over
  auto painter = VehiclePaintHandler::Instance();
  ASSERT_TRUE(painter);
  ASSERT_TRUE(painter->picker);
  painter->picker->setColor(picked);  // as a drag on the colour picker does
  open("MainMenu");
  open("LevelSelection");
  engine::GameObject& vehicle = startLevel(0);
  const engine::Transform* body = vehicle.transform().find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gameObject().getComponent<engine::MeshRenderer>()->sharedMaterial()->color(), picked);
  open("Garage");
  runSeconds(1.0);
  EXPECT_NE(GarageManager::Instance()->carsArray[0].bodyMaterial->color(), picked)
      << "the garage shows the roster colour again";
}

}  // namespace
