#include "app/PlaytestRun.h"

#include <cmath>

#include <nlohmann/json.hpp>

DriverProfile PlaytestRun::profile() const {
  switch (driver) {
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

std::optional<PlaytestRun> PlaytestRun::fromJsonLine(const std::string& text, std::string& error) {
  const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
  if (!line.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  PlaytestRun run;
  try {
    run.level = line.at("level").get<int>() - 1;
    const auto driver = DriverProfile::parse(line.at("driver").get<std::string>());
    if (!driver || run.level < 0) {
      error = "no such driver or level";
      return std::nullopt;
    }
    run.driver = *driver;
    run.vehicle = line.at("vehicle").get<int>();
    run.seed = line.at("seed").get<std::uint64_t>();
    run.cruise = line.at("cruise").get<float>();
    run.ended = line.at("ended").get<bool>();
    run.completed = line.at("completed").get<bool>();
    run.seconds = line.at("seconds").get<double>();
    run.stars = line.at("stars").get<int>();
    run.scratches = line.at("scratches").get<int>();
    run.limit = line.at("limit").get<float>();
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return run;
}
