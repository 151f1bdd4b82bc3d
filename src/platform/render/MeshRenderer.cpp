/*
 * Looks the filter up on each call; the returned pointer refers to the filter's own mesh holder.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>* MeshRenderer::drawnMesh() const {
  const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  return filter ? &filter->sharedMesh() : nullptr;
}

}  // namespace engine
