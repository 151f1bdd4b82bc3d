/*
 * Checks where the reported network state comes from: the machine's interfaces by default, or a
 * forced value for as long as one is set.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/device/Reachability.h"
#include "support/EngineFixture.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

class ReachabilityTest : public testing_support::EngineFixture {};

TEST_F(ReachabilityTest, ReadsAValidValueFromTheInterfaces) {
  NetworkReachability r = Reachability::current();
  EXPECT_TRUE(r == NetworkReachability::NotReachable ||
              r == NetworkReachability::ReachableViaLocalAreaNetwork);
  runSeconds(1.5);  // past the refresh interval: read again
  NetworkReachability again = Reachability::current();
  EXPECT_TRUE(again == NetworkReachability::NotReachable ||
              again == NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ReachabilityTest, OverrideWinsUntilCleared) {
  // Read before any override, as the value to return to; this expects the machine's network to
  // stay the same during the test.
  const NetworkReachability natural = Reachability::current();
  const NetworkReachability values[] = {
      NetworkReachability::NotReachable,
      NetworkReachability::ReachableViaCarrierDataNetwork,
      NetworkReachability::ReachableViaLocalAreaNetwork,
  };
  // Trying all three means at least two differ from the machine's own value, so an ignored
  // override can't pass by chance.
  for (NetworkReachability v : values) {
    Reachability::setOverride(v);
    EXPECT_EQ(Reachability::current(), v);
    runFrames(3);
    EXPECT_EQ(Reachability::current(), v);
  }
  Reachability::setOverride(std::nullopt);
  EXPECT_EQ(Reachability::current(), natural);
}

}  // namespace
