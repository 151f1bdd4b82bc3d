/*
 * Builds a small object tree and checks which tags the picker offers for the level at its root.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/TagSelector.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class TagSelectorTest : public testing_support::EngineFixture {};

TEST_F(TagSelectorTest, PickerListsEachTagUnderTheLevelOnceInactiveOnesIncluded) {
  auto& level = GameObject::create("Level 1");
  auto& gate = GameObject::create("Checkpoint 0", &level.transform());
  gate.setTag("Player");
  auto& bay = GameObject::create("ParkingZone", &level.transform());
  auto& sensor = GameObject::create("Sensor", &bay.transform());
  sensor.setTag("ParkingSensor");
  sensor.setActive(false);
  GameObject::create("Checkpoint 1", &level.transform()).setTag("Player");
  GameObject::create("Elsewhere").setTag("Other");

  // Both checkpoints share one "Player" entry, the inactive sensor still counts, untagged objects
  // give "Untagged", and "Other" is left out because its object isn't under the level. The list is
  // in alphabetical order.
  EXPECT_EQ(TagSelector::tagsInUse(level), (std::vector<std::string>{"ParkingSensor", "Player", "Untagged"}));
}

}  // namespace
