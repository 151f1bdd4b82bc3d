#include "app/RunOptions.h"

#include <charconv>

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

const char* RunOptions::usage() {
  return "usage: curbside [--headless] [--script FILE|-] [--autoplay] [--levels N] [--seed N]\n"
         "                [--frame-time SECONDS] [--store FILE] [--render]";
}

std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!value(o.scriptFile)) return std::nullopt;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--levels") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.levels) || o.levels < 1) {
        error = "--levels needs a count from 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.seed)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--frame-time") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.frameTime) || !(o.frameTime > 0.0) || o.frameTime > 1.0) {
        error = "--frame-time needs seconds above 0 and at most 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--store") {
      if (!value(o.storeFile)) return std::nullopt;
    } else if (a == "--render") {
      o.render = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.autoplay && !o.scriptFile.empty()) {
    error = "--autoplay and --script exclude each other";
    return std::nullopt;
  }
  return o;
}
