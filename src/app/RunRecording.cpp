/*
 * Writes a run's recording to a JSON file and reads it back. save() gathers the seed, screen,
 * starting store, reachability answers, frames and their steps into one object and adds a checksum
 * over it. load() accepts the file only if format, version, checksum and frame count agree, then
 * rebuilds the same fields. Each step travels as a small array led by a word, so stepJson and
 * parseStep must change together, as must the reachability letters. Failures reach the caller as
 * one line in `error`.
 */
#include "app/RunRecording.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

using nlohmann::json;
using Kind = RunRecording::Step::Kind;
using InputKind = engine::InputEvent::Kind;

namespace {

// The key marks the file as a recording and its value holds the format number, so load() checks
// both with one lookup.
constexpr const char* kFormatKey = "curbside-recording";
constexpr int kFormat = 1;

// FNV-1a over the recording's text without its checksum: a hand edit shows, no secret meant.
std::string checksumOf(const nlohmann::json& recording) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // The text is repeatable because this json type keeps object keys sorted: parsing a file and
  // dumping it again gives the same bytes, whatever order the keys were added in. An ordered json
  // type here would break that.
  for (unsigned char c : recording.dump()) hash = (hash ^ c) * 0x100000001b3ULL;
  char text[17];
  // Padded to 16 hex digits, which with the closing null fills the 17 characters exactly.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// load() maps these letters back, so a new enum value needs a letter in both places.
char reachabilityLetter(engine::NetworkReachability r) {
  switch (r) {
    case engine::NetworkReachability::NotReachable: return 'N';
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return 'C';
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return 'L';
  }
  return 'N';
}

// The braces build JSON arrays, as the elements are plain values and not key-value pairs: a tap on
// "Play" becomes ["tap","Play"]. Even a step without arguments stays an array, since parseStep
// reads its word at index 0.
json stepJson(const RunRecording::Step& s) {
  switch (s.kind) {
    case Kind::Tap: return {"tap", s.text};
    case Kind::Gui: return {"gui", s.text};
    case Kind::SetInt: return {"set", s.text, s.value};
    case Kind::SetString: return {"setstring", s.text, s.textValue};
    case Kind::Screen: return {"screen", s.value, s.height};
    case Kind::Input: break;
  }
  const engine::InputEvent& e = s.input;
  switch (e.kind) {
    case InputKind::Press: return {"press", std::string(engine::keyName(e.key))};
    case InputKind::Release: return {"release", std::string(engine::keyName(e.key))};
    case InputKind::Axis: return {"axis", e.axis, e.x};
    case InputKind::Pointer:
      // The mouse keeps the short form older recordings have; a finger adds its id.
      if (e.pointer == engine::Pointer::kMouse) return {"pointer", e.x, e.y, e.down};
      return {"pointer", e.x, e.y, e.down, e.pointer};
    case InputKind::MouseMove: return {"mouse", e.x, e.y};
    case InputKind::Wheel: return {"wheel", e.x};
    case InputKind::ReleaseAll: return {"releaseall"};
    case InputKind::Text: return {"type", e.text};
  }
  return json::array();
}

// Throws json errors on a damaged step; load() turns them into its one line.
RunRecording::Step parseStep(const json& j) {
  RunRecording::Step s;
  const std::string word = j.at(0).get<std::string>();
  auto key = [&j] {
    engine::Key k = engine::keyFromName(j.at(1).get<std::string>());
    // Key::Count stands for a name that matches no key. Throwing stops a misspelt key from
    // entering the replay as an event.
    if (k == engine::Key::Count) throw std::invalid_argument("unknown key " + j.at(1).dump());
    return k;
  };
  if (word == "tap" || word == "gui") {
    s.kind = word == "tap" ? Kind::Tap : Kind::Gui;
    s.text = j.at(1).get<std::string>();
  } else if (word == "set") {
    s.kind = Kind::SetInt;
    s.text = j.at(1).get<std::string>();
    s.value = j.at(2).get<int>();
  } else if (word == "setstring") {
    s.kind = Kind::SetString;
    s.text = j.at(1).get<std::string>();
    s.textValue = j.at(2).get<std::string>();
  } else if (word == "screen") {
    s.kind = Kind::Screen;
    s.value = j.at(1).get<int>();
    s.height = j.at(2).get<int>();
  } else if (word == "press" || word == "release") {
    s.input = {word == "press" ? InputKind::Press : InputKind::Release, key()};
  } else if (word == "axis") {
    s.input = {InputKind::Axis, engine::Key::Count, j.at(1).get<std::string>(), j.at(2).get<float>()};
  } else if (word == "pointer") {
    // Key::Count and {} fill the key and axis places, which a pointer event doesn't use. Four
    // elements mean the mouse; a fifth is the finger's id.
    s.input = {InputKind::Pointer, engine::Key::Count, {}, j.at(1).get<float>(), j.at(2).get<float>(),
               j.at(3).get<bool>(), j.size() > 4 ? j.at(4).get<int>() : engine::Pointer::kMouse};
  } else if (word == "mouse") {
    s.input = {InputKind::MouseMove, engine::Key::Count, {}, j.at(1).get<float>(), j.at(2).get<float>()};
  } else if (word == "releaseall") {
    s.input = {InputKind::ReleaseAll};
  } else if (word == "type") {
    s.input = {.kind = InputKind::Text, .text = j.at(1).get<std::string>()};
  } else if (word == "wheel") {
    s.input = {InputKind::Wheel, engine::Key::Count, {}, j.at(1).get<float>()};
  } else {
    throw std::invalid_argument("unknown step '" + word + "'");
  }
  return s;
}

}  // namespace

bool RunRecording::save(const std::filesystem::path& file, std::string& error) const {
  json store = json::array();
  for (const auto& e : this->store) {
    // The JSON type carries isText: a text "5" is written as a string and an integer 5 as a
    // number, and load() tells them apart by that alone.
    store.push_back(e.isText ? json{e.key, e.textValue} : json{e.key, e.intValue});
  }
  std::string answers;
  for (engine::NetworkReachability r : reachability) answers += reachabilityLetter(r);
  json frameList = json::array();
  for (const Frame& f : frames) {
    // Frames without steps shrink to a bare number: 0.02 alone, against [0.02,[["tap","Play"]]]
    // with a tap before the frame.
    if (f.before.empty()) {
      frameList.push_back(f.seconds);
      continue;
    }
    json steps = json::array();
    for (const Step& s : f.before) steps.push_back(stepJson(s));
    frameList.push_back({f.seconds, steps});
  }
  json trailing = json::array();
  for (const Step& s : after) trailing.push_back(stepJson(s));
  const json j = {{kFormatKey, kFormat},     {"version", version},
                  {"seed", seed},            {"screen", {screenWidth, screenHeight}},
                  {"store", store},          {"reachability", answers},
                  {"frames", frameList},     {"after", trailing},
                  {"frameCount", frames.size()}};
  json signed_ = j;
  // Computed over `j`, which has no checksum yet; load() erases the entry before it computes its
  // own. Anything added to the object must go into `j`, or the two sums differ.
  signed_["checksum"] = checksumOf(j);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << signed_.dump() << '\n';
  // A failed open ends up here as well, because the write above is skipped for it.
  if (!out) {
    error = "cannot write the recording '" + file.string() + "'";
    return false;
  }
  return true;
}

bool RunRecording::canWrite(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file, ec);
  // Refuses directories and devices before anything is opened.
  if (existed && !std::filesystem::is_regular_file(file, ec)) {
    error = "cannot write the recording '" + file.string() + "': not a file";
    return false;
  }
  // Opened for appending, an existing recording keeps its bytes until the run ends.
  const bool opened = std::ofstream(file, std::ios::binary | std::ios::app).good();
  // The trial open creates a missing file, so it is removed again. The stream was a temporary and
  // is closed by now; `ec` keeps a failed removal from throwing.
  if (!existed) std::filesystem::remove(file, ec);
  if (!opened) error = "cannot write the recording '" + file.string() + "'";
  return opened;
}

std::optional<RunRecording> RunRecording::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  // Some platforms let a stream open a directory, so that case is tested by itself.
  if (!in || std::filesystem::is_directory(file, ec)) {
    error = "cannot read the recording '" + file.string() + "'";
    return std::nullopt;
  }
  try {
    json j = json::parse(in);
    // The object test comes first because value() throws on anything else. A missing key gives 0,
    // which is no valid format.
    if (!j.is_object() || j.value(kFormatKey, 0) != kFormat) {
      error = "'" + file.string() + "' is not a recording";
      return std::nullopt;
    }
    RunRecording r;
    r.version = j.at("version").get<std::string>();
    // Compared before the checksum, so a recording from another version is reported as such and
    // not as changed.
    if (r.version != gameVersion()) {
      error = "the recording '" + file.string() + "' is from version " + r.version +
              "; this is version " + gameVersion();
      return std::nullopt;
    }
    const std::string checksum = j.value("checksum", std::string());
    j.erase("checksum");
    // A missing checksum reads as an empty string, which can't equal 16 digits, so the file is
    // refused.
    if (checksum != checksumOf(j) || j.value("frameCount", std::size_t{0}) != j.at("frames").size()) {
      error = "the recording '" + file.string() + "' was changed after it was written (its checksum or frame count "
              "doesn't match); record the run again";
      return std::nullopt;
    }
    r.seed = j.at("seed").get<std::uint64_t>();
    r.screenWidth = j.at("screen").at(0).get<int>();
    r.screenHeight = j.at("screen").at(1).get<int>();
    for (const json& e : j.at("store")) {
      engine::PrefStore::Entry entry;
      entry.key = e.at(0).get<std::string>();
      entry.isText = e.at(1).is_string();
      if (entry.isText) entry.textValue = e.at(1).get<std::string>();
      else entry.intValue = e.at(1).get<int>();
      r.store.push_back(std::move(entry));
    }
    // One letter per answer, in the order given: "LLN" is two answers of local network and then
    // one of no network.
    for (char c : j.at("reachability").get<std::string>()) {
      using engine::NetworkReachability;
      if (c == 'N') r.reachability.push_back(NetworkReachability::NotReachable);
      else if (c == 'C') r.reachability.push_back(NetworkReachability::ReachableViaCarrierDataNetwork);
      else if (c == 'L') r.reachability.push_back(NetworkReachability::ReachableViaLocalAreaNetwork);
      else throw std::invalid_argument(std::string("unknown reachability answer '") + c + "'");
    }
    for (const json& f : j.at("frames")) {
      Frame frame;
      if (f.is_number()) {
        frame.seconds = f.get<double>();
      } else {
        frame.seconds = f.at(0).get<double>();
        for (const json& s : f.at(1)) frame.before.push_back(parseStep(s));
      }
      r.frames.push_back(std::move(frame));
    }
    // Steps that came after the last frame have no frame to hang on and are kept in a list of
    // their own.
    for (const json& s : j.at("after")) r.after.push_back(parseStep(s));
    return r;
  } catch (const std::exception& e) {
    // Parse errors, missing fields, wrong types and the invalid_argument throws all arrive here.
    // `r` is local to the try block, so no half-read recording is returned.
    error = "the recording '" + file.string() + "' is damaged: " + e.what();
    return std::nullopt;
  }
}
