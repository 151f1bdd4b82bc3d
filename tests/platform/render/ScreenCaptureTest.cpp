/*
 * Checks where a screenshot request is sent, and when it is refused with a log line. A recording
 * writer takes the renderer's place, so the tests compare the queued requests, the log and the
 * folder on disk without drawing a frame. The writer and the folder are set through static calls
 * on ScreenCapture, so both must be in place before captureScreenshot is called.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/ScreenCapture.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::ScreenCapture;

// Stands in for the renderer: keeps what it was asked for.
class RecordingWriter : public ScreenCapture::Writer {
 public:
  std::vector<ScreenCapture::Request> requests;
  void queue(ScreenCapture::Request request) override { requests.push_back(std::move(request)); }
};

class ScreenCaptureTest : public testing_support::EngineFixture {
 protected:
  // Each test runs on a new fixture, so the writer starts with no requests.
  void SetUp() override { ScreenCapture::setWriter(&writer); }
  RecordingWriter writer;
  testing_support::TempFolder folder;
};

TEST_F(ScreenCaptureTest, RelativeNamesGoToTheCapturesFolderWhichIsMadeAndAbsoluteOnesStay) {
  // Neither of the two nested folders exists yet, so the capture has to make both.
  const std::filesystem::path captures = folder.path() / "Pictures" / "Curbside";
  ScreenCapture::setFolder(captures);
  ScreenCapture::captureScreenshot("Image 1.png", 4);
  ScreenCapture::captureScreenshot((folder.path() / "elsewhere.png").string(), 0);
  ASSERT_EQ(writer.requests.size(), 2u);
  EXPECT_EQ(writer.requests[0].file, captures / "Image 1.png");
  EXPECT_EQ(writer.requests[0].superSize, 4);
  // The recording writer touches no files, so this folder can only come from ScreenCapture itself.
  EXPECT_TRUE(std::filesystem::is_directory(captures));
  EXPECT_EQ(writer.requests[1].file, folder.path() / "elsewhere.png");
  EXPECT_EQ(writer.requests[1].superSize, 1) << "a multiple below 1 counts as 1";
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ScreenCaptureTest, WithoutAFolderRelativeNamesStayInTheWorkingFolder) {
  ScreenCapture::captureScreenshot("Image 1.png", 1);
  ASSERT_EQ(writer.requests.size(), 1u);
  EXPECT_EQ(writer.requests[0].file, "Image 1.png");
}

TEST_F(ScreenCaptureTest, AFolderThatCannotBeMadeLogsOneLineAndNothingIsQueued) {
  const std::filesystem::path blocker = folder.path() / "file";
  // An ordinary file sits where a parent folder is needed, so making the folder below it must
  // fail. The temporary stream closes at the end of the statement.
  std::ofstream(blocker) << "not a folder";
  ScreenCapture::setFolder(blocker / "captures");
  ScreenCapture::captureScreenshot("Image 1.png", 1);
  EXPECT_TRUE(writer.requests.empty());
  // Only the start of the line is matched, because the reason after the colon comes from the
  // system.
  EXPECT_EQ(log.countContaining("Screen capture 'Image 1.png' not written: cannot make the folder '" +
                                (blocker / "captures").string() + "': "),
            1);
}

TEST_F(ScreenCaptureTest, WithoutARendererEachCaptureLogsOneErrorLineAndWritesNothing) {
  ScreenCapture::setWriter(nullptr);
  ScreenCapture::setFolder(folder.path());
  ScreenCapture::captureScreenshot("Image 1.png", 4);
  ScreenCapture::captureScreenshot("Image 2.png", 4);
  EXPECT_EQ(log.count("Screen capture 'Image 1.png' not written: nothing is drawn in this run (headless "
                      "without --render)"),
            1);
  // Two captures give two errors: the second is not swallowed as a repeat, and nothing else is
  // logged.
  EXPECT_EQ(log.errorCount(), 2);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
