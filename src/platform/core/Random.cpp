#include "platform/core/Random.h"

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

// PCG32: small, fast, and the same sequence on every platform (std distributions don't promise that).
struct Generator {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint32_t next() {
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

RunStatic<Generator> generator;

}  // namespace

void Random::initState(std::uint64_t seed) {
  generator->state = 0;
  generator->next();
  generator->state += seed;
  generator->next();
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the span without a modulo's heavier bias.
  std::uint64_t r = (static_cast<std::uint64_t>(generator->next()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(r));
}

float Random::range(float min, float max) {
  return min + (max - min) * value();
}

float Random::value() {
  return static_cast<float>(generator->next() / 4294967295.0);
}

}  // namespace engine
