#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"

/// Marks a text field that names a tag, such as a relay's comparingTag: an inspector that meets
/// it draws a picker of the tags in use (TagSelector::tagsInUse) instead of a free text box.
/// Nothing in play reads it.
struct UseDefaultTagFieldDrawer {};

/// The choices a tag field's picker offers.
class TagSelector {
 public:
  /// Returns the tags `root` and every object under it carry, inactive ones included: sorted,
  /// each once.
  static std::vector<std::string> tagsInUse(const engine::GameObject& root);
};
