/*
 * Holds one Settings value for the run, which the static getters and setters read and write
 * directly; only the fog getters add a rule of their own.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct Settings {
  std::shared_ptr<Material> skybox;
  Color ambientSky{0.55f, 0.62f, 0.72f, 1.0f};
  Color ambientGround{0.32f, 0.3f, 0.27f, 1.0f};
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
};
RunStatic<Settings> g_settings;

}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() { return g_settings->skybox; }
void RenderSettings::setSkybox(std::shared_ptr<Material> material) { g_settings->skybox = std::move(material); }

Color RenderSettings::ambientSkyColor() { return g_settings->ambientSky; }
Color RenderSettings::ambientGroundColor() { return g_settings->ambientGround; }
void RenderSettings::setAmbient(Color sky, Color ground) {
  g_settings->ambientSky = sky;
  g_settings->ambientGround = ground;
}

// setFog stores its numbers as given, and both getters test the pair on reading: a start of 50
// with an end of 20 reads back as 0 and 0.
float RenderSettings::fogStart() { return g_settings->fogEnd > g_settings->fogStart ? g_settings->fogStart : 0.0f; }
float RenderSettings::fogEnd() { return g_settings->fogEnd > g_settings->fogStart ? g_settings->fogEnd : 0.0f; }
void RenderSettings::setFog(float start, float end) {
  g_settings->fogStart = start;
  g_settings->fogEnd = end;
}

}  // namespace engine
