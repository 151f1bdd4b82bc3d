#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawItem.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class ViewFrustum;

/// A frame of the 3D world as draw items, made without GL from the scene's enabled renderers,
/// lights and cameras: the view through the first camera, the sun (the first light, or a default
/// one), the items each pass draws in order with their batches, and the model matrices they
/// point at; each layer of an InstancedRenderer is one item with all its instances. Renderers
/// outside the view's frustum, on layers the camera doesn't see or beyond its far clip are left
/// out; of those, opaque ones near the camera still cast shadows.
class DrawList {
 public:
  /// The light of the world, in engine world space.
  struct Sun {
    glm::vec3 toSun;  // unit, pointing at the sun
    glm::vec3 color;  // linear, times intensity
    bool shadows;
  };

  /// Rebuilds the frame for a view `aspect` wide over high; `shadows` when the sun's shadow pass
  /// may be drawn (the caller's quality).
  void build(float aspect, bool shadows);

  /// Returns whether there is a view (a camera and a positive aspect); without one nothing else
  /// holds.
  bool hasView() const { return hasView_; }
  /// Returns world -> GL clip space of the view.
  const glm::mat4& viewProjection() const { return viewProjection_; }
  /// Returns the camera's world position, metres.
  const glm::vec3& eye() const { return eye_; }
  const Sun& sun() const { return sun_; }
  /// Returns whether the frame draws the sun's shadow pass.
  bool shadowed() const { return shadowed_; }
  /// Returns the sphere the shadow map covers: its centre (world metres) and radius (metres).
  const glm::vec3& shadowCentre() const { return shadowCentre_; }
  float shadowRadius() const { return shadowRadius_; }

  /// Returns every item of the frame, the passes one after another in drawing order.
  const std::vector<DrawItem>& items() const { return items_; }
  /// Returns the batches of `pass`, in drawing order; their `first` index items().
  const std::vector<DrawBatch>& batches(DrawPass pass) const { return batches_[static_cast<std::size_t>(pass)]; }
  /// Returns the model matrices (local to engine world space) items and batches point at.
  const std::vector<glm::mat4>& models() const { return models_; }

 private:
  // Alike opaque items next to each other, as sorted.
  struct Run {
    std::size_t first, count;
  };

  void collect(const Camera& camera);
  // Adds the instanced renderers' layers in view, one item each.
  void collectInstanced(const Camera& camera, const ViewFrustum& frustum);
  void order();
  // Appends `pass`'s items, already in order, to the frame with their batches and models.
  void emit(std::vector<DrawItem>& items, DrawPass pass);
  static Sun sunOf(const std::vector<Light*>& lights);

  bool hasView_ = false;
  bool shadowed_ = false;
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 eye_{0.0f};
  Sun sun_{};
  glm::vec3 shadowCentre_{0.0f};
  float shadowRadius_ = 0.0f;
  std::array<std::vector<DrawItem>, kDrawPasses> collected_;   // per pass, as found; models in scratch_
  std::vector<glm::mat4> scratch_;
  std::vector<Run> runs_;            // kept for their room, like the rest
  std::vector<DrawItem> banded_;
  std::vector<DrawItem> items_;
  std::array<std::vector<DrawBatch>, kDrawPasses> batches_;
  std::vector<glm::mat4> models_;
};

}  // namespace engine
