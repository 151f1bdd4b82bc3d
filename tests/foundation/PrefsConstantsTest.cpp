/*
 * Pins the key strings used in the preference store and the moment at which scene names are taken
 * from the settings. The keys are plain constants, while the scene names are functions that copy
 * from GameSettings when one of them is first called in a run. Code that renames a scene must
 * therefore do so before that call. Each test gets its own run from the fixture, so a copy made in
 * one doesn't reach the next.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "support/EngineFixture.h"

namespace {

using Ravelin::GameSettings;
using Ravelin::PrefsConstants;

class PrefsConstantsTest : public testing_support::EngineFixture {};

TEST_F(PrefsConstantsTest, KeysAreTheStoredNames) {
  // These strings are what players' stores already hold; renaming one loses their progress.
  const std::pair<const char*, const char*> keys[] = {
      {PrefsConstants::UNLOCKED_LEVELS_COUNT, "UnlockedLevelsCount"},
      {PrefsConstants::SELECTED_LEVEL, "SelectedLevel"},
      {PrefsConstants::TOTAL_LEVELS, "TotalLevels"},
      {PrefsConstants::FREE_MODE, "FreeMode"},
      {PrefsConstants::SELECTED_VEHICLE, "SelectedVehicle"},
      {PrefsConstants::UNLOCKED_VEHICLE, "UnlockedVehicle"},
      {PrefsConstants::VEHICLE_COLOR_PREF, "VehicleColorPref"},
      {PrefsConstants::AFTER_LOADING_SCENE_NAME, "SceneToLoad"},
      {PrefsConstants::TOTAL_COINS, "TotalCoins"},
      {PrefsConstants::RATE_US_DIALOG_COUNT, "RateUsDialogCount"},
      {PrefsConstants::LAST_CAR_CONTROLS, "LastCarControls"},
      {PrefsConstants::SELECTED_ENVIRONMENT, "SelectedEnvironment"},
      {PrefsConstants::CONSENT_FORM, "ConsentForm"},
      {PrefsConstants::WELCOME_BONUS_CLAIMED, "WelcomeBonusClaimed"},
      {PrefsConstants::GRAPHICS_QUALITY, "GraphicsQuality"}};
  // Compares the characters, since two equal literals may have different addresses.
  for (const auto& [constant, key] : keys) EXPECT_STREQ(constant, key);
}

TEST_F(PrefsConstantsTest, SceneNamesAreCopiedFromTheSettingsOnceOnFirstUse) {
  // Set before any scene name is read, so the copy picks up "Workshop".
  GameSettings::SetGarageSceneName("Workshop");
  // Reading one name fills all of them, which is why the garage name is already fixed after this
  // line.
  EXPECT_EQ(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), "GameComplete");

  // All seven were copied by that first use; later changes reach only the settings' getters.
  GameSettings::SetGarageSceneName("Paint Shop");
  GameSettings::SetMainMenuSceneName("Title");
  EXPECT_EQ(PrefsConstants::GARAGE_SCENE_NAME(), "Workshop");
  EXPECT_EQ(PrefsConstants::MAIN_MENU_SCENE_NAME(), "MainMenu");
  EXPECT_EQ(GameSettings::getGarageSceneName(), "Paint Shop");
  EXPECT_EQ(PrefsConstants::LOADING_SCENE_NAME(), "Loading");
  EXPECT_EQ(PrefsConstants::START_UP_LOADING_SCENE_NAME(), "StartupLoading");
  EXPECT_EQ(PrefsConstants::GAMEPLAY_SCENE_NAME(), "GamePlay");
  EXPECT_EQ(PrefsConstants::LEVEL_SELECTION_SCENE_NAME(), "LevelSelection");
}

}  // namespace
