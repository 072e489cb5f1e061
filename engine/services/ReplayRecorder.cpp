/*
 * Tracks recording and playback as two flags with a clock each, advanced once per Update. Starting
 * either one stops the other, so they do not run together.
 */
#include "engine/services/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void ReplayRecorder::StartRecording() {
  if (replaying_) StopPlayback();
  recording_ = true;
  hasRecording_ = true;
  recordedSeconds_ = 0.0;
}

void ReplayRecorder::StopRecording() {
  recording_ = false;
}

int ReplayRecorder::BeginPlayback(bool restoreSceneAfter, bool fromStart) {
  if (!hasRecording_) {
    Log::Warning("Replay: no recording to play back");
    return 0;
  }
  if (recording_) StopRecording();
  // Without fromStart, a playback already running keeps its position but still gets a new handle.
  if (fromStart || !replaying_) playbackSeconds_ = 0.0;
  replaying_ = true;
  restoreSceneAfter_ = restoreSceneAfter;
  playbackHandle_ = nextHandle_++;
  return playbackHandle_;
}

void ReplayRecorder::StopPlayback() {
  replaying_ = false;
  playbackHandle_ = 0;
}

void ReplayRecorder::SetPlaybackTimeScale(float scale) {
  // A negative scale becomes 0, which holds the playback clock still and keeps it from running
  // backward.
  playbackTimeScale_ = scale < 0.0f ? 0.0f : scale;
}

void ReplayRecorder::Start() {
  if (recordOnStart) StartRecording();
}

void ReplayRecorder::Update() {
  Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void ReplayRecorder::Advance(double deltaTime, double unscaledDeltaTime) {
  if (recording_) recordedSeconds_ += deltaTime;
  // At scale 0.5, an unscaled step of 0.2 seconds adds 0.1.
  if (replaying_) playbackSeconds_ += unscaledDeltaTime * playbackTimeScale_;
}

}  // namespace engine
