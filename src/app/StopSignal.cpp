#include "app/StopSignal.h"

#include <csignal>

#include "platform/core/Engine.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void noteStopSignal(int signal) { stopSignal = signal; }

}  // namespace

StopSignal::StopSignal(engine::Engine& engine) : engine_(engine) {
  stopSignal = 0;  // a run starts with no stop asked for
  struct sigaction action {};
  action.sa_handler = noteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a script read from standard input returns at the signal
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::exitCode(int normal) { return stopSignal != 0 ? 128 + stopSignal : normal; }

void StopSignal::frameStarting(double) {
  if (stopSignal != 0) engine_.requestQuit();
}
