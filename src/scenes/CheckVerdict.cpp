/*
 * Writes and reads the one-line JSON messages in which a check reports its progress and its
 * result. toJsonLine and progressLine build the lines; read takes one back and returns either a
 * progress share or a verdict, never both. It checks types, ranges and the order of the times
 * before handing a verdict on. On failure it sets error and returns a default CheckLine, dropping
 * what it had read so far.
 */
#include "scenes/CheckVerdict.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace {

constexpr double kMaxSeconds = 100000.0;  // above any countdown a level file takes
constexpr std::size_t kMaxReasons = 20;

// Reads the seconds `name` of `verdict` when it is a number in [0, kMaxSeconds].
std::optional<float> seconds(const nlohmann::json& verdict, const char* name, std::string& error) {
  const auto found = verdict.find(name);
  // The type test comes first because get<double> throws on a value such as a text.
  if (found == verdict.end() || !found->is_number() || !(found->get<double>() >= 0.0) ||
      found->get<double>() > kMaxSeconds) {
    error = std::string("the verdict's ") + name + " must be seconds from 0 to 100000";
    return std::nullopt;
  }
  return found->get<float>();
}

// Seconds to a tenth, as a double: a float's digits would show in the line.
double tenths(float seconds) { return std::round(static_cast<double>(seconds) * 10.0) / 10.0; }

}  // namespace

std::string CheckVerdict::toJsonLine() const {
  // The ordered type keeps the keys as inserted, where plain json would sort them.
  nlohmann::ordered_json verdict;
  verdict["reasons"] = reasons;
  verdict["time"] = tenths(time);
  verdict["two"] = tenths(twoStars);
  verdict["three"] = tenths(threeStars);
  verdict["note"] = note;
  verdict["runs"] = runs;
  // Without an indent dump writes no line breaks, and it escapes those inside texts, so the result
  // stays on one line.
  return nlohmann::ordered_json{{"verdict", verdict}}.dump();
}

std::string CheckVerdict::progressLine(double share) {
  // Three decimals keep the line short: 0.12345 is written as 0.123.
  return nlohmann::json{{"progress", std::round(share * 1000.0) / 1000.0}}.dump();
}

CheckLine CheckVerdict::read(const std::string& text, std::string& error) {
  // The false turns off exceptions: bad syntax yields a discarded value, which is no object and so
  // fails the next test.
  const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
  if (!line.is_object()) {
    error = "the check's output is not a JSON object";
    return {};
  }
  // Progress is looked for first, so a line holding both keys counts as progress.
  if (const auto progress = line.find("progress"); progress != line.end()) {
    if (!progress->is_number() || !(progress->get<double>() >= 0.0) || progress->get<double>() > 1.0) {
      error = "the check's progress must be a share from 0 to 1";
      return {};
    }
    return {progress->get<double>(), std::nullopt};
  }
  const auto found = line.find("verdict");
  if (found == line.end() || !found->is_object()) {
    error = "the check's output holds neither progress nor a verdict";
    return {};
  }
  const nlohmann::json& v = *found;
  CheckVerdict verdict;
  const auto reasons = v.find("reasons");
  if (reasons == v.end() || !reasons->is_array() || reasons->size() > kMaxReasons) {
    error = "the verdict's reasons must be a list of at most 20 texts";
    return {};
  }
  for (const nlohmann::json& reason : *reasons) {
    if (!reason.is_string()) {
      error = "the verdict's reasons must be texts";
      return {};
    }
    verdict.reasons.push_back(reason.get<std::string>());
  }
  // Each time is read only if the one before it was good. The error therefore names the first bad
  // one, and a set `three` proves all are set.
  const std::optional<float> time = seconds(v, "time", error);
  const std::optional<float> two = time ? seconds(v, "two", error) : std::nullopt;
  const std::optional<float> three = two ? seconds(v, "three", error) : std::nullopt;
  if (!three) return {};
  verdict.time = *time;
  verdict.twoStars = *two;
  verdict.threeStars = *three;
  // The note and the run count are optional: one missing or of the wrong type keeps its default
  // and fails nothing.
  if (const auto note = v.find("note"); note != v.end() && note->is_string()) verdict.note = note->get<std::string>();
  if (const auto runs = v.find("runs"); runs != v.end() && runs->is_number_integer()) {
    // Clamped in 64 bits before narrowing to int: 5000000 becomes 1000000, and -3 becomes 0.
    verdict.runs = static_cast<int>(std::clamp<std::int64_t>(runs->get<std::int64_t>(), 0, 1000000));
  }
  // Only a fair verdict needs its times in order. Three stars at 20, two at 30 and a countdown of
  // 60 pass; 30, 30 and 60 fail, since equal times are refused.
  if (verdict.fair() && !(verdict.threeStars > 0.0f && verdict.threeStars < verdict.twoStars &&
                          verdict.twoStars < verdict.time)) {
    error = "the verdict's times must rise from three stars to two to the countdown";
    return {};
  }
  return {std::nullopt, std::move(verdict)};
}
