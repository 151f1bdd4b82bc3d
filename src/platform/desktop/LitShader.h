#pragma once

#include "platform/desktop/GlProgram.h"

namespace engine {

class Material;

/// One variant of the world's lit shader, compiled with only the features its draws need.
/// llvmpipe executes both sides of a branch, even one every pixel of a draw takes alike, so a
/// highlight, an emission map or shadow taps written behind a uniform test would be paid for on
/// every pixel of every surface. Lighting that varies slowly (hemisphere ambient, the sun's
/// facing) is worked out per vertex: the world is low-poly and mostly flat-faced, where that is
/// exact. Per-frame values come from the "Frame" uniform block (`kFrameBinding`), filled once a
/// frame by WorldPass for every variant; model matrices are per instance (InstanceBuffer).
class LitShader {
 public:
  /// What a variant computes; a variant's index is the OR of its features.
  enum Feature : unsigned {
    kTextured = 1u,  // samples "_MainTex" (else the base colour alone)
    kEmissive = 2u,  // adds "_EmissionColor" × "_EmissionMap"
    kSpecular = 4u,  // adds the "_Specular"/"_Roughness" highlight, per pixel
    kShadowed = 8u,  // filters the sun's shadow map
  };
  static constexpr unsigned kVariants = 16;
  /// The feature sets variants are made with, shadows aside: plain colour, textured, and one
  /// with everything for the few small surfaces (paint, glass, lamps) that glow or shine. Each
  /// variant held costs memory whether drawn or not, and those few pixels barely notice the rest.
  static constexpr unsigned kMadeFeatures[] = {0u, kTextured, kTextured | kEmissive | kSpecular};
  /// The uniform block binding point of the "Frame" block.
  static constexpr unsigned kFrameBinding = 0;
  /// Texture units of the base map, the emission map and the shadow map.
  static constexpr int kBaseUnit = 0, kEmissionUnit = 1, kShadowUnit = 2;

  /// Returns the features of the made variant that draws `material`, shadows aside.
  static unsigned featuresOf(const Material& material);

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
