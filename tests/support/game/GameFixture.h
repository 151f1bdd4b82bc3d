#pragma once

#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutomationSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// A fresh run with every game scene registered, driven as the autoplay bot drives it: through
/// automation commands and queries. The network starts reachable, whatever the machine has.
class GameFixture : public EngineFixture {
 protected:
  GameFixture();

  /// Loads scene `name` now and runs its first frame.
  void open(const std::string& name);
  /// Opens the gameplay scene on stored level `level` (free mode when `freeMode`), confirms the
  /// objective and returns the vehicle being driven; runs no further frames.
  engine::GameObject& startLevel(int level, bool freeMode = false);
  /// Runs one automation command ("tap Canvas/MainPanel/PlayButton"); fails the test if it fails.
  void command(const std::string& line);
  /// Taps the UI element at `path`; fails the test if the tap is refused.
  void tap(const std::string& path) { command("tap " + path); }
  /// Runs one automation query ("active NoInternetDialog") and returns its value.
  nlohmann::json query(const std::string& line);
  /// Returns the object at `path`; fails the test (and returns null) when there is none.
  engine::GameObject* find(const std::string& path);
  /// Returns whether the object at `path` is active in the hierarchy; false when missing.
  bool active(const std::string& path);
  /// Returns the content of the Text at `path`.
  std::string text(const std::string& path);
  /// Returns the anchored position of the UI element at `path`, in canvas units.
  engine::Vector2 anchoredPosition(const std::string& path);
  /// Returns the active scene's name.
  const std::string& sceneName() { return engine().activeScene().name(); }
  /// Runs frames until the active scene is `name` or `realSeconds` have passed; returns the real
  /// seconds it took (more than `realSeconds` when it never came).
  double runUntilScene(const std::string& name, double realSeconds);

  std::stringstream answers;
  std::unique_ptr<AutomationSession> session;
};

}  // namespace testing_support
