/*
 * Turns the enabled renderers into sorted, batched draw items for one camera and one sun.
 * Collecting culls them and stores their matrices in scratch_ in scene order; ordering then sorts
 * each pass and copies the matrices into models_ in drawing order, so a batch's matrices lie side
 * by side for one instanced call. The items hold pointers to the renderers' meshes and the
 * materials' surfaces, so those have to stay alive and in place while the list is used.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/InstancedRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ViewFrustum.h"
#include "platform/render/WorldSpace.h"

namespace engine {
namespace {

constexpr float kShadowDistance = 30.0f;  // metres ahead of the camera that get shadows

// Sunlight from above, a little from the side and from behind a camera looking along +Z.
const glm::vec3 kDefaultToSun = glm::normalize(glm::vec3(0.3f, 1.0f, -0.6f));

// The unsigned cast makes the shift bring in zeros, and a mask of -1 has every layer's bit set.
// The layer must be within 0 to 31.
bool seesLayer(const Camera& camera, int layer) {
  return (static_cast<unsigned>(camera.cullingMask()) >> layer) & 1u;
}

// The world box around a mesh's local bounds under `model`.
void worldBox(const Mesh& mesh, const glm::mat4& model, glm::vec3& min, glm::vec3& max) {
  const Bounds b = mesh.bounds();
  const glm::vec3 centre = glm::vec3(model * glm::vec4(world_space::toGlm(b.center), 1.0f));
  const glm::mat3 axes(model);
  const glm::vec3 e = world_space::toGlm(b.extents);
  // Each world axis is reached by the sum of the absolute parts of the three transformed
  // half-axes. A unit cube (half-size 0.5) turned 45 degrees about Y reaches about 0.707 in x and
  // z, and still 0.5 in y.
  const glm::vec3 reach = glm::abs(axes[0]) * e.x + glm::abs(axes[1]) * e.y + glm::abs(axes[2]) * e.z;
  min = centre - reach;
  max = centre + reach;
}

DrawList::Sun defaultSun() { return {kDefaultToSun, glm::vec3(1.0f), true}; }

}  // namespace

// The first light alone is used. Its forward vector is the way the light travels, so it is negated
// to point towards the sun.
DrawList::Sun DrawList::sunOf(const std::vector<Light*>& lights) {
  if (lights.empty()) return defaultSun();
  const Light& light = *lights.front();
  return {-glm::normalize(world_space::toGlm(light.transform().forward())),
          world_space::linear(light.color()) * light.intensity(), light.shadows()};
}

// The lists are emptied before the early return, so a frame without a camera or with no positive
// aspect leaves nothing to draw, though sun_ is still set. Clearing keeps the vectors' capacity
// for the next frame. The view-projection must be set before collect(), which builds its frustum
// from it.
void DrawList::build(float aspect, bool shadows) {
  for (auto& v : collected_) v.clear();
  for (auto& v : batches_) v.clear();
  scratch_.clear();
  items_.clear();
  models_.clear();
  const auto& cameras = Camera::enabledCameras();
  hasView_ = !cameras.empty() && aspect > 0.0f;
  sun_ = sunOf(Light::enabledLights());
  shadowed_ = hasView_ && shadows && sun_.shadows;
  if (!hasView_) return;
  const Camera& camera = *cameras.front();
  viewProjection_ = world_space::viewProjectionOf(camera, aspect);
  collect(camera);
  order();
}

void DrawList::collect(const Camera& camera) {
  const ViewFrustum frustum(viewProjection_);
  eye_ = world_space::toGlm(camera.transform().position());
  const glm::vec3 forward = world_space::toGlm(camera.transform().forward());
  // With a reach of 30 m the sphere's centre lies 15 m ahead and its radius is 18 m, so along the
  // view it covers from 3 m behind the eye to 33 m in front.
  const float reach = std::min(kShadowDistance, camera.farClipPlane());
  shadowCentre_ = eye_ + forward * (reach * 0.5f);
  shadowRadius_ = reach * 0.6f;
  for (const Renderer* renderer : Renderer::enabledRenderers()) {
    if (!seesLayer(camera, renderer->gameObject().layer())) continue;
    const std::shared_ptr<Mesh>* mesh = renderer->drawnMesh();
    const auto& materials = renderer->sharedMaterials();
    if (!mesh || !*mesh || materials.empty()) continue;
    const glm::mat4 model = world_space::localToWorld(renderer->transform());
    glm::vec3 min, max;
    worldBox(**mesh, model, min, max);
    const bool visible = frustum.mayContain(min, max);
    // Clamping the centre into the box gives the box's closest point, which makes this a sphere
    // against box test. A caster outside the view is still kept, because its shadow may fall
    // inside it.
    const glm::vec3 nearest = glm::clamp(shadowCentre_, min, max);
    const bool casts = shadowed_ && renderer->castsShadows() && glm::distance(nearest, shadowCentre_) <= shadowRadius_;
    if (!visible && !casts) continue;
    const float distance = glm::distance(eye_, (min + max) * 0.5f);
    // All sub-meshes of this renderer share the one matrix at this index.
    const std::size_t at = scratch_.size();
    scratch_.push_back(model);
    // A sub-mesh without a material slot, or a slot without a sub-mesh, is left out.
    const int subMeshes = std::min((*mesh)->subMeshCount(), static_cast<int>(materials.size()));
    for (int s = 0; s < subMeshes; ++s) {
      const Material* material = materials[static_cast<std::size_t>(s)].get();
      if (!material || (*mesh)->triangles(s).empty()) continue;
      const SurfaceParameters& surface = material->surface();
      DrawItem item{mesh, s, &surface, DrawPass::Opaque, at, 1, distance, !renderer->castsShadows(), max.y};
      // An opaque sub-mesh can enter both the shadow and the opaque list; a transparent one never
      // casts.
      if (!surface.transparent() && casts) {
        item.pass = DrawPass::Shadow;
        collected_[static_cast<std::size_t>(DrawPass::Shadow)].push_back(item);
      }
      if (!visible) continue;
      item.pass = surface.transparent() ? DrawPass::Transparent : DrawPass::Opaque;
      collected_[static_cast<std::size_t>(item.pass)].push_back(item);
    }
  }
  collectInstanced(camera, frustum);
}

void DrawList::collectInstanced(const Camera& camera, const ViewFrustum& frustum) {
  for (const InstancedRenderer* renderer : InstancedRenderer::enabledRenderers()) {
    if (!renderer->mesh || !seesLayer(camera, renderer->gameObject().layer())) continue;
    if (renderer->mesh->subMeshCount() < 1 || renderer->mesh->triangles(0).empty()) continue;
    for (const InstancedRenderer::Layer& layer : renderer->layers) {
      if (layer.models.empty() || layer.pass == DrawPass::Shadow) continue;
      // A layer is culled as a whole: the box spans the instances' origins (the fourth column of
      // each matrix) and is then widened by reach, so geometry extending farther than that from
      // its origin is not accounted for.
      glm::vec3 min(layer.models.front()[3]), max = min;
      for (const glm::mat4& m : layer.models) {
        min = glm::min(min, glm::vec3(m[3]));
        max = glm::max(max, glm::vec3(m[3]));
      }
      min -= glm::vec3(renderer->reach);
      max += glm::vec3(renderer->reach);
      if (!frustum.mayContain(min, max)) continue;
      const std::size_t at = scratch_.size();
      scratch_.insert(scratch_.end(), layer.models.begin(), layer.models.end());
      const bool flat = layer.pass != DrawPass::Opaque;  // an opaque effect still sorts with the solid things
      const float distance = glm::distance(eye_, (min + max) * 0.5f);
      collected_[static_cast<std::size_t>(layer.pass)].push_back(
          {&renderer->mesh, 0, &layer.surface, layer.pass, at, layer.models.size(), distance, flat, max.y});
    }
  }
}

void DrawList::order() {
  // Depth alone: the geometry is all that tells casters apart.
  std::vector<DrawItem>& casters = collected_[static_cast<std::size_t>(DrawPass::Shadow)];
  // Sorting by address gives no meaningful order, but it puts equal geometry side by side, which
  // is what emit() needs to join it.
  std::sort(casters.begin(), casters.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.mesh->get() != b.mesh->get() ? a.mesh->get() < b.mesh->get() : a.subMesh < b.subMesh;
  });
  emit(casters, DrawPass::Shadow);

  // A batch draws its instances in one call, near to far. Opaque batches go near to far in
  // bands of their nearest instance, so the depth test rejects hidden fragments early (llvmpipe
  // pays for every shaded one), by shading and surface inside a band to cut state changes; flat
  // ground-like surfaces, under everything else, come last, the higher first (paint, then the
  // lot, then the ground beneath it), so what lies under another layer is never shaded.
  std::vector<DrawItem>& opaque = collected_[static_cast<std::size_t>(DrawPass::Opaque)];
  // The keys before distance bring items that draw alike together, and distance comes last so that
  // each such run starts with its nearest item.
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.flat != b.flat) return b.flat;
    if (a.flat && a.top != b.top) return a.top > b.top;
    if (a.surface->shading() != b.surface->shading()) return a.surface->shading() < b.surface->shading();
    if (a.surface != b.surface) return a.surface < b.surface;
    if (a.mesh->get() != b.mesh->get()) return a.mesh->get() < b.mesh->get();
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    return a.distance < b.distance;
  });
  std::vector<Run>& runs = runs_;
  runs.clear();
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    if (!runs.empty() && opaque[runs.back().first].drawsAlike(opaque[i])) {
      ++runs.back().count;
    } else {
      runs.push_back({i, 1});
    }
  }
  // Bands widen with distance: 0 to 1 m is band 0, up to 3 m band 1, up to 7 m band 2. The run's
  // first item is its nearest, so it decides for the whole run.
  const auto band = [&opaque](const Run& r) { return static_cast<int>(std::log2(1.0f + opaque[r.first].distance)); };
  // The sort must be stable: runs of one band keep their shading and surface order, and flat runs
  // keep theirs by height.
  std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
    const bool aFlat = opaque[a.first].flat, bFlat = opaque[b.first].flat;
    if (aFlat != bFlat) return bFlat;
    if (aFlat) return false;  // already highest first
    return band(a) < band(b);
  });
  std::vector<DrawItem>& banded = banded_;
  banded.clear();
  for (const Run& r : runs) banded.insert(banded.end(), opaque.begin() + static_cast<std::ptrdiff_t>(r.first),
                                          opaque.begin() + static_cast<std::ptrdiff_t>(r.first + r.count));
  emit(banded, DrawPass::Opaque);

  // Marks on the ground blend over it in the order they were given.
  emit(collected_[static_cast<std::size_t>(DrawPass::Decal)], DrawPass::Decal);

  // Transparent ones strictly back to front; neighbours alike still share a call.
  std::vector<DrawItem>& transparent = collected_[static_cast<std::size_t>(DrawPass::Transparent)];
  // Stability keeps items at equal distance in the order they were collected, so their blending
  // does not change from frame to frame while that order holds.
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
  emit(transparent, DrawPass::Transparent);
}

// Expects items in final order, with firstModel still an index into scratch_; it is rewritten here
// to index models_, so a list can be emitted just once.
void DrawList::emit(std::vector<DrawItem>& items, DrawPass pass) {
  std::vector<DrawBatch>& batches = batches_[static_cast<std::size_t>(pass)];
  for (DrawItem& item : items) {
    const std::size_t from = item.firstModel;
    item.firstModel = models_.size();
    models_.insert(models_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(from),
                   scratch_.begin() + static_cast<std::ptrdiff_t>(from + item.modelCount));
    // Only the last batch is tried, so alike items that are not neighbours stay apart and the
    // order is kept. The matrices were just appended behind that batch's own, so joining only
    // raises the counts: alike items of 1, 1 and 50 matrices become one batch with count 3 and
    // modelCount 52. Shadows compare geometry alone, since depth does not depend on the surface
    // here.
    const bool joins = !batches.empty() && (pass == DrawPass::Shadow ? items_[batches.back().first].sameGeometry(item)
                                                                     : items_[batches.back().first].drawsAlike(item));
    if (joins) {
      ++batches.back().count;
      batches.back().modelCount += item.modelCount;
    } else {
      batches.push_back({items_.size(), 1, item.firstModel, item.modelCount});
    }
    items_.push_back(item);
  }
}

}  // namespace engine
