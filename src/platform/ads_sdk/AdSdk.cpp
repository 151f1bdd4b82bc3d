/*
 * Holds the ad SDK's state for a run and drives its deferred work. Calls that cause events don't
 * run callbacks directly; they post tasks to a queue, which the dispatcher object empties through
 * runDueTasks in later frames. initialize() moves the phase on and posts the task that decides the
 * outcome, starts the network and reports back. The simulated network takes its settings from
 * setSimulation or, failing that, from the asset on first use.
 */
#include "platform/ads_sdk/AdSdk.h"

#include <string>

#include "platform/ads_sdk/AdOverlay.h"
#include "platform/ads_sdk/AdSdkDispatcher.h"
#include "platform/ads_sdk/AdTaskQueue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Moves from NotStarted to Initializing and then to Ready or Failed; nothing here moves it back,
// so a failed start can't be retried in the same run.
enum class Phase { NotStarted, Initializing, Ready, Failed };

struct SdkState {
  Phase phase = Phase::NotStarted;
  AdSdkConfiguration configuration;
  AdSdk::InitializationCallback onInitialized;
  bool simulationChosen = false;  // set in code or read from the asset
  SimulatedAdNetwork network;
  AdTaskQueue tasks;
  Ref<AdSdkDispatcher> dispatcher;
  Ref<AdOverlay> overlay;
};
RunStatic<SdkState> state;

// Makes sure a dispatcher runs the queue and an overlay shows the ads; each is recreated if game
// code destroyed it.
void ensureKeptObjects() {
  // Posting a task calls this each time, so a destroyed dispatcher is replaced before new work is
  // queued. The queue lives in the state, not in the dispatcher, so pending tasks survive the
  // replacement.
  if (!state->dispatcher) {
    GameObject& go = GameObject::create("Ad SDK");
    dontDestroyOnLoad(go);
    state->dispatcher = &go.addComponent<AdSdkDispatcher>();
  }
  if (!state->overlay) state->overlay = &AdOverlay::create();
}

}  // namespace

void AdSdk::setConfiguration(const AdSdkConfiguration& configuration) {
  if (state->phase != Phase::NotStarted) {
    Log::error("AdSdk::setConfiguration after initialize is ignored");
    return;
  }
  state->configuration = configuration;
}

const AdSdkConfiguration& AdSdk::configuration() { return state->configuration; }

void AdSdk::setInitializationCallback(InitializationCallback callback) {
  state->onInitialized = std::move(callback);
}

void AdSdk::initialize() {
  if (state->phase != Phase::NotStarted) {
    Log::error("AdSdk::initialize was called twice; the second call is ignored");
    return;
  }
  state->phase = Phase::Initializing;
  post([] {
    // Read when the task runs, so a setSimulation call made after initialize() but before that
    // frame still decides the outcome.
    bool success = network().settings().initializeSucceeds;
    state->phase = success ? Phase::Ready : Phase::Failed;
    // The phase is set and the network started before the callback runs, so the callback already
    // sees isInitialized() as true and can request ads.
    if (success) network().start(now());
    AdError error = success ? AdError{}
                            : AdError{AdErrorCode::NotInitialized, "The ad network refused to initialize"};
    InitializationCallback callback = state->onInitialized;  // it may replace itself
    if (callback) callback(success, error);
  });
}

bool AdSdk::isInitialized() { return state->phase == Phase::Ready; }

void AdSdk::setSimulation(const AdNetworkSimulation& simulation) {
  // Refused settings leave the earlier ones in force and don't count as a choice, so the asset can
  // still be loaded later.
  if (std::string problem = simulation.problem(); !problem.empty()) {
    Log::error("AdSdk::setSimulation refused: " + problem);
    return;
  }
  state->network.setSettings(simulation);
  state->simulationChosen = true;
}

const AdNetworkSimulation& AdSdk::simulation() { return network().settings(); }

bool AdSdk::initializeCalled() { return state->phase != Phase::NotStarted; }

bool AdSdk::requireInitialize(std::string_view operation) {
  // True during initialisation and after a failure too; callers that care about the outcome must
  // check it separately.
  if (initializeCalled()) return true;
  Log::error(std::string(operation) + " was called before AdSdk::initialize and is ignored");
  return false;
}

bool AdSdk::initializationFailed() { return state->phase == Phase::Failed; }

SimulatedAdNetwork& AdSdk::network() {
  // Loads the asset at most once, on first need; settings chosen in code beforehand mean it is
  // never read.
  if (!state->simulationChosen) {
    state->network.setSettings(AdNetworkSimulation::load());
    state->simulationChosen = true;
  }
  return state->network;
}

double AdSdk::now() { return Time::realtimeSinceStartup(); }

void AdSdk::post(std::function<void()> task) { postAfter(0.0, std::move(task)); }

void AdSdk::postAfter(double realSeconds, std::function<void()> task) {
  ensureKeptObjects();
  // Both limits apply: a task posted in frame 100 at 12.0 seconds with a delay of 5 waits for
  // frame 101 and for 17.0 seconds. The extra frame keeps even a zero delay from running inside
  // the call that posted it.
  state->tasks.post(Time::frameCount() + 1, now() + realSeconds, std::move(task));
}

void AdSdk::runDueTasks() { state->tasks.runDue(Time::frameCount(), now()); }

}  // namespace engine
