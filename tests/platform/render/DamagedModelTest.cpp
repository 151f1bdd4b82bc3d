/*
 * Loads a glTF model damaged in each way kEveryDamage lists. The loader must still return a model
 * object, which reports itself as not loaded, and log one error that names the file and the
 * placeholder.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/render/GltfModel.h"
#include "support/DamagedFile.h"
#include "support/LogCapture.h"

namespace {

using namespace testing_support;

class DamagedModelTest : public testing::TestWithParam<Damage> {};

// A middle changed inside a number or a name may still be a model; else the placeholder box.
TEST_P(DamagedModelTest, APlaceholderBoxStandsInAfterOneLine) {
  TempFolder folder;
  const auto file = damagedCopy(folder.path(), "traffic_cone.gltf",
                                engine::Resources::root() / "models" / "traffic_cone.gltf", GetParam());
  LogCapture log;
  std::shared_ptr<const engine::GltfModel> model;
  {
    Unprivileged reader;
    model = engine::GltfModel::load(file);
  }
  // Damage shows in loaded(), never as a null pointer, so callers can use the result without a
  // null check.
  ASSERT_TRUE(model);
  // Only BadMiddle may end here with a loaded model, and the log checks are then skipped. Each
  // other kind must fail to load.
  if (GetParam() == Damage::BadMiddle && model->loaded()) return;
  EXPECT_FALSE(model->loaded());
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("'" + file.string() + "'"), 1);
  EXPECT_EQ(log.countContaining("a placeholder box stands in"), 1);
  if (const char* why = damageReason(GetParam())) {
    EXPECT_EQ(log.countContaining(why), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedModelTest, testing::ValuesIn(kEveryDamage),
                         [](const auto& info) { return damageName(info.param); });

}  // namespace
