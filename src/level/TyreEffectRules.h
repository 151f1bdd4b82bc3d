#pragma once

/// What a wheel and a collision give off, worked out from what the vehicle senses: dust, tyre
/// smoke and skid marks per wheel, sparks and camera shake per hit. Rates are per second of game
/// time; the caller spawns them.
class TyreEffectRules {
 public:
  /// A wheel as it is this frame.
  struct Wheel {
    bool onGround = false;
    bool loose = false;  // on sand or grass (LooseGround)
    float slip = 0.0f;   // 0 gripping .. 1 skidding hard
    float speed = 0.0f;  // m/s of the vehicle over the ground
  };

  static constexpr float kSkidSlip = 0.3f;       // slip from which hard ground smokes and marks
  static constexpr float kSparkImpulse = 1500.0f;  // N*s of a hit from which it sparks
  static constexpr float kFullImpulse = 9000.0f;   // N*s of a hit that gives the most

  /// Returns the dust particles a second `w` throws up: on loose ground, with speed and slip.
  static float dust(const Wheel& w);
  /// Returns the smoke particles a second `w` gives off: skidding on hard ground.
  static float smoke(const Wheel& w);
  /// Returns whether `w` lays a skid mark: skidding on hard ground.
  static bool marks(const Wheel& w);
  /// Returns the sparks a hit of `impulse` N*s strikes: none below kSparkImpulse, then more
  /// with the impulse, at most 40.
  static int sparks(float impulse);
  /// Returns how hard a hit of `impulse` N*s shakes the camera, 0 (not at all) to 1.
  static float shake(float impulse);
};
