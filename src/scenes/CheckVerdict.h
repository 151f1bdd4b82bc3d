#pragma once

#include <optional>
#include <string>
#include <vector>

struct CheckLine;

/// What the editor's Check found on a level: why it is unfair, or the countdown and star times
/// the playtest's rules give it. The check worker hands it over as one JSON line, after lines of
/// progress.
struct CheckVerdict {
  std::vector<std::string> reasons;  // why the level is unfair, one sentence each; none: fair
  float time = 0.0f;        // the proposed countdown, seconds
  float twoStars = 0.0f;    // the proposed star times, seconds
  float threeStars = 0.0f;
  std::string note;         // a remark on the proposal (docs/playtest.md's notes); may be empty
  int runs = 0;             // drives the proposal is measured on

  bool fair() const { return reasons.empty(); }
  bool operator==(const CheckVerdict&) const = default;

  /// Returns the verdict as one JSON line, without the line break.
  std::string toJsonLine() const;
  /// Returns a progress line: `share` (0 … 1) of the check done.
  static std::string progressLine(double share);
  /// Reads one line of the worker's output; with neither of its parts set, `error` says what was
  /// wrong with it. Never throws.
  static CheckLine read(const std::string& text, std::string& error);
};

/// One line of the check worker's output read: its progress or its verdict.
struct CheckLine {
  std::optional<double> progress;  // share done, 0 … 1
  std::optional<CheckVerdict> verdict;
};
