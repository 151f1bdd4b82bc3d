#pragma once

namespace engine {

/// A subsystem plugged into the frame loop (physics, renderer, audio output, UI). The engine calls
/// these at fixed points of the frame; see docs/engine.md for where.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  /// At the very start of a frame, before its input is applied; `realSeconds` as frame() got it.
  virtual void frameStarting(double realSeconds) { (void)realSeconds; }
  /// After the physics-step hooks of one fixed step; `dt` is the step in seconds.
  virtual void fixedStep(double dt) { (void)dt; }
  /// After the late hooks: draw the frame.
  virtual void render() {}
  /// After the components' GUI hooks.
  virtual void gui() {}
  /// Before the objects of the active scene are destroyed by a scene load.
  virtual void sceneUnloading() {}
  /// After a newly loaded scene has been built and its creation hooks have run.
  virtual void sceneLoaded() {}
};

}  // namespace engine
