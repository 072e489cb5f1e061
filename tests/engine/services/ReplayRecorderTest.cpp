#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/services/ReplayRecorder.h"

namespace engine {
namespace {

TEST(ReplayRecorderTest, RecordThenPlayBackAtHalfSpeed) {
  ReplayRecorder recorder;
  EXPECT_FALSE(recorder.IsRecording());
  recorder.StartRecording();
  recorder.Update(0.5, 1.0);  // scaled time is what gets recorded
  recorder.Update(0.5, 1.0);
  EXPECT_TRUE(recorder.IsRecording());
  EXPECT_DOUBLE_EQ(recorder.RecordedSeconds(), 1.0);
  recorder.StopRecording();
  EXPECT_FALSE(recorder.IsRecording());
  EXPECT_TRUE(recorder.HasRecording());

  const int handle = recorder.BeginPlayback(true, true);
  EXPECT_GT(handle, 0);
  recorder.SetPlaybackTimeScale(0.5f);
  EXPECT_TRUE(recorder.IsReplaying());
  EXPECT_EQ(recorder.PlaybackHandle(), handle);
  recorder.Update(0.0, 1.0);  // plays on while the game's time scale is 0
  EXPECT_DOUBLE_EQ(recorder.PlaybackSeconds(), 0.5);
  EXPECT_FLOAT_EQ(recorder.PlaybackTimeScale(), 0.5f);
  recorder.StopPlayback();
  EXPECT_FALSE(recorder.IsReplaying());
  EXPECT_EQ(recorder.PlaybackHandle(), 0);
}

TEST(ReplayRecorderTest, PlaybackStopsTheRecordingAndNeedsOne) {
  ReplayRecorder recorder;
  LogCapture capture;
  EXPECT_EQ(recorder.BeginPlayback(true, true), 0);
  EXPECT_FALSE(recorder.IsReplaying());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no recording"));

  recorder.StartRecording();
  EXPECT_GT(recorder.BeginPlayback(false, true), 0);
  EXPECT_FALSE(recorder.IsRecording());
  EXPECT_TRUE(recorder.IsReplaying());
  recorder.StartRecording();  // a new recording ends the playback
  EXPECT_FALSE(recorder.IsReplaying());
  EXPECT_TRUE(recorder.IsRecording());
}

}  // namespace
}  // namespace engine
