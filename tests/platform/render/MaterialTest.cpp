/*
 * Checks that material properties set by name and the typed surface stay in step. The surface is
 * taken once by reference, so values set afterwards must show through it without asking again. Bad
 * names or types are judged by the fixture's error count and by the values left untouched.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SurfaceParameters;

using MaterialTest = testing_support::EngineFixture;

TEST_F(MaterialTest, NamedPropertiesSetTheTypedSurface) {
  Material m("Paint");
  const SurfaceParameters& s = m.surface();
  EXPECT_EQ(s.shading(), 0u);
  EXPECT_FALSE(m.hasProperty("_EmissionColor"));
  EXPECT_EQ(m.colorProperty("_EmissionColor"), Color::white()) << "unset colours read white";
  EXPECT_FLOAT_EQ(m.floatProperty("_Roughness", 0.7f), 0.7f) << "unset floats read their fallback";
  // The surface already has a roughness of 0.5, yet the named read above gave 0.7: an unset
  // property yields the caller's fallback, not the surface's own value.
  EXPECT_FLOAT_EQ(s.roughness, 0.5f);

  const auto map = std::make_shared<engine::Texture>("Map", 4, 4);
  m.setMainTexture(map);
  EXPECT_EQ(s.baseMap, map);
  EXPECT_EQ(s.shading(), SurfaceParameters::kTextured);
  m.setColor({1, 0, 0, 0.5f});
  EXPECT_TRUE(s.transparent());
  m.setFloatProperty("_TileSize", 6.0f);
  m.setFloatProperty("_Roughness", 0.3f);
  EXPECT_FLOAT_EQ(s.tileSize, 6.0f);
  EXPECT_FLOAT_EQ(m.floatProperty("_Roughness"), 0.3f);
  m.setColorProperty("_EmissionColor", Color::red());
  m.setTexture("_EmissionMap", map);
  EXPECT_TRUE(s.emissive);
  EXPECT_EQ(s.emissionColor, Color::red());
  EXPECT_EQ(s.emissionMap, map);
  // The flags combine as bits: the texture alone gave kTextured earlier, and the calls since then
  // added the other two.
  EXPECT_EQ(s.shading(), SurfaceParameters::kTextured | SurfaceParameters::kEmissive | SurfaceParameters::kSpecular);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(MaterialTest, UnknownOrMistypedNamesLogAndChangeNothing) {
  Material m("Paint");
  m.setFloatProperty("_Glossiness", 1.0f);
  m.setFloatProperty("_Color", 0.5f);  // a colour set as a float
  m.setTexture("_Specular", nullptr);
  // One error for each of the three refused calls.
  EXPECT_EQ(log.errorCount(), 3);
  EXPECT_FALSE(m.hasProperty("_Glossiness"));
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_FLOAT_EQ(m.surface().specular, 0.0f);
}

}  // namespace
