/*
 * Keeps playback as arithmetic on the real-time clock instead of advancing it every frame. Play
 * stores a start time, and IsPlaying and Time derive the position as (now - start_) * pitch_.
 * Pause freezes the clock reading in pausedAt_, and UnPause shifts start_ to leave the gap out.
 * One-shots are held apart as end times, which pausing and later pitch changes do not move.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

double AudioSource::Now() const {
  return Time::RealtimeSinceStartup();
}

void AudioSource::SetVolume(float volume) {
  // NaN fails both of clamp's comparisons and would come through unchanged, so it is turned into
  // silence first.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (std::isfinite(pitch) && pitch > 0.0f) {
    if (playing_) {
      // Keep the position in the clip while the speed changes.
      const double at = paused_ ? pausedAt_ : Now();
      // Four seconds in at pitch 1 the position is 4; for pitch 2, start_ moves to 2 s before
      // `at`, and 2 * 2 is still 4.
      const double position = (at - start_) * pitch_;
      start_ = at - position / pitch;
    }
    pitch_ = pitch;
  }
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
}

bool AudioSource::CanPlay(const char* what) const {
  if (!IsActiveAndEnabled()) {
    Log::Warning("{0} on '{1}': the audio source is disabled or its object inactive", what, Name());
    return false;
  }
  return true;
}

void AudioSource::Record(const AudioClip& clip, bool oneShot, float volume) const {
  AudioPlayEntry e;
  e.source = GetTransform().HierarchyPath();
  e.clip = clip.Name();
  e.oneShot = oneShot;
  e.volume = volume;
  e.gameTime = Time::GameTime();
  e.realtime = Time::RealtimeSinceStartup();
  e.frame = Time::FrameCount();
  AudioPlayLog::Current().Record(std::move(e));
}

void AudioSource::Play() {
  if (!CanPlay("Play")) {
    return;
  }
  // Comes before the clip check, so Play on a source without a clip still ends its one-shots.
  oneShots_.clear();
  if (!clip_) {
    playing_ = false;
    return;
  }
  playing_ = true;
  paused_ = false;
  start_ = Now();
  Record(*clip_, false, volume_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot on '{0}' was called with no clip", Name());
    return;
  }
  if (!CanPlay("PlayOneShot")) {
    return;
  }
  // Clip seconds become clock seconds: 3 s at pitch 1.5 end 2 s from now.
  oneShots_.push_back(OneShot{Now() + static_cast<double>(clip->Length()) / pitch_});
  Record(*clip, true, volume_ * volumeScale);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_ && !paused_) {
    paused_ = true;
    pausedAt_ = Now();
  }
}

void AudioSource::UnPause() {
  if (paused_) {
    paused_ = false;
    // Started at 10, paused at 14 and resumed at 20, start_ becomes 16 and the position is 4
    // again.
    start_ += Now() - pausedAt_;
  }
}

bool AudioSource::IsPlaying() const {
  const double now = Now();
  // One-shots count even while the source's own clip is paused or stopped.
  for (const OneShot& s : oneShots_) {
    if (now < s.end) {
      return true;
    }
  }
  if (!playing_ || paused_ || !clip_) {
    return false;
  }
  return loop_ || (now - start_) * pitch_ < static_cast<double>(clip_->Length());
}

float AudioSource::Time() const {
  if (!playing_ || !clip_ || clip_->Length() <= 0.0f) {
    return 0.0f;
  }
  const double elapsed = ((paused_ ? pausedAt_ : Now()) - start_) * pitch_;
  const double length = clip_->Length();
  if (loop_) {
    return static_cast<float>(std::fmod(elapsed, length));
  }
  return static_cast<float>(std::min(elapsed, length));
}

float AudioSource::EffectiveVolume() const {
  return mute_ ? 0.0f : volume_ * AudioListener::Volume();
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) {
    Play();
  }
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
