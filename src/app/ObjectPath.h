#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

/// Finds a scene object by its path of names from a root, "Canvas/MainPanel/PlayButton": the
/// first root of that name in the loaded scenes (inactive ones too), then child by child.
engine::GameObject* findObjectByPath(std::string_view path);
