#pragma once

#include "platform/render/SurfaceParameters.h"
#include "platform/sdl_gl/GlProgram.h"

namespace engine {

/// One variant of the world's lit shader, compiled with only the features its draws need.
/// llvmpipe executes both sides of a branch, even one every pixel of a draw takes alike, so a
/// highlight, an emission map or shadow taps written behind a uniform test would be paid for on
/// every pixel of every surface. Lighting that varies slowly (hemisphere ambient, the sun's
/// facing) is worked out per vertex: the world is low-poly and mostly flat-faced, where that is
/// exact. Per-frame values come from the "Frame" uniform block (`kFrameBinding`), filled once a
/// frame by WorldPass for every variant; model matrices are per instance (InstanceBuffer).
class LitShader {
 public:
  /// What a variant computes; a variant's index is the OR of its features: a surface's shading
  /// plus the shadow taps.
  enum Feature : unsigned {
    kTextured = SurfaceParameters::kTextured,  // samples the base map (else the base colour alone)
    kEmissive = SurfaceParameters::kEmissive,  // adds the emission colour × map
    kSpecular = SurfaceParameters::kSpecular,  // adds the specular/roughness highlight, per pixel
    kShadowed = 8u,                            // filters the sun's shadow map
  };
  static constexpr unsigned kVariants = 16;
  /// The feature sets variants are made with, shadows aside: every SurfaceParameters::shading().
  static constexpr unsigned kMadeFeatures[] = {0u, kTextured, kTextured | kEmissive | kSpecular};
  /// The uniform block binding point of the "Frame" block.
  static constexpr unsigned kFrameBinding = 0;
  /// Texture units of the base map, the emission map and the shadow map.
  static constexpr int kBaseUnit = 0, kEmissionUnit = 1, kShadowUnit = 2;

  /// Compiles the variant with `features`; needs a current GL context.
  explicit LitShader(unsigned features);

  /// Returns whether the variant compiled and linked.
  bool valid() const { return program_.valid(); }
  /// Makes the variant current.
  void use() const { program_.use(); }
  /// Returns the variant's features.
  unsigned features() const { return features_; }

  /// Uniform locations (-1 where the variant has none of them).
  struct Uniforms {
    GLint tileSize, baseColor, emission, specular, roughness;
  };
  const Uniforms& uniforms() const { return u_; }

 private:
  unsigned features_;
  GlProgram program_;
  Uniforms u_{};
};

}  // namespace engine
