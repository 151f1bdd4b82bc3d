#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/DrivePace.h"

/// Who sits at the wheel of a LevelDriver.
enum class DriverKind {
  Bot,           // the autoplay bot: exact, at 13 m/s
  Person,        // a person: 0.25 s late, an unsteady throttle, at a cruise of its own
  Expert,        // a good player: exact and brisk
  ThrottleOnly,  // full throttle, no steering, no brake
};

/// How one driver drives: its pace, its reaction time and how unsteady its throttle is.
struct DriverProfile {
  static constexpr double kPersonDelay = 0.25;  // seconds between seeing and acting
  static constexpr float kPersonNoise = 0.1f;   // ± share of the throttle
  static constexpr float kExpertCruise = 17.0f;  // m/s

  DriverKind kind = DriverKind::Bot;
  DrivePace pace;
  double reactionDelay = 0.0;  // seconds
  float throttleNoise = 0.0f;  // ± share, redrawn every 0.3 s
  std::uint64_t seed = 1;      // of the throttle noise

  /// Returns the autoplay bot.
  static DriverProfile bot();
  /// Returns a person cruising at `cruise` m/s whose throttle wavers as `seed` draws.
  static DriverProfile person(float cruise, std::uint64_t seed);
  /// Returns the expert.
  static DriverProfile expert();
  /// Returns the driver who only holds the throttle.
  static DriverProfile throttleOnly();

  /// Returns "bot", "person", "expert" or "throttle".
  static const char* name(DriverKind kind);
  /// Returns the kind `name` names; nullopt for anything else.
  static std::optional<DriverKind> parse(const std::string& name);
};
