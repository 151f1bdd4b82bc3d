/*
 * Turns parsed script lines into actions on a running engine and into JSON answers. A script is
 * read line by line, and each command is looked up by its word in one table and handed to the
 * matching handler, which checks its arguments before acting. Time passes only in handlers that
 * advance frames, so input set by one command is seen by the frames a later command runs. Log
 * lines gather between queries, finger positions are kept from touch to lift, and the level driver
 * lives on from one drive to the next.
 */
#include "app/AutomationSession.h"

#include "app/DriverProfile.h"
#include "app/LevelDriver.h"
#include "app/LevelReadings.h"
#include "level/GameController.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/FrameCapture.h"
#include "app/ObjectPath.h"
#include "app/SessionRecorder.h"
#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/device/Reachability.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/GuiModule.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace {

// Accepts a whole number only if it fills the entire word. A value too big for int fails as well,
// and so does an empty word. On a false return `out` may already have been written, so callers
// must not use it.
bool parseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // For "12x" the conversion succeeds with 12 but stops at the x; comparing the end pointer is
  // what rejects it.
  return ec == std::errc{} && p == s.data() + s.size();
}

// Infinity and NaN are refused here, so the range checks in the handlers only ever compare finite
// numbers.
bool parseDouble(const std::string& s, double& out) {
  return engine::parseDecimal(s, out) && std::isfinite(out);
}

// The count must match exactly: extra words fail just as missing ones do. `usage` completes the
// sentence "<command> takes ...", so it is worded as a noun phrase.
bool needArgs(const AutomationCommand& c, std::size_t n, const char* usage, std::string& error) {
  if (c.args.size() == n) return true;
  error = c.name + " takes " + usage;
  return false;
}

// The object a command names, or an error saying it isn't there.
engine::GameObject* objectAt(const AutomationCommand& c, std::string& error) {
  // The path is the whole text after the command word rather than the first argument, so object
  // names with blanks in them work without quoting.
  if (c.text.empty()) {
    error = c.name + " needs an object path";
    return nullptr;
  }
  engine::GameObject* go = findObjectByPath(c.text);
  if (!go) error = "no object at '" + c.text + "'";
  return go;
}

}  // namespace

// `engine`, `out` and `capture` are kept as references or a bare pointer, so all three must
// outlive the session. Log lines are gathered from here on, before any command runs.
AutomationSession::AutomationSession(engine::Engine& engine, double frameTime, std::ostream& out,
                                     FrameCapture* capture)
    : engine_(engine), frameTime_(frameTime), out_(out), capture_(capture) {
  engine::UiEventSystem::install();
  engine::GuiModule::install();
  logListener_ = engine::Log::addListener([this](const engine::LogMessage& m) {
    // A long run with no log query keeps only the newest lines.
    if (logSinceQuery_.size() >= kLogLinesKept) {
      // With 1000 lines held, the next one pushes out the oldest and raises the dropped count by
      // one, which the next log answer reports.
      logSinceQuery_.pop_front();
      ++logLinesDropped_;
    }
    logSinceQuery_.push_back(m);
  });
}

// The listener holds `this`, so it has to be removed before the members it writes to are gone.
AutomationSession::~AutomationSession() { engine::Log::removeListener(logListener_); }

// The one place that ties a script word to its handler; a new command needs an entry here. The
// table is built on the first call and shared by all sessions, which works because it holds member
// pointers and no session state.
const std::map<std::string, AutomationSession::Handler>& AutomationSession::handlers() {
  static const std::map<std::string, Handler> table = {
      {"wait", &AutomationSession::wait},         {"frames", &AutomationSession::frames},
      {"tap", &AutomationSession::tap},           {"gui", &AutomationSession::gui},
      {"press", &AutomationSession::key<true>},   {"release", &AutomationSession::key<false>},
      {"hold", &AutomationSession::hold},         {"network", &AutomationSession::network},
      {"drive", &AutomationSession::drive},
      {"mouse", &AutomationSession::mouse},       {"wheel", &AutomationSession::wheel},
      {"set", &AutomationSession::set},           {"setstring", &AutomationSession::setString},
      {"scene", &AutomationSession::scene},       {"active", &AutomationSession::active},
      {"position", &AutomationSession::position}, {"text", &AutomationSession::text},
      {"pref", &AutomationSession::pref},         {"prefstring", &AutomationSession::prefString},
      {"timescale", &AutomationSession::timeScale}, {"volume", &AutomationSession::volume},
      {"coins", &AutomationSession::coins},       {"log", &AutomationSession::log},
      {"capture", &AutomationSession::capture},   {"rect", &AutomationSession::rect},
      {"focus", &AutomationSession::focus},       {"touch", &AutomationSession::touch},
      {"lift", &AutomationSession::lift},         {"targets", &AutomationSession::targets},
      {"type", &AutomationSession::type},
  };
  return table;
}

bool AutomationSession::run(const AutomationCommand& command, std::string& error) {
  auto it = handlers().find(command.name);
  if (it == handlers().end()) {
    error = "unknown command '" + command.name + "'";
    return false;
  }
  // The table holds pointers to members, so the handler is bound to this session at the call.
  return (this->*it->second)(command, error);
}

namespace {

// The error as one line of text: control bytes (a NUL from a damaged script, a carriage return)
// are shown as \xNN rather than written to the terminal.
std::string printableLine(std::string_view text) {
  // Bytes are read as unsigned so that those of 0x80 and above, as in UTF-8 text, pass through
  // unchanged instead of comparing as negative. A carriage return, 0x0d, becomes the four
  // characters \x0d: the high half gives 0 and the low half d.
  std::string line;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      constexpr char kHex[] = "0123456789abcdef";
      line += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

}  // namespace

// Stops at the first failing command, since later ones usually depend on it. A quit asked for by
// the game ends the script early but counts as success.
bool AutomationSession::runScript(std::istream& script, std::ostream& errors) {
  std::string source;
  // The counter rises for blank lines and comments too, because `continue` still runs the loop's
  // increment; reported numbers therefore match the script as an editor shows it.
  for (int line = 1; std::getline(script, source); ++line) {
    AutomationCommand command;
    if (!AutomationCommand::parse(source, line, command)) continue;
    std::string error;
    if (!run(command, error)) {
      errors << "script line " << line << ": " << printableLine(error) << '\n';
      return false;
    }
    if (engine_.quitRequested()) break;
  }
  return true;
}

void AutomationSession::advanceFrames(int frames) {
  // The quit request is checked before each frame, so a long wait ends with the frame in which the
  // game asks to quit. A count of 0 or less runs nothing.
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.frame(frameTime_);
}

// ---- time -----------------------------------------------------------------------------------

bool AutomationSession::wait(const AutomationCommand& c, std::string& error) {
  // Real seconds are turned into frames of the fixed frame time: at 1/60 s, 0.1 s gives 6 frames,
  // and 0.02 s, being 1.2 frames, gives 1.
  double seconds = 0;
  if (!needArgs(c, 1, "seconds of real time", error)) return false;
  if (!parseDouble(c.args[0], seconds) || seconds < 0) {
    error = "wait needs seconds of 0 or more, not '" + c.args[0] + "'";
    return false;
  }
  // Whole frames, rounded, so a script's timing doesn't drift with floating-point sums.
  const double frames = std::round(seconds / frameTime_);
  // Written as a negated `<=` so that NaN, as 0 seconds over a zero frame time would give, is
  // refused too. Without this check the cast to int below would be undefined for huge waits.
  if (!(frames <= std::numeric_limits<int>::max())) {
    error = "wait of '" + c.args[0] + "' seconds is more than " +
            std::to_string(std::numeric_limits<int>::max()) + " frames";
    return false;
  }
  advanceFrames(static_cast<int>(frames));
  return true;
}

bool AutomationSession::frames(const AutomationCommand& c, std::string& error) {
  int n = 0;
  if (!needArgs(c, 1, "a number of frames", error)) return false;
  if (!parseInt(c.args[0], n) || n < 0) {
    error = "frames needs a whole number of 0 or more, not '" + c.args[0] + "'";
    return false;
  }
  advanceFrames(n);
  return true;
}

// ---- input ----------------------------------------------------------------------------------

bool AutomationSession::tap(const AutomationCommand& c, std::string& error) {
  engine::GameObject* go = objectAt(c, error);
  if (!go) return false;
  // An inactive object gets its own message, so a script's author can tell a hidden button from
  // one that refuses the tap.
  if (!go->activeInHierarchy()) {
    error = "'" + c.text + "' is inactive";
    return false;
  }
  // The recorder hears of the tap before the click is delivered, so the tap comes ahead of
  // anything the click itself sets off, such as a store write or a scene change.
  if (recorder_) recorder_->tapped(c.text);
  if (!engine::UiEventSystem::install().clickObject(*go)) {
    error = "'" + c.text + "' is not interactable or takes no taps";
    return false;
  }
  return true;
}

bool AutomationSession::gui(const AutomationCommand& c, std::string& error) {
  if (c.text.empty()) {
    error = "gui needs a button label";
    return false;
  }
  if (recorder_) recorder_->guiClicked(c.text);
  // The click is only queued; it lands when a button with this label is drawn. One frame is
  // therefore run before the request is asked whether it was taken, which means that every gui
  // command also moves the game on by a frame.
  auto request = engine::GuiModule::install().queueClick(c.text);
  advanceFrames(1);
  if (!request->clicked()) {
    error = "no GUI button labelled '" + c.text + "' was drawn";
    return false;
  }
  return true;
}

// One body serves press and release, chosen at compile time by `Down`. Neither runs a frame, so a
// script must advance time between the two for the game to see the key held.
template <bool Down>
bool AutomationSession::key(const AutomationCommand& c, std::string& error) {
  if (!needArgs(c, 1, "a key name", error)) return false;
  const engine::Key key = engine::keyFromName(c.args[0]);
  // `Key::Count` is the result for a name that matches no key, and it must not reach the input
  // state as if it were one.
  if (key == engine::Key::Count) {
    error = "unknown key '" + c.args[0] + "'";
    return false;
  }
  if constexpr (Down) {
    engine_.input().pressKey(key);
  } else {
    engine_.input().releaseKey(key);
  }
  return true;
}

// The value stays on the axis after the command returns, until another hold, a drive or something
// else changes it.
bool AutomationSession::hold(const AutomationCommand& c, std::string& error) {
  struct Axis {
    const char* word;
    const char* axis;
    double min;
  };
  // Only steering has a negative side: "hold steer -0.5" is accepted, while "hold brake -0.5"
  // fails with a message giving the range 0 to 1.
  static const Axis axes[] = {
      {"throttle", "Throttle", 0}, {"brake", "Brake", 0}, {"handbrake", "Handbrake", 0},
      {"steer", "Steer", -1}};
  if (!needArgs(c, 2, "an input (throttle, brake, handbrake, steer) and a value", error)) return false;
  for (const Axis& a : axes) {
    if (c.args[0] != a.word) continue;
    double v = 0;
    if (!parseDouble(c.args[1], v) || v < a.min || v > 1) {
      error = std::string("hold ") + a.word + " needs a value from " + (a.min < 0 ? "-1" : "0") +
              " to 1, not '" + c.args[1] + "'";
      return false;
    }
    engine_.input().setAxis(a.axis, static_cast<float>(v));
    return true;
  }
  error = "unknown vehicle input '" + c.args[0] + "'";
  return false;
}

// Lets the bot play the current level for up to the given time, returning sooner if the level
// ends. Ending early is still a success, so a script has to query the outcome itself.
bool AutomationSession::drive(const AutomationCommand& c, std::string& error) {
  double seconds = 0;
  if (!needArgs(c, 1, "seconds of real time", error)) return false;
  // The one-hour ceiling also bounds the frame count, which is cast to int further down.
  if (!parseDouble(c.args[0], seconds) || seconds < 0 || seconds > 3600) {
    error = "drive needs seconds from 0 to 3600, not '" + c.args[0] + "'";
    return false;
  }
  const engine::Ref<GameController> controller = GameController::Instance();
  if (!controller || !controller->currentVehicle || controller->isFreeMode) {
    error = "drive needs a level running in the gameplay scene";
    return false;
  }
  // A driver belongs to one level's controller. Consecutive drives in the same level go on with
  // the same driver and whatever it remembers; a new controller, as after a level is reloaded,
  // gets a fresh one.
  if (!driver_ || driven_ != controller) {
    driver_ = std::make_unique<LevelDriver>(*controller, DriverProfile::bot());
    driven_ = controller;
  }
  // The null test must come first: a frame may unload the scene and destroy the controller, after
  // which the reference reads null and its level can't be read.
  const auto ended = [&controller] { return !controller || LevelReadings::ended(*controller); };
  engine::InputState& input = engine_.input();
  const int frames = static_cast<int>(std::round(seconds / frameTime_));
  for (int frame = 0; frame < frames && !ended(); ++frame) {
    // Decide, apply, then one frame: each decision rests on the state left by the frame before.
    // Two seconds at 1/60 s make 120 such rounds.
    const DriveInputs in = driver_->decide(*controller);
    in.applyTo(input);
    advanceFrames(1);
  }
  // Default inputs are all zero, so the pedals, steering and handbrake are let go and the vehicle
  // doesn't keep the bot's last inputs. This also clears values set by an earlier hold.
  DriveInputs{}.applyTo(input);
  return true;
}

bool AutomationSession::mouse(const AutomationCommand& c, std::string& error) {
  double dx = 0, dy = 0;
  if (!needArgs(c, 2, "the motion along \"Mouse X\" and \"Mouse Y\"", error)) return false;
  if (!parseDouble(c.args[0], dx) || !parseDouble(c.args[1], dy)) {
    error = "mouse needs two numbers, not '" + c.args[0] + "' '" + c.args[1] + "'";
    return false;
  }
  engine_.input().moveMouse(static_cast<float>(dx), static_cast<float>(dy));
  return true;
}

bool AutomationSession::wheel(const AutomationCommand& c, std::string& error) {
  double amount = 0;
  if (!needArgs(c, 1, "the turn along \"Mouse ScrollWheel\"", error)) return false;
  if (!parseDouble(c.args[0], amount)) {
    error = "wheel needs a number, not '" + c.args[0] + "'";
    return false;
  }
  engine_.input().scrollWheel(static_cast<float>(amount));
  return true;
}

namespace {

// Fingers a script can put down at once: more than two hands' worth is a typo.
constexpr int kMaxFingers = 10;

bool parseFinger(const std::string& word, int& finger, std::string& error) {
  double n = 0;
  // The word is read as a decimal and must equal its own floor, so 2.5 is refused. The range is
  // checked before the cast, which keeps the conversion to int well defined.
  if (!parseDouble(word, n) || n != std::floor(n) || n < 1 || n > kMaxFingers) {
    error = "a finger is a number from 1 to " + std::to_string(kMaxFingers) + ", not '" + word + "'";
    return false;
  }
  finger = static_cast<int>(n);
  return true;
}

}  // namespace

bool AutomationSession::type(const AutomationCommand& c, std::string& error) {
  if (c.text.empty()) {
    error = "type needs the text to type";
    return false;
  }
  engine_.input().typeText(c.text);
  return true;
}

// Puts a finger down, or moves it if it is already touching. It stays down across frames until
// lift; a drag is a series of touches with frames between them.
bool AutomationSession::touch(const AutomationCommand& c, std::string& error) {
  int finger = 0;
  double x = 0, y = 0;
  if (!needArgs(c, 3, "a finger (1 to 10) and the point X Y in pixels from the top-left corner", error)) return false;
  if (!parseFinger(c.args[0], finger, error)) return false;
  if (!parseDouble(c.args[1], x) || !parseDouble(c.args[2], y)) {
    error = "touch needs a point of two numbers, not '" + c.args[1] + "' '" + c.args[2] + "'";
    return false;
  }
  // Scripts think in image rows, as rect answers; the engine's pointers count from the bottom.
  const engine::Vector2 at{static_cast<float>(x), static_cast<float>(engine::Screen::height() - y)};
  // Remembered in engine coordinates, already flipped: on a screen 720 high, a script's Y of 100
  // is stored as 620. Lift needs this point, as it is given only the finger.
  fingers_[finger] = at;
  engine_.input().setPointer(at.x, at.y, true, finger);
  return true;
}

bool AutomationSession::lift(const AutomationCommand& c, std::string& error) {
  int finger = 0;
  if (!needArgs(c, 1, "a finger (1 to 10)", error)) return false;
  if (!parseFinger(c.args[0], finger, error)) return false;
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) {
    error = "finger " + c.args[0] + " is not touching";
    return false;
  }
  // The finger is released where it last touched, so it doesn't jump on the way up. The entry is
  // erased only afterwards, because the iterator is still read here.
  engine_.input().setPointer(it->second.x, it->second.y, false, finger);
  fingers_.erase(it);
  return true;
}

bool AutomationSession::network(const AutomationCommand& c, std::string& error) {
  if (!needArgs(c, 1, "none, carrier, lan or auto", error)) return false;
  using engine::NetworkReachability;
  const std::string& w = c.args[0];
  if (w == "none") {
    engine::Reachability::setOverride(NetworkReachability::NotReachable);
  } else if (w == "carrier") {
    engine::Reachability::setOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  } else if (w == "lan") {
    engine::Reachability::setOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  } else if (w == "auto") {
    // An empty override hands the answer back to the device's real network state.
    engine::Reachability::setOverride(std::nullopt);
  } else {
    error = "network takes none, carrier, lan or auto, not '" + w + "'";
    return false;
  }
  return true;
}

bool AutomationSession::focus(const AutomationCommand& c, std::string& error) {
  if (!needArgs(c, 1, "lost or gained", error)) return false;
  const std::string& w = c.args[0];
  if (w != "lost" && w != "gained") {
    error = "focus takes lost or gained, not '" + w + "'";
    return false;
  }
  // What the window does when another window takes the focus or it is minimised.
  if (w == "lost") engine_.input().releaseAll();
  // Inputs are released before the game is told it lost focus. Any word but the two was turned
  // away above, so "not gained" can only mean lost.
  engine::Application::setFocused(w == "gained");
  return true;
}

// ---- store ----------------------------------------------------------------------------------

bool AutomationSession::set(const AutomationCommand& c, std::string& error) {
  int value = 0;
  if (!needArgs(c, 2, "a key and a whole number", error)) return false;
  if (!parseInt(c.args[1], value)) {
    error = "set needs a whole number for '" + c.args[0] + "', not '" + c.args[1] + "'";
    return false;
  }
  if (recorder_) recorder_->storedInt(c.args[0], value);
  // Takes effect on the active store at once, without a frame. The store gives no reason for a
  // refusal, hence the pointer to the log.
  if (!engine::PrefStore::active().setInt(c.args[0], value)) {
    error = "set could not store '" + c.args[0] + "' (the log says why)";
    return false;
  }
  return true;
}

bool AutomationSession::setString(const AutomationCommand& c, std::string& error) {
  if (c.args.empty()) {
    error = "setstring takes a key and a text";
    return false;
  }
  // The value is cut from the raw text, not joined from the arguments, so blanks inside it
  // survive: "setstring name a  b" stores "a  b" with both spaces. This relies on the text
  // starting with the key.
  std::string value = c.text.substr(c.args[0].size());
  std::size_t start = value.find_first_not_of(" \t");
  // A key with nothing after it stores an empty string; without the npos case, substr would throw.
  value = start == std::string::npos ? "" : value.substr(start);
  if (recorder_) recorder_->storedString(c.args[0], value);
  if (!engine::PrefStore::active().setString(c.args[0], value)) {
    error = "setstring could not store '" + c.args[0] + "' (the log says why)";
    return false;
  }
  return true;
}

// ---- queries --------------------------------------------------------------------------------

namespace {
// `dropped` counts the lines a log answer lost to the bound; it is left out when none were.
void answer(std::ostream& out, const AutomationCommand& c, const nlohmann::json& value,
            std::size_t dropped = 0) {
  // The script line number and command word let a reader match each answer to its question. JSON
  // escapes line breaks inside strings, so an answer always fills exactly one output line.
  nlohmann::json line = {{"line", c.line}, {"query", c.name}, {"value", value}};
  if (!c.text.empty()) line["of"] = c.text;
  if (dropped > 0) line["dropped"] = dropped;
  // Scripts, stored strings and log lines may hold any bytes; bad UTF-8 becomes U+FFFD.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
}  // namespace

bool AutomationSession::scene(const AutomationCommand& c, std::string&) {
  answer(out_, c, engine_.activeScene().name());
  return true;
}

bool AutomationSession::active(const AutomationCommand& c, std::string& error) {
  engine::GameObject* go = objectAt(c, error);
  if (!go) return false;
  answer(out_, c, go->activeInHierarchy());
  return true;
}

bool AutomationSession::position(const AutomationCommand& c, std::string& error) {
  engine::GameObject* go = objectAt(c, error);
  if (!go) return false;
  engine::Vector3 p = go->transform().position();
  // The braces build a JSON array, [x, y, z].
  answer(out_, c, {p.x, p.y, p.z});
  return true;
}

bool AutomationSession::text(const AutomationCommand& c, std::string& error) {
  engine::GameObject* go = objectAt(c, error);
  if (!go) return false;
  // Looks at the named object itself, so for a labelled button the path must lead to the object
  // holding the label.
  auto* t = go->getComponent<engine::Text>();
  if (!t) {
    error = "'" + c.text + "' has no text";
    return false;
  }
  answer(out_, c, t->text());
  return true;
}

bool AutomationSession::rect(const AutomationCommand& c, std::string& error) {
  engine::GameObject* go = objectAt(c, error);
  if (!go) return false;
  auto* rect = go->getComponent<engine::RectTransform>();
  if (!rect) {
    error = "'" + c.text + "' is not a screen-UI element";
    return false;
  }
  // Scripts think in image rows: the top edge's distance from the top of the screen.
  const engine::Rect r = rect->screenRect();
  // The rectangle's origin is its lower edge, so its height is added before flipping: on a screen
  // 720 high, y 100 and height 50 give a top of 570. The result can be fed to touch as it is.
  const float top = static_cast<float>(engine::Screen::height()) - (r.y + r.height);
  answer(out_, c, {r.x, top, r.width, r.height});
  return true;
}

bool AutomationSession::targets(const AutomationCommand& c, std::string&) {
  nlohmann::json list = nlohmann::json::array();
  engine_.forEachObject([&list](engine::GameObject& go) {
    const auto* rect = go.getComponent<engine::RectTransform>();
    const bool takesTouches = go.getComponent<engine::PointerClickHandler>() || go.getComponent<engine::HoldButton>();
    // An element counts only if it has a screen rectangle, handles clicks or holds, and is active
    // along with its parents.
    if (!rect || !takesTouches || !go.activeInHierarchy()) return;
    std::string path = go.name();
    // Walks up to the root, putting each parent's name in front, which gives a path such as
    // Canvas/Menu/Play.
    for (const engine::Transform* up = go.transform().parent(); up; up = up->parent()) {
      path = up->gameObject().name() + "/" + path;
    }
    const engine::Rect r = rect->screenRect();
    const float top = static_cast<float>(engine::Screen::height()) - (r.y + r.height);
    list.push_back({{"path", path}, {"rect", {r.x, top, r.width, r.height}}});
  });
  answer(out_, c, list);
  return true;
}

bool AutomationSession::pref(const AutomationCommand& c, std::string& error) {
  if (!needArgs(c, 1, "a key", error)) return false;
  auto& prefs = engine::PrefStore::active();
  // A key that was never stored answers null, which a script can tell apart from a stored 0.
  answer(out_, c, prefs.hasKey(c.args[0]) ? nlohmann::json(prefs.getInt(c.args[0])) : nlohmann::json());
  return true;
}

bool AutomationSession::prefString(const AutomationCommand& c, std::string& error) {
  if (!needArgs(c, 1, "a key", error)) return false;
  auto& prefs = engine::PrefStore::active();
  // As with pref, null means no such key, while an empty string means one was stored empty.
  answer(out_, c, prefs.hasKey(c.args[0]) ? nlohmann::json(prefs.getString(c.args[0])) : nlohmann::json());
  return true;
}

bool AutomationSession::timeScale(const AutomationCommand& c, std::string&) {
  answer(out_, c, engine::Time::timeScale());
  return true;
}

bool AutomationSession::volume(const AutomationCommand& c, std::string&) {
  answer(out_, c, engine::AudioListener::volume());
  return true;
}

bool AutomationSession::coins(const AutomationCommand& c, std::string&) {
  // Unlike pref, a missing total answers 0, so a fresh store reads as no coins.
  answer(out_, c, engine::PrefStore::active().getInt(Ravelin::PrefsConstants::TOTAL_COINS, 0));
  return true;
}

// Each query empties the buffer, so an answer holds only the lines logged since the previous one.
bool AutomationSession::log(const AutomationCommand& c, std::string&) {
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& m : logSinceQuery_) {
    lines.push_back({{"type", engine::logTypeName(m.type)}, {"message", m.message}});
  }
  logSinceQuery_.clear();
  // The dropped count is reported before it is reset; swapping the two would hide that lines were
  // lost.
  answer(out_, c, lines, logLinesDropped_);
  logLinesDropped_ = 0;
  return true;
}

// ---- frames ---------------------------------------------------------------------------------

bool AutomationSession::capture(const AutomationCommand& c, std::string& error) {
  if (c.text.empty()) {
    error = "capture needs a file name";
    return false;
  }
  // The pointer is null when the session was made without a frame saver, so this has to be checked
  // before the call below.
  if (!capture_) {
    error = "capture needs --render";
    return false;
  }
  return capture_->capture(c.text, error);
}
