/*
 * Reads the simulated ad network's settings from a JSON asset and checks them. registerKind hands
 * readSimulation to Resources, which load then relies on to get the asset. Reading starts from the
 * defaults and overwrites only the fields present; types are checked first, then ranges through
 * problem(). One bad field rejects the whole document, so settings are never a mix of accepted and
 * refused values.
 */
#include "platform/ads_sdk/AdNetworkSimulation.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

// Reads the fields present in a document and remembers the first one of the wrong type.
class FieldReader {
 public:
  // Keeps a reference, so the document must outlive the reader.
  explicit FieldReader(const nlohmann::json& doc) : doc_(doc) {}

  std::string error() const { return error_; }

  /// Reads the top-level field `name` into `out` when present.
  template <class T>
  void field(const char* name, T& out) {
    read(doc_, name, out);
  }

  /// Reads the fill object `name` into `out` when present.
  void fill(const char* name, AdNetworkSimulation::Fill& out) {
    // Once an error is recorded all later reads do nothing, so the first problem is the one
    // reported. The contains test is also needed because indexing a const document with an absent
    // key is undefined.
    if (!error_.empty() || !doc_.contains(name)) return;
    const nlohmann::json& v = doc_[name];
    if (!v.is_object()) return fail(name, "an object");
    read(v, "fills", out.fills);
    read(v, "afterRequests", out.afterRequests);
    read(v, "afterSeconds", out.afterSeconds);
  }

 private:
  template <class T>
  void read(const nlohmann::json& in, const char* name, T& out) {
    if (!error_.empty() || !in.contains(name)) return;
    const nlohmann::json& v = in[name];
    // Bool has to be tested before the integral branch, since it counts as an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) return fail(name, "true or false");
    } else if constexpr (std::is_integral_v<T>) {
      // Compared as wide integers so a huge value can't wrap into range.
      bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<T>::max()}
                  : v.is_number_integer() ? v.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                                v.get<std::int64_t>() <= std::numeric_limits<T>::max()
                                          : false;
      // A number written as 3.0 is parsed as floating point and is refused here, while the branch
      // below accepts both 3 and 3.0.
      if (!fits) return fail(name, "a whole number");
    } else {
      if (!v.is_number()) return fail(name, "a number");
    }
    out = v.get<T>();
  }

  void fail(const char* name, const char* expected) {
    error_ = std::string("\"") + name + "\" must be " + expected;
  }

  const nlohmann::json& doc_;
  std::string error_;
};

std::shared_ptr<Asset> readSimulation(const nlohmann::json& doc, const std::string& file) {
  auto s = std::make_shared<AdNetworkSimulation>();
  FieldReader f(doc);
  f.field("initializeSucceeds", s->initializeSucceeds);
  f.fill("banner", s->banner);
  f.fill("interstitial", s->interstitial);
  f.fill("rewardedVideo", s->rewardedVideo);
  f.field("rewardedVideoSeconds", s->rewardedVideoSeconds);
  f.field("bannerWidth", s->bannerWidth);
  f.field("bannerHeight", s->bannerHeight);
  // Ranges are checked only when every type was right; otherwise the type error is the one
  // reported.
  std::string problem = f.error().empty() ? s->problem() : f.error();
  if (!problem.empty()) {
    Log::error("Asset file '" + file + "' is unusable: " + problem + "; using the defaults");
    return nullptr;
  }
  return s;
}

}  // namespace

void AdNetworkSimulation::registerKind() { Resources::registerKind(kKind, readSimulation); }

AdNetworkSimulation AdNetworkSimulation::load() {
  // Registered on each load, so the reader is known whichever caller comes first.
  registerKind();
  auto asset = Resources::load<AdNetworkSimulation>(kAssetName);
  // Returns a copy, so changes the caller makes don't reach the loaded asset.
  return asset ? *asset : AdNetworkSimulation{};
}

std::string AdNetworkSimulation::problem() const {
  for (const auto& [name, fill] : {std::pair{"banner", &banner}, std::pair{"interstitial", &interstitial},
                                   std::pair{"rewardedVideo", &rewardedVideo}}) {
    if (fill->afterRequests < 0) return std::string(name) + ".afterRequests is negative";
    // Written as a negated comparison so that NaN, which fails every comparison, is refused as
    // well.
    if (!(fill->afterSeconds >= 0.0)) return std::string(name) + ".afterSeconds is negative";
  }
  if (!(rewardedVideoSeconds >= 0.0)) return "rewardedVideoSeconds is negative";
  if (bannerWidth <= 0 || bannerHeight <= 0) return "the banner size must be positive";
  return {};
}

}  // namespace engine
