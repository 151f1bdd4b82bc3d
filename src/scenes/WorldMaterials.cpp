/*
 * Makes one set of materials and hands the same set to every caller. get() runs build() on its
 * first call, which fills each field through three small helpers: one sets colour and texture, one
 * adds emission, one adds specular and roughness. The helpers nest, so a material can take several
 * of these traits in one expression.
 */
#include "scenes/WorldMaterials.h"

#include <string>

#include "platform/render/Texture.h"

namespace {

// Without a texture the material has only its colour, and a tile size of 0 leaves "_TileSize"
// unset rather than writing 0.
std::shared_ptr<engine::Material> material(const std::string& name, engine::Color color,
                                           const char* texture = nullptr, float tileSize = 0.0f) {
  auto m = std::make_shared<engine::Material>(name);
  m->setColor(color);
  if (texture) m->setMainTexture(engine::Texture::load(texture));
  if (tileSize > 0.0f) m->setFloatProperty("_TileSize", tileSize);
  return m;
}

// Emission is the base colour scaled by `glow`, with alpha fixed at 1 whatever the colour's own
// alpha. The checkpoint's {0.3, 1.0, 0.45} at 0.4 emits {0.12, 0.4, 0.18}.
std::shared_ptr<engine::Material> glowing(const std::string& name, engine::Color color, float glow) {
  auto m = material(name, color);
  m->setColorProperty("_EmissionColor", {color.r * glow, color.g * glow, color.b * glow, 1});
  return m;
}

// Changes the material it is given and returns the same pointer, so it can wrap a material() or
// glowing() call without making a copy.
std::shared_ptr<engine::Material> shiny(std::shared_ptr<engine::Material> m, float specular, float roughness) {
  m->setFloatProperty("_Specular", specular);
  m->setFloatProperty("_Roughness", roughness);
  return m;
}

WorldMaterials build() {
  WorldMaterials w;
  w.checkpoint = glowing("Checkpoint", {0.3f, 1.0f, 0.45f, 0.22f}, 0.4f);
  w.checkpointFrame = shiny(material("Checkpoint Frame", {0.95f, 0.95f, 0.95f, 1}, "stripes"), 0.3f, 0.4f);
  w.checkpointBanner = glowing("Checkpoint Banner", {0.2f, 0.85f, 0.35f, 1}, 0.5f);
  w.bayLine = glowing("Bay Line", {1.0f, 0.95f, 0.4f, 1}, 0.35f);
  w.bayLineAligned = glowing("Bay Line Aligned", {0.3f, 1.0f, 0.4f, 1}, 0.5f);
  w.bayPad = glowing("Bay Pad", {0.2f, 0.5f, 1.0f, 0.45f}, 0.3f);
  w.bayFill = glowing("Bay Fill", {0.25f, 0.95f, 0.4f, 0.7f}, 0.45f);
  w.obstacle = material("Obstacle", {1, 1, 1, 1}, "stripes");
  w.wood = material("Wood", {1, 1, 1, 1}, "wood");
  w.brick = material("Brick", {1, 1, 1, 1}, "brick", 3.0f);
  w.metal = shiny(material("Metal", {1, 1, 1, 1}, "metal"), 0.6f, 0.35f);
  w.concrete = material("Concrete", {1, 1, 1, 1}, "concrete", 4.0f);
  w.cone = shiny(material("Cone", {1.0f, 0.45f, 0.05f, 1.0f}), 0.3f, 0.5f);
  // Same settings as the obstacle material but a separate object, so the two can be told apart or
  // copied independently.
  w.barrier = material("Barrier", {1, 1, 1, 1}, "stripes");
  w.parkedCar = shiny(material("Parked Car", {0.35f, 0.45f, 0.62f, 1.0f}), 0.7f, 0.3f);
  w.asphalt = material("Asphalt", {1, 1, 1, 1}, "asphalt", 6.0f);
  w.kerb = material("Kerb", {1, 1, 1, 1}, "kerb", 4.0f);
  w.paint = material("Road Paint", {0.95f, 0.95f, 0.92f, 1});
  w.fencePost = shiny(material("Fence Post", {0.85f, 0.87f, 0.9f, 1}, "metal"), 0.5f, 0.4f);
  w.fenceRail = material("Fence Rail", {1, 1, 1, 1}, "wood");
  w.trunk = material("Trunk", {0.75f, 0.55f, 0.4f, 1}, "wood");
  w.leaves = material("Leaves", {0.55f, 0.85f, 0.45f, 1}, "grass", 2.0f);
  w.darkLeaves = material("Dark Leaves", {0.4f, 0.68f, 0.38f, 1}, "grass", 2.0f);
  w.cactus = material("Cactus", {0.45f, 0.7f, 0.4f, 1});
  w.desertRock = material("Desert Rock", {1, 1, 1, 1}, "rock_desert_b", 4.0f);
  w.building = material("Building", {1, 1, 1, 1}, "concrete", 5.0f);
  w.roof = material("Roof", {0.8f, 0.35f, 0.3f, 1}, "brick", 2.0f);
  w.window = shiny(glowing("Window", {0.55f, 0.75f, 0.95f, 1}, 0.15f), 0.9f, 0.1f);
  w.countdownBoard = material("Countdown Board", {0.05f, 0.05f, 0.06f, 1});
  w.countdownDigit = glowing("Countdown Digit", {1.0f, 0.6f, 0.1f, 1}, 0.9f);
  return w;
}

}  // namespace

// The local static is built once, even if threads race to the first call. The const covers the
// pointers, not the materials behind them: a setter called through one changes that material for
// everything sharing it.
const WorldMaterials& WorldMaterials::get() {
  static const WorldMaterials materials = build();
  return materials;
}
