#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

/// Base of everything drawn in 3D: a material per sub-mesh. Disabling the component (setEnabled)
/// hides it; the object's layer decides which cameras see it. Active and enabled renderers are
/// kept in one list the renderer walks, so nothing searches the scene each frame.
class Renderer : public Component {
 public:
  /// Returns every active and enabled renderer, in the order they became so.
  static const std::vector<Renderer*>& enabledRenderers();

  void onEnable() override;
  void onDisable() override;

  /// Returns the holder of the mesh drawn, or null when there is none (nothing is drawn).
  virtual const std::shared_ptr<Mesh>* drawnMesh() const { return nullptr; }

  /// Returns the materials, one per sub-mesh in order.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  /// Replaces the materials.
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
  }
  /// Returns the first material, or null when there is none.
  std::shared_ptr<Material> sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
  }
  /// Replaces the materials with this single one.
  void setSharedMaterial(std::shared_ptr<Material> material) {
    materials_.assign(1, std::move(material));
  }
  /// Returns whether the renderer casts shadows (it receives them either way); on by default.
  bool castsShadows() const { return castsShadows_; }
  /// Turns shadow casting off for surfaces nothing stands under (ground, road paint), which saves
  /// the shadow pass their cost.
  void setCastsShadows(bool casts) { castsShadows_ = casts; }

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool castsShadows_ = true;
};

}  // namespace engine
