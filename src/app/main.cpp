#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = RunOptions::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "curbside: %s\n%s\n", error.c_str(), RunOptions::usage());
    return 2;
  }
  // Only the headless game exists so far; the window comes with the desktop runner.
  options->headless = true;
  return HeadlessRunner(*options, std::cout, std::cerr, std::cin).run();
}
