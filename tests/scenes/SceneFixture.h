#pragma once

#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutomationSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "support/EngineFixture.h"

namespace scenes_test {

/// A fresh run with every game scene registered, driven as the autoplay bot drives it: through
/// automation commands and queries. The network starts reachable, whatever the machine has.
class SceneFixture : public testing_support::EngineFixture {
 protected:
  SceneFixture();

  /// Loads scene `name` now and runs its first frame.
  void open(const std::string& name);
  /// Runs one automation command ("tap Canvas/MainPanel/PlayButton"); fails the test if it fails.
  void command(const std::string& line);
  /// Runs one automation query ("active NoInternetDialog") and returns its value.
  nlohmann::json query(const std::string& line);
  /// Runs frames until the active scene is `name`, at most `realSeconds`; fails the test if it
  /// never comes.
  void runUntilScene(const std::string& name, double realSeconds);
  /// Returns how many objects named `name` exist in the loaded scenes.
  int count(const std::string& name);
  /// Returns the object at `path`; fails the test (and returns null) when there is none.
  engine::GameObject* find(const std::string& path);
  /// Returns the anchored position of the UI element at `path`, in canvas units.
  engine::Vector2 anchoredPosition(const std::string& path);

  std::stringstream answers;
  std::unique_ptr<AutomationSession> session;
};

}  // namespace scenes_test
