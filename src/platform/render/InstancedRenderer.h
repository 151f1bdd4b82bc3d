#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Mesh.h"
#include "platform/render/SurfaceParameters.h"

namespace engine {

/// Draws one mesh many times, in world space and whatever the object's transform: an effect's
/// particles or marks. Each layer is one surface in one pass with its instances' model matrices
/// (local to engine world space), so the draw list makes one item of it; the code running the
/// effect refills the layers every frame. Layers of the Decal pass lie on the ground, drawn
/// after it. Casts no shadow.
class InstancedRenderer : public Component {
 public:
  /// One surface and the instances drawn with it.
  struct Layer {
    SurfaceParameters surface;
    DrawPass pass = DrawPass::Transparent;
    std::vector<glm::mat4> models;
  };

  /// The mesh drawn (its first sub-mesh); null draws nothing.
  std::shared_ptr<Mesh> mesh;
  /// The layers, in no set order; a pass sorts them as it sorts the rest.
  std::vector<Layer> layers;
  /// Metres the mesh reaches from an instance's origin at the largest scale drawn: pads the
  /// box culling goes by.
  float reach = 1.0f;

  /// Returns every active and enabled instanced renderer, in the order they became so.
  static const std::vector<InstancedRenderer*>& enabledRenderers();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
