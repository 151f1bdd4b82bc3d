#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace fuzz {

/// Feeds `data` to the JSON asset readers twice: as it stands (parse errors, any kind), and, when
/// it is an object, with its "kind" set to `kind` so that reader sees every input.
inline void readAsKind(const std::uint8_t* data, std::size_t size, const char* kind) {
  engine::Log::setEchoToStderr(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Resources::readJson(text, "fuzz.json");
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return;
  doc["kind"] = kind;
  engine::Resources::readJson(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                              "fuzz.json");
}

}  // namespace fuzz
