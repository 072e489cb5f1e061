/*
 * Checks the replay recorder's two clocks and the switch between recording and playback. Recording
 * follows scaled game time, while playback runs on unscaled time multiplied by its own scale. The
 * two modes exclude each other: starting one ends the other. BeginPlayback() returns a positive
 * handle, or 0 if there is nothing to play.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/services/ReplayRecorder.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(ReplayRecorderTest, RecordsFromTheSceneStartOnScaledTime) {
  Engine engine;
  auto* recorder = GameObject::Create("recordScript")->AddComponent<ReplayRecorder>();
  // Set before the first step, which is when the recording begins.
  recorder->recordOnStart = true;
  engine.Step(kFrame);
  EXPECT_TRUE(recorder->IsRecording());
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  // The first frame ran at full speed and the next 60 at half speed: 1/60 s plus 0.5 s.
  EXPECT_NEAR(recorder->RecordedSeconds(), 0.5 + kFrame, 1e-4);

  recorder->StopRecording();
  const double recorded = recorder->RecordedSeconds();
  const int handle = recorder->BeginPlayback(true, true);
  EXPECT_GT(handle, 0);
  recorder->SetPlaybackTimeScale(0.5f);
  Time::SetTimeScale(0.0f);  // playback goes on while the game is frozen
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_TRUE(recorder->IsReplaying());
  // 60 frames are 1 s of real time, halved by the playback scale to 0.5 s; the game's time scale
  // of 0 plays no part.
  EXPECT_NEAR(recorder->PlaybackSeconds(), 0.5, 1e-4);
  EXPECT_DOUBLE_EQ(recorder->RecordedSeconds(), recorded) << "playing back records nothing";

  // Resumed where it stood unless asked to start over; each playback has a new handle.
  const int resumed = recorder->BeginPlayback(true, false);
  EXPECT_NE(resumed, handle);
  EXPECT_NEAR(recorder->PlaybackSeconds(), 0.5, 1e-4);
  recorder->BeginPlayback(true, true);
  EXPECT_DOUBLE_EQ(recorder->PlaybackSeconds(), 0.0);
  recorder->StopPlayback();
  // 0 stands for no playback, which is why the handles handed out above are greater than 0.
  EXPECT_EQ(recorder->PlaybackHandle(), 0);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_DOUBLE_EQ(recorder->PlaybackSeconds(), 0.0) << "a stopped playback stands";
  Time::SetTimeScale(1.0f);
}

TEST(ReplayRecorderTest, WithoutRecordOnStartNothingIsRecorded) {
  Engine engine;
  auto* recorder = GameObject::Create("recordScript")->AddComponent<ReplayRecorder>();
  engine.Step(kFrame);
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_FALSE(recorder->HasRecording());
}

TEST(ReplayRecorderTest, PlaybackStopsTheRecordingAndNeedsOne) {
  Engine engine;
  auto* recorder = GameObject::Create("recordScript")->AddComponent<ReplayRecorder>();
  // Has to exist before the call below, so that the warning is caught.
  LogCapture capture;
  EXPECT_EQ(recorder->BeginPlayback(true, true), 0);
  EXPECT_FALSE(recorder->IsReplaying());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no recording"));

  // No frame is stepped after this, yet playback can begin: a recording that was only just started
  // already counts as one.
  recorder->StartRecording();
  EXPECT_GT(recorder->BeginPlayback(false, true), 0);
  EXPECT_FALSE(recorder->IsRecording());
  EXPECT_TRUE(recorder->IsReplaying());
  recorder->SetPlaybackTimeScale(-2.0f);  // a negative scale holds the playback, never rewinds it
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  // Time held at 0 still counts as replaying; the scale does not end the playback.
  EXPECT_DOUBLE_EQ(recorder->PlaybackSeconds(), 0.0);
  recorder->StartRecording();  // a new recording ends the playback
  EXPECT_FALSE(recorder->IsReplaying());
  EXPECT_TRUE(recorder->IsRecording());
}

}  // namespace
}  // namespace engine
