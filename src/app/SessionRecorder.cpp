/*
 * Collects a run in two stages: steps from the input listener and the automation notes gather in a
 * pending list, and each frame start moves that list, with the time step, into the recording. The
 * listener and the answer hook hold this object's pointer, so the destructor unhooks both.
 */
#include "app/SessionRecorder.h"

#include "platform/core/Engine.h"
#include "platform/device/Reachability.h"
#include "platform/ui/Screen.h"

using Step = RunRecording::Step;

SessionRecorder::SessionRecorder(engine::Engine& engine, std::uint64_t seed) : engine_(engine) {
  recording_.seed = seed;
  recording_.screenWidth = engine::Screen::width();
  recording_.screenHeight = engine::Screen::height();
  screenWidth_ = recording_.screenWidth;
  screenHeight_ = recording_.screenHeight;
  recording_.store = engine::PrefStore::active().entries();
  engine_.input().setFeedListener([this](const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::Axis) {
      auto [it, fresh] = axes_.try_emplace(e.axis, e.x);
      // The first value fed for an axis is kept even when it is 0.
      if (!fresh && it->second == e.x) return;  // feeding the same value changes nothing
      it->second = e.x;
    } else if (e.kind == engine::InputEvent::Kind::ReleaseAll) {
      // Without this, an axis fed 1, released and fed 1 again would look unchanged, and the second
      // press would be lost.
      for (auto& [name, value] : axes_) value = 0.0f;  // releaseAll zeroes every axis
    }
    Step step;
    step.input = e;
    add(std::move(step));
  });
  engine::Reachability::setAnswerHook([this](engine::NetworkReachability answer) {
    recording_.reachability.push_back(answer);
    return answer;
  });
}

SessionRecorder::~SessionRecorder() {
  engine_.input().setFeedListener(nullptr);
  engine::Reachability::setAnswerHook(nullptr);
}

void SessionRecorder::add(Step step) { pending_.push_back(std::move(step)); }

void SessionRecorder::tapped(const std::string& path) { add({Step::Kind::Tap, {}, path}); }

void SessionRecorder::guiClicked(const std::string& label) { add({Step::Kind::Gui, {}, label}); }

void SessionRecorder::storedInt(const std::string& key, int value) {
  add({Step::Kind::SetInt, {}, key, {}, value});
}

void SessionRecorder::storedString(const std::string& key, const std::string& value) {
  add({Step::Kind::SetString, {}, key, value});
}

void SessionRecorder::frameStarting(double realSeconds) {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // The size step joins the pending list before it is closed below, so a replay resizes ahead of
  // this same frame.
  if (width != screenWidth_ || height != screenHeight_) {
    screenWidth_ = width;
    screenHeight_ = height;
    add({Step::Kind::Screen, {}, {}, {}, width, height});
  }
  recording_.frames.push_back({realSeconds, std::move(pending_)});
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  pending_.clear();
}

bool SessionRecorder::save(const std::filesystem::path& file, std::string& error) const {
  // Works on a copy, so recording can go on after a save and the pending steps still reach their
  // frame.
  RunRecording whole = recording_;
  whole.after = pending_;
  return whole.save(file, error);
}
