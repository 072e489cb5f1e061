#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// The replay recorder's control component: records the scene and plays the recording back at
// a time scale. Headless it keeps only the state and the clock of each (nothing is
// captured), which is what the game reads of it.
class ReplayRecorder : public Component {
 public:
  // Scene settings: start recording when the scene starts; the recording's storage name.
  bool recordOnStart = false;
  std::string storageName = "Replay";

  void Start() override;
  void Update() override;

  // Starts a new recording, dropping the previous one; stops a running playback.
  void StartRecording();
  void StopRecording();
  bool IsRecording() const { return recording_; }
  bool HasRecording() const { return hasRecording_; }
  // Seconds recorded (scaled frame time while recording).
  double RecordedSeconds() const { return recordedSeconds_; }

  // Begins a playback of the stored recording and returns its handle (0 when there is no
  // recording). The two flags are the playback's options: restore the scene when it ends,
  // and replay from the start. A running recording is stopped first.
  int BeginPlayback(bool restoreSceneAfter, bool fromStart);
  void StopPlayback();
  bool IsReplaying() const { return replaying_; }
  int PlaybackHandle() const { return replaying_ ? playbackHandle_ : 0; }
  void SetPlaybackTimeScale(float scale);
  float PlaybackTimeScale() const { return playbackTimeScale_; }
  double PlaybackSeconds() const { return playbackSeconds_; }
  bool RestoresSceneAfter() const { return restoreSceneAfter_; }

  // One step: recording runs on scaled time, playback on unscaled time times its scale.
  void Advance(double deltaTime, double unscaledDeltaTime);

 private:
  bool recording_ = false;
  bool hasRecording_ = false;
  bool replaying_ = false;
  bool restoreSceneAfter_ = false;
  double recordedSeconds_ = 0.0;
  double playbackSeconds_ = 0.0;
  float playbackTimeScale_ = 1.0f;
  int playbackHandle_ = 0;
  int nextHandle_ = 1;
};

}  // namespace engine
