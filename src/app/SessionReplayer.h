#pragma once

#include <iosfwd>

#include "app/RunOptions.h"

/// Plays a `--record` recording back headless (`--replay`): the recorded seed, screen size and
/// starting store, then each frame's steps and time step, with the recorded reachability answers.
/// The game writes the same log lines and leaves the same store as the recorded run did.
class SessionReplayer {
 public:
  /// Prepares to replay `options.replayFile` into `options.storeFile` (a fresh temporary store
  /// when empty); errors go to `errors`.
  SessionReplayer(RunOptions options, std::ostream& errors) : options_(std::move(options)), errors_(errors) {}
  /// Replays to the recording's last frame or until the game quits; returns the exit code: 0,
  /// or 2 with one line when the recording can't be read, is from another version, or the store
  /// file already exists.
  int run();

 private:
  RunOptions options_;
  std::ostream& errors_;
};
