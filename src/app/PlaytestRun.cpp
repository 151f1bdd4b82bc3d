/*
 * Chooses the driver profile for a run and carries a run to and from one JSON line. The writer and
 * the reader share a set of keys and a level counted from 1, so a change to one needs the same
 * change in the other. Reading goes in two stages: four whole numbers pass a range check first,
 * then the remaining fields go through accessors that throw, and a failure in either stage yields
 * no run at all.
 */
#include "app/PlaytestRun.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

DriverProfile PlaytestRun::profile() const {
  switch (driver) {
    // The cruise enters as tenths of a m/s cut to a whole number: seed 1, level 0, vehicle 0 and
    // cruise 13.0 give 1000003 + 130 = 1000133. The same run therefore gets the same noise seed
    // again.
    case DriverKind::Person: {
      // Each level, car and cruise draws its own throttle from the run's seed.
      const std::uint64_t noiseSeed = seed * 1000003u + static_cast<std::uint64_t>(level) * 7919u +
                                      static_cast<std::uint64_t>(vehicle) * 104729u +
                                      static_cast<std::uint64_t>(cruise * 10.0f);
      return DriverProfile::person(cruise, noiseSeed);
    }
    case DriverKind::Expert: return DriverProfile::expert();
    case DriverKind::ThrottleOnly: return DriverProfile::throttleOnly();
    case DriverKind::Bot: break;
  }
  return DriverProfile::bot();
}

std::string PlaytestRun::toJsonLine() const {
  nlohmann::ordered_json line;
  line["level"] = level + 1;
  line["driver"] = DriverProfile::name(driver);
  line["vehicle"] = vehicle;
  line["seed"] = seed;
  line["cruise"] = cruise;
  line["ended"] = ended;
  line["completed"] = completed;
  line["seconds"] = std::round(seconds * 1000.0) / 1000.0;
  line["stars"] = stars;
  line["scratches"] = scratches;
  line["limit"] = limit;
  return line.dump();
}

namespace {

// Reads the whole number `name` of `line` when it lies in [lowest, highest]; checked before it
// narrows, since a float or a huge value would not fit an int.
std::optional<int> whole(const nlohmann::json& line, const char* name, std::int64_t lowest, std::int64_t highest,
                         std::string& error) {
  const auto found = line.find(name);
  // The order matters: the end test guards the access, and the kind is tested before get reads the
  // number.
  if (found == line.end() || !found->is_number_integer() || found->get<std::int64_t>() < lowest ||
      found->get<std::int64_t>() > highest) {
    error = std::string(name) + " must be a whole number from " + std::to_string(lowest) + " to " +
            std::to_string(highest);
    return std::nullopt;
  }
  return static_cast<int>(found->get<std::int64_t>());
}

}  // namespace

std::optional<PlaytestRun> PlaytestRun::fromJsonLine(const std::string& text, std::string& error) {
  // With exceptions off, malformed text parses to a discarded value, which is no object, so it
  // ends in the same error as a valid array or number.
  const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
  if (!line.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  PlaytestRun run;
  const std::optional<int> level = whole(line, "level", 1, 100000, error);
  const std::optional<int> vehicle = whole(line, "vehicle", 0, 1000, error);
  const std::optional<int> stars = whole(line, "stars", 0, 3, error);
  const std::optional<int> scratches = whole(line, "scratches", 0, 1000000, error);
  // All four are read before this test, so with several out of range the error names the last one:
  // a bad level and bad stars report stars.
  if (!level || !vehicle || !stars || !scratches) return std::nullopt;
  run.level = *level - 1;
  run.vehicle = *vehicle;
  run.stars = *stars;
  run.scratches = *scratches;
  // at throws on a missing key and get on a wrong type; both become the error text.
  try {
    const auto driver = DriverProfile::parse(line.at("driver").get<std::string>());
    if (!driver) {
      error = "no such driver";
      return std::nullopt;
    }
    run.driver = *driver;
    run.seed = line.at("seed").get<std::uint64_t>();
    run.cruise = line.at("cruise").get<float>();
    run.ended = line.at("ended").get<bool>();
    run.completed = line.at("completed").get<bool>();
    run.seconds = line.at("seconds").get<double>();
    run.limit = line.at("limit").get<float>();
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return run;
}
