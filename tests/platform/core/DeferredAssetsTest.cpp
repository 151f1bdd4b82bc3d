/*
 * Checks how assets that come later are asked for, tracked and waited for. A source is a pair of
 * functions, one that starts the fetch and one that tells the progress; the tests hold the
 * progress in a local variable and change it to play the download. Assets count as arrived at
 * progress 1, or at once when no source is installed.
 */
#include <gtest/gtest.h>

#include "platform/core/DeferredAssets.h"
#include "support/EngineFixture.h"

namespace {

using engine::DeferredAssets;

class DeferredAssetsTest : public testing_support::EngineFixture {};

TEST_F(DeferredAssetsTest, WithoutASourceEveryAssetIsThereAndNothingIsFetched) {
  EXPECT_TRUE(DeferredAssets::arrived());
  EXPECT_FLOAT_EQ(DeferredAssets::progress(), 1.0f);
  DeferredAssets::request();  // nothing to call
  EXPECT_TRUE(DeferredAssets::arrived());
}

TEST_F(DeferredAssetsTest, ASourceIsAskedOnceAndArrivesWhenItsProgressIsWhole) {
  int fetches = 0;
  float downloaded = 0.0f;
  DeferredAssets::install({[&] { ++fetches; }, [&] { return downloaded; }});
  EXPECT_FALSE(DeferredAssets::arrived());
  DeferredAssets::request();
  DeferredAssets::request();
  EXPECT_EQ(fetches, 1);
  downloaded = 0.4f;
  EXPECT_FLOAT_EQ(DeferredAssets::progress(), 0.4f);
  EXPECT_FALSE(DeferredAssets::arrived());
  downloaded = 1.0f;
  EXPECT_TRUE(DeferredAssets::arrived());
}

TEST_F(DeferredAssetsTest, ASourceWithEverythingThereIsNotAsked) {
  // The source reports 1 from the start, so request() finds nothing left to fetch.
  int fetches = 0;
  DeferredAssets::install({[&] { ++fetches; }, [] { return 1.0f; }});
  DeferredAssets::request();
  EXPECT_EQ(fetches, 0);
}

TEST_F(DeferredAssetsTest, WhatWaitsForThemRunsAtTheFirstPollAfterTheyCame) {
  int calls = 0;
  DeferredAssets::whenArrived([&] { ++calls; });
  EXPECT_EQ(calls, 1) << "without a source it runs at once";

  float downloaded = 0.5f;
  DeferredAssets::install({[] {}, [&] { return downloaded; }});
  // Progress is 0.5 now, so this call is kept back instead of run at once.
  DeferredAssets::whenArrived([&] { ++calls; });
  DeferredAssets::poll();
  EXPECT_EQ(calls, 1);
  downloaded = 1.0f;
  EXPECT_EQ(calls, 1) << "only a poll runs it";
  DeferredAssets::poll();
  // The first poll ran the waiting function and dropped it, so this one adds nothing: 1 + 1 = 2
  // calls.
  DeferredAssets::poll();
  EXPECT_EQ(calls, 2);
}

}  // namespace
