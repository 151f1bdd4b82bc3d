/*
 * Builds each driver preset from the struct's defaults, setting only what differs from the bot,
 * and maps driver kinds to names and back.
 */
#include "app/DriverProfile.h"

DriverProfile DriverProfile::bot() { return {}; }

DriverProfile DriverProfile::person(float cruise, std::uint64_t seed) {
  DriverProfile p;
  p.kind = DriverKind::Person;
  p.pace.cruise = cruise;
  p.reactionDelay = kPersonDelay;
  p.throttleNoise = kPersonNoise;
  p.seed = seed;
  return p;
}

DriverProfile DriverProfile::expert() {
  DriverProfile p;
  p.kind = DriverKind::Expert;
  // A good player carries more speed through bends and brakes later and harder for the bay.
  p.pace = DrivePace{kExpertCruise, 7.0f, 3.0f, 3.5f};
  return p;
}

DriverProfile DriverProfile::throttleOnly() {
  DriverProfile p;
  p.kind = DriverKind::ThrottleOnly;
  return p;
}

const char* DriverProfile::name(DriverKind kind) {
  switch (kind) {
    case DriverKind::Bot: return "bot";
    case DriverKind::Person: return "person";
    case DriverKind::Expert: return "expert";
    case DriverKind::ThrottleOnly: return "throttle";
  }
  return "bot";
}

std::optional<DriverKind> DriverProfile::parse(const std::string& name) {
  // Searches through name(), so both directions share one set of spellings, matched exactly and
  // case-sensitively. A new kind must join this list as well as the switch, or its name won't
  // parse.
  for (DriverKind kind : {DriverKind::Bot, DriverKind::Person, DriverKind::Expert, DriverKind::ThrottleOnly}) {
    if (name == DriverProfile::name(kind)) return kind;
  }
  return std::nullopt;
}
