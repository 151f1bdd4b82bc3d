#pragma once

#include <string>

#include "platform/core/Component.h"

/// A note a level maker leaves on a scene object (the editor's objects carry one each, saved as
/// the object's "comment" in the level file); nothing in play reads it.
class Comment : public engine::Component {
 public:
  std::string text;
};
