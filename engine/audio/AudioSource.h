#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips. Headless, playing means "started and not yet over" on the real-time clock
// (sound ignores the time scale); each play is recorded in the AudioPlayLog. A disabled source
// or one on an inactive object does not play; disabling stops it; enabling plays the clip
// when "play on enable" is set.
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  // From the start of the clip (cutting what this source played before, one-shots included).
  void Play();
  // Over whatever plays; leaves the source's clip alone.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  // Seconds into the clip (0 when stopped).
  float Time() const;
  // Clip volume heard: volume times the listener volume, 0 when muted.
  float EffectiveVolume() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    double end;
  };
  double Now() const;
  bool CanPlay(const char* what) const;
  void Record(const AudioClip& clip, bool oneShot, float volume) const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  double start_ = 0.0;  // clock value when the clip started (shifted by pauses)
  double pausedAt_ = 0.0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
