/*
 * Checks how GameSettings gets its values: from the "Game Settings" JSON asset, from built-in
 * defaults when the asset or a field can't be used, from setters, and from the preference store
 * for the UI animation switch. Most tests write files into a temporary resource folder, call the
 * getters and then count log lines, in that order, because reading the settings is what produces
 * the lines. The parameterised tables separate damage that discards the whole asset from bad
 * values that cost one field. The last two tests use their own engine to check the shipped asset
 * and what survives from one run to the next.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/DeferredAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/store/PrefStore.h"
#include "support/EngineFixture.h"

namespace {

using Ravelin::GameSettings;
using Ravelin::PrefsConstants;

// Creates a fresh, uniquely named folder; the caller has to remove it. mkdtemp replaces the six X
// characters in place, so it needs the writable buffer of `pattern`, which then holds the real
// path.
std::filesystem::path makeTempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "curbside-settings-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temp folder";
  return pattern;
}

// `testBuild`: the one field a test may set on top of the defaults, to see the rest was read.
void expectDefaults(bool testBuild = false) {
  // Float settings are compared with EXPECT_FLOAT_EQ, which allows a few units of rounding, since
  // values such as 0.01 have no exact binary form.
  EXPECT_FLOAT_EQ(GameSettings::getPausedTimeScale(), 0.01f);
  EXPECT_FLOAT_EQ(GameSettings::getResumedTimeScale(), 1.0f);
  EXPECT_EQ(GameSettings::getMainMenuSceneName(), "MainMenu");
  EXPECT_EQ(GameSettings::getLoadingSceneName(), "Loading");
  EXPECT_EQ(GameSettings::getStartupLoadingSceneName(), "StartupLoading");
  EXPECT_EQ(GameSettings::getGamePlaySceneName(), "GamePlay");
  EXPECT_EQ(GameSettings::getGameCompleteSceneName(), "GameComplete");
  EXPECT_EQ(GameSettings::getLevelSelectionSceneName(), "LevelSelection");
  EXPECT_EQ(GameSettings::getGarageSceneName(), "Garage");
  EXPECT_EQ(GameSettings::getIsTestBuild(), testBuild);
  EXPECT_EQ(GameSettings::getUiAnimationDistance(), 300);
  EXPECT_FLOAT_EQ(GameSettings::getUIAnimationDuration(), 0.2f);
  // A sound has no built-in fallback, so its default is a null clip.
  EXPECT_EQ(GameSettings::getButtonClickSound(), nullptr);
  EXPECT_EQ(GameSettings::getCoinsCountingSound(), nullptr);
  EXPECT_EQ(GameSettings::getSuccessfulEventSound(), nullptr);
  EXPECT_EQ(GameSettings::getUnSuccessfulEventSound(), nullptr);
}

// A run whose resources come from an empty temporary folder that the test fills.
class GameSettingsTest : public testing_support::EngineFixture {
 protected:
  // The root is redirected before the test body runs, so a test can write its files first and then
  // call a getter that reads them.
  GameSettingsTest() : folder_(makeTempFolder()) { engine::Resources::setRoot(folder_); }
  // This body runs before the base fixture's destructor, so the folder goes while the fixture's
  // engine state still exists.
  ~GameSettingsTest() override { std::filesystem::remove_all(folder_); }

  void writeSettings(const std::string& json) {
    // The temporary stream is closed at the end of the statement, so the text is on file before a
    // getter can read it.
    std::ofstream(folder_ / "Game Settings.json") << json;
  }
  // Writes a valid 16-bit mono WAV of a few samples.
  void writeWav(const std::string& name) {
    // 64 samples of 2 bytes make 128 data bytes. The helpers below write numbers in the machine's
    // own byte order, which has to be little-endian to match the WAV format.
    const std::vector<std::int16_t> samples(64, 1000);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(folder_ / (name + ".wav"), std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus 128 samples bytes gives 164.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // Size of the format chunk's body, the fields from the PCM tag to the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    // Bytes per second: 22050 samples of 2 bytes are 44100. The next two fields are the bytes per
    // frame and the bits per sample.
    u32(22050 * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
  }

  std::filesystem::path folder_;
};

TEST_F(GameSettingsTest, WithoutAnAssetTheDefaultsApplyAfterOneLineAndStay) {
  // Calls sixteen getters, yet only one error line may follow, so the missing asset is looked for
  // once and not on every access.
  expectDefaults();
  EXPECT_EQ(&GameSettings::Instance(), &GameSettings::Instance());
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("Asset 'Game Settings' is missing from '"), 1);
}

// One asset text that must leave every setting at its default. PrintTo makes a failing case show
// its name instead of raw bytes.
struct DamagedCase {
  const char* name;
  const char* json;
  int errorLines;
  const char* mentioned;  // part of the error line; null when none is expected
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

// Far beyond the largest double, about 1.8e308. The string has static lifetime because the table
// below keeps only its c_str() pointer.
const std::string kIntegerOf400Digits =
    R"({"kind": "GameSettings", "uiAnimationDistanceValue": )" + std::string(400, '9') + "}";

class DamagedSettingsTest : public GameSettingsTest,
                            public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, FallsBackToEveryDefault) {
  const DamagedCase& c = GetParam();
  writeSettings(c.json);
  // Must come before the log checks, as the getters trigger the read that reports the damage.
  expectDefaults();
  EXPECT_EQ(log.errorCount(), c.errorLines) << testing::PrintToString(log.errors());
  if (c.mentioned) {
    EXPECT_EQ(log.countContaining(c.mentioned), 1);
  }
}

// Several cases pair the damage with a valid "Menu2" scene name, so the defaults prove that the
// good field was dropped too. 4000000000 is above the int limit of 2147483647, and 1e400 is beyond
// a double, so it fails in parsing and not as a wrong type. In TwoWrongTypesOneLine isTestBuild
// comes first in the text, but the line names gamePlaySceneName. The lambda turns each name into a
// test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSettingsTest,
    testing::Values(
        DamagedCase{"Malformed", R"({"kind": "GameSettings", "mainMenuSceneName": "Menu2",)", 1,
                    "malformed"},
        DamagedCase{
            "WrongType",
            R"({"kind": "GameSettings", "mainMenuSceneName": "Menu2", "pausedTimeScale": "slow"})",
            1, "\"pausedTimeScale\" must be a number"},
        DamagedCase{"TwoWrongTypesOneLine",
                    R"({"kind": "GameSettings", "isTestBuild": 1, "gamePlaySceneName": 7})", 1,
                    "\"gamePlaySceneName\""},  // the first in declaration order
        DamagedCase{"FractionalDistance",
                    R"({"kind": "GameSettings", "uiAnimationDistanceValue": 2.5})", 1,
                    "uiAnimationDistanceValue"},
        DamagedCase{"DistanceBeyondInt",
                    R"({"kind": "GameSettings", "uiAnimationDistanceValue": 4000000000})", 1,
                    "uiAnimationDistanceValue"},
        DamagedCase{"SoundNotAName", R"({"kind": "GameSettings", "buttonClickSound": 3})", 1,
                    "buttonClickSound"},
        DamagedCase{"NumberBeyondDouble", R"({"kind": "GameSettings", "pausedTimeScale": 1e400})",
                    1, "malformed"},
        DamagedCase{"IntegerOf400Digits",
                    kIntegerOf400Digits.c_str(),
                    1, "malformed"},
        DamagedCase{"KindNobodyReads", R"({"kind": "AdsSettings", "mainMenuSceneName": "Menu2"})",
                    0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// An asset kind of some other subsystem.
struct OutOfRangeCase {
  const char* json;    // the field and its bad value
  const char* logged;  // what the error line shows of it
  friend void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.json; }
};

class OutOfRangeSettingsTest : public GameSettingsTest,
                               public testing::WithParamInterface<OutOfRangeCase> {};

// A field the game can't run on keeps its own default; the rest of the asset still applies.
TEST_P(OutOfRangeSettingsTest, KeepsThatFieldsDefaultWithOneLine) {
  // The bad field is spliced in after isTestBuild, as in {"kind": "GameSettings", "isTestBuild":
  // true, "pausedTimeScale": -0.5}. Seeing true afterwards proves the asset was applied and not
  // thrown away whole.
  writeSettings(std::string(R"({"kind": "GameSettings", "isTestBuild": true, )") + GetParam().json +
                "}");
  expectDefaults(true);
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining(GetParam().logged), 1) << testing::PrintToString(log.errors());
}

// The brackets in the messages give the limits: [0, 1] accepts 0 for the paused scale, while (0,
// 100] rejects 0 for the resumed one. Values are tried at or beyond these edges, such as 0, -1 and
// 101. An empty scene name counts as out of range as well.
INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRangeSettingsTest,
    testing::Values(
        OutOfRangeCase{R"("pausedTimeScale": 1e300)",
                       "\"pausedTimeScale\" is 1e+300, outside [0, 1]; using the default 0.01"},
        OutOfRangeCase{R"("pausedTimeScale": -0.5)", "\"pausedTimeScale\" is -0.5, outside [0, 1]"},
        OutOfRangeCase{R"("resumedTimeScale": 0)",
                       "\"resumedTimeScale\" is 0, outside (0, 100]; using the default 1"},
        OutOfRangeCase{R"("resumedTimeScale": -1)", "\"resumedTimeScale\" is -1, outside (0, 100]"},
        OutOfRangeCase{R"("resumedTimeScale": 101)", "\"resumedTimeScale\" is 101, outside (0, 100]"},
        OutOfRangeCase{R"("uiAnimationDurationValue": 0)",
                       "\"uiAnimationDurationValue\" is 0, outside (0, 10]"},
        OutOfRangeCase{R"("uiAnimationDurationValue": -0.2)", "\"uiAnimationDurationValue\" is -0.2"},
        OutOfRangeCase{R"("uiAnimationDurationValue": 11)", "\"uiAnimationDurationValue\" is 11"},
        OutOfRangeCase{R"("uiAnimationDistanceValue": 0)",
                       "\"uiAnimationDistanceValue\" is 0, not above 0; using the default 300"},
        OutOfRangeCase{R"("uiAnimationDistanceValue": -300)", "\"uiAnimationDistanceValue\" is -300"},
        OutOfRangeCase{R"("mainMenuSceneName": "")",
                       "\"mainMenuSceneName\" is \"\", not a scene name; using the default \"MainMenu\""},
        OutOfRangeCase{R"("gamePlaySceneName": "")", "\"gamePlaySceneName\" is \"\""}));

TEST_F(GameSettingsTest, AFolderInPlaceOfTheAssetIsReported) {
  // Something does exist at the asset's path, so the report must differ from the one for a missing
  // asset.
  std::filesystem::create_directory(folder_ / "Game Settings.json");
  expectDefaults();
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("is a folder, not a file"), 1);
}

// Shares only the Asset base with the settings, so a successful load still yields nothing
// GameSettings can use.
class OtherAsset : public engine::Asset {};

TEST_F(GameSettingsTest, AnAssetOfAnotherKindIsIgnoredSilently) {
  // The kind has to be registered before the first getter reads the asset. The cast to the base
  // pointer gives the lambda the return type shared_ptr<Asset>.
  engine::Resources::registerKind(
      "OtherForSettingsTest", [](const nlohmann::json&, const std::string&) {
        return std::static_pointer_cast<engine::Asset>(std::make_shared<OtherAsset>());
      });
  writeSettings(R"({"kind": "OtherForSettingsTest", "mainMenuSceneName": "Menu2"})");
  expectDefaults();
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameSettingsTest, AFieldLeftOutKeepsItsDefaultAndSoundsAreFoundByName) {
  writeWav("beep");
  // Covers three ways to leave a default alone: a field not mentioned, such as mainMenuSceneName,
  // a sound not mentioned, and a sound set to null, which logs nothing.
  writeSettings(R"({"kind": "GameSettings", "gameCompleteSceneName": "Results", "isTestBuild": true,
                    "buttonClickSound": "beep", "successfulEventSound": null})");
  EXPECT_EQ(GameSettings::getGameCompleteSceneName(), "Results");
  EXPECT_TRUE(GameSettings::getIsTestBuild());
  EXPECT_EQ(GameSettings::getMainMenuSceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(GameSettings::getPausedTimeScale(), 0.01f);
  ASSERT_NE(GameSettings::getButtonClickSound(), nullptr);
  // The clip's name is the asset name without the ".wav" ending of its file.
  EXPECT_EQ(GameSettings::getButtonClickSound()->name(), "beep");
  EXPECT_EQ(GameSettings::getSuccessfulEventSound(), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameSettingsTest, ASoundThatIsNotThereIsReportedAndTheRestStillApplies) {
  writeSettings(
      R"({"kind": "GameSettings", "mainMenuSceneName": "Menu2", "buttonClickSound": "nope"})");
  // Unlike a value of the wrong type, a sound name that can't be found costs only its own field.
  EXPECT_EQ(GameSettings::getMainMenuSceneName(), "Menu2");
  EXPECT_EQ(GameSettings::getButtonClickSound(), nullptr);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("Asset 'nope' is missing"), 1);
  EXPECT_EQ(log.countContaining("\"buttonClickSound\""), 1);
}

TEST_F(GameSettingsTest, ASoundStillDownloadingIsReadOnceItHasComeAndOnlyThenReportedMissing) {
  float downloaded = 0.2f;
  // The second callback reports progress through a reference to the local variable, so the test
  // moves the download along by assigning to it: 0.2 is under way, 1.0 is finished.
  engine::DeferredAssets::install({[] {}, [&downloaded] { return downloaded; }});
  writeSettings(R"({"kind": "GameSettings", "successfulEventSound": "jingle",
                    "unsuccessfulEventSound": "gone"})");
  // This first read happens while "jingle" has no file yet; it gives null without a line, and that
  // null must not become final.
  EXPECT_EQ(GameSettings::getSuccessfulEventSound(), nullptr);
  EXPECT_TRUE(log.lines().empty()) << "nothing is missing while the download runs";
  writeWav("jingle");
  downloaded = 1.0f;
  // The file and the full progress value have to be in place before poll(), which lets the waiting
  // sounds be looked up. "jingle" is then found and "gone" is reported.
  engine::DeferredAssets::poll();
  ASSERT_NE(GameSettings::getSuccessfulEventSound(), nullptr);
  EXPECT_EQ(GameSettings::getSuccessfulEventSound()->name(), "jingle");
  EXPECT_EQ(GameSettings::getUnSuccessfulEventSound(), nullptr);
  EXPECT_EQ(log.countContaining("Asset 'gone' is missing"), 1);
}

TEST_F(GameSettingsTest, ASoundThatCantBeReadIsReportedOnceByItsReader) {
  // A folder with the sound's file name exists but can't be read as a WAV, which separates this
  // case from a missing sound.
  std::filesystem::create_directory(folder_ / "broken.wav");
  writeSettings(R"({"kind": "GameSettings", "buttonClickSound": "broken"})");
  EXPECT_EQ(GameSettings::getButtonClickSound(), nullptr);
  // One line in total: the reader explains the problem, and the settings must not add a second
  // line for the same field.
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("broken.wav' is a folder, not a file; it stays silent"), 1);
}

TEST_F(GameSettingsTest, SettersChangeTheSettingsInUse) {
  auto clip = std::make_shared<engine::AudioClip>(std::vector<std::int16_t>(10), 1, 22050);
  GameSettings::SetMainMenuSceneName("Menu2");
  GameSettings::SetButtonClickSound(clip);
  GameSettings::SetPausedTimeScale(0.5f);
  GameSettings::SetUiAnimationDistance(120);
  EXPECT_EQ(GameSettings::getMainMenuSceneName(), "Menu2");
  // Compares shared pointers, so the getter must return the same clip object and not a copy.
  EXPECT_EQ(GameSettings::getButtonClickSound(), clip);
  EXPECT_FLOAT_EQ(GameSettings::getPausedTimeScale(), 0.5f);
  EXPECT_EQ(GameSettings::getUiAnimationDistance(), 120);
}

struct StoredSwitchCase {
  // An empty optional means the key is left out of the store, which differs from a stored 0.
  std::optional<int> stored;
  bool shown;
  friend void PrintTo(const StoredSwitchCase& c, std::ostream* os) {
    *os << (c.stored ? std::to_string(*c.stored) : "absent");
  }
};

class ShowUiAnimationTest : public GameSettingsTest,
                            public testing::WithParamInterface<StoredSwitchCase> {};

TEST_P(ShowUiAnimationTest, OnlyAStoredOneTurnsItOn) {
  // Writes the key straight into the store, past the setter, so that values the setter wouldn't
  // write, such as 2, can be tried.
  if (GetParam().stored) prefs().setInt("SHOW_UI_ANIMATION_RAVELIN", *GetParam().stored);
  EXPECT_EQ(GameSettings::getIsShowUiAnimation(), GetParam().shown);
}

// The {} in the first case makes an empty optional. The 2 shows that a nonzero value isn't enough;
// it must be exactly 1.
INSTANTIATE_TEST_SUITE_P(Table, ShowUiAnimationTest,
                         testing::Values(StoredSwitchCase{{}, false}, StoredSwitchCase{0, false},
                                         StoredSwitchCase{1, true}, StoredSwitchCase{2, false}));

TEST_F(GameSettingsTest, SetIsShowUiAnimationWritesTheStoreOnlyOnAChange) {
  // An absent key already reads as false, so setting false is no change and must not create the
  // key.
  GameSettings::SetIsShowUiAnimation(false);
  EXPECT_FALSE(prefs().hasKey("SHOW_UI_ANIMATION_RAVELIN"));
  GameSettings::SetIsShowUiAnimation(true);
  EXPECT_EQ(prefs().getInt("SHOW_UI_ANIMATION_RAVELIN"), 1);
  GameSettings::SetIsShowUiAnimation(false);
  // The fallback of -1 tells a stored 0 from a missing key, which a fallback of 0 would hide.
  EXPECT_EQ(prefs().getInt("SHOW_UI_ANIMATION_RAVELIN", -1), 0);
}

TEST(ShippedGameSettingsTest, TheGamesAssetNamesTheScenesAndItsFourSounds) {
  // No fixture and no setRoot here, so the settings come from the default resource folder. The log
  // capture starts before the first getter, so it sees errors from the load.
  engine::Engine run;
  testing_support::LogCapture log;
  EXPECT_EQ(GameSettings::getGameCompleteSceneName(), "GameComplete");
  EXPECT_EQ(GameSettings::getMainMenuSceneName(), "MainMenu");
  EXPECT_FALSE(GameSettings::getIsTestBuild());
  const std::pair<GameSettings::Clip, const char*> sounds[] = {
      {GameSettings::getButtonClickSound(), "click"},
      {GameSettings::getCoinsCountingSound(), "coin_tick"},
      {GameSettings::getSuccessfulEventSound(), "success"},
      {GameSettings::getUnSuccessfulEventSound(), "failure"}};
  for (const auto& [clip, name] : sounds) {
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    // A clip with no samples would have the right name but zero length, so the length is checked
    // as well.
    EXPECT_GT(clip->length(), 0.0);
  }
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// Two app runs on one store file: the settings and scene names start over, the stored switch stays.
TEST(GameSettingsRunTest, ARunsSettingsEndWithItButTheStoredSwitchOutlivesIt) {
  // The folder lies outside both blocks, so the second run opens the store file that the first one
  // wrote.
  const std::filesystem::path folder = makeTempFolder();
  {
    // The closing brace destroys this engine, which ends the run before the next one begins.
    engine::Engine run;
    engine::PrefStore::install(engine::PrefStore::openFile(folder / "prefs.sqlite"));
    GameSettings::SetIsShowUiAnimation(true);
    GameSettings::SetGameCompleteSceneName("Results");
    // PrefsConstants follows the changed setting and holds no fixed name of its own, so the second
    // run has to check both.
    EXPECT_EQ(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), "Results");
  }
  {
    engine::Engine run;
    engine::PrefStore::install(engine::PrefStore::openFile(folder / "prefs.sqlite"));
    EXPECT_TRUE(GameSettings::getIsShowUiAnimation());
    EXPECT_EQ(GameSettings::getGameCompleteSceneName(), "GameComplete");
    EXPECT_EQ(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), "GameComplete");
  }
  // Done only after both engines have gone out of scope, so neither run is still working in the
  // folder.
  std::filesystem::remove_all(folder);
}

}  // namespace
