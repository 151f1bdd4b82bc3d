#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "platform/ui/Image.h"
#include "scenes/VehicleRoster.h"
#include "scenes/VehicleStats.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class VehicleStatBarsTest : public testing_support::GameFixture {
 protected:
  float fill(const char* bar) {
    return find(std::string("Canvas/StatBars/") + bar + "Bar/Fill")->getComponent<engine::Image>()->fillAmount();
  }
};

// The garage's bars show the figures of the vehicle on show, from its physics description, and
// follow the browsing arrows.
TEST_F(VehicleStatBarsTest, TheBarsShowTheStatsOfTheVehicleOnShow) {
  open(PrefsConstants::GARAGE_SCENE_NAME());
  for (std::size_t v = 0; v < vehicleRoster().size(); ++v) {
    SCOPED_TRACE(vehicleRoster()[v].name);
    const VehicleStats stats = VehicleStats::of(vehicleRoster()[v]);
    EXPECT_FLOAT_EQ(fill("Speed"), stats.speed);
    EXPECT_FLOAT_EQ(fill("Acceleration"), stats.acceleration);
    EXPECT_FLOAT_EQ(fill("Handling"), stats.handling);
    EXPECT_FLOAT_EQ(fill("Braking"), stats.braking);
    tap("Canvas/NextButton");
    runFrames(1);
  }
}

}  // namespace
