#pragma once

namespace engine {

/// How a force or torque given to a Rigidbody changes its velocity (m the mass, dt the 0.02 s step).
enum class ForceMode {
  Force,           // newtons over the next step: dv = F / m * dt
  Impulse,         // newton-seconds, now: dv = J / m
  Acceleration,    // m/s^2 over the next step, mass ignored: dv = a * dt
  VelocityChange,  // m/s, now, mass ignored: dv = v
};

}  // namespace engine
