#pragma once

#include "platform/core/Component.h"
#include "platform/render/MeshHolder.h"

namespace engine {

/// Holds the mesh a MeshRenderer draws (and a MeshCollider or BoxCollider may be fitted to).
class MeshFilter : public Component, public MeshHolder {};

}  // namespace engine
