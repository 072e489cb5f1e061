#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Plays a movie file into a texture. Headless it keeps the clock only: the length comes from
// the file (or SetLength), time runs on unscaled frame time, and at the end the loop-point
// handlers run (then it stops, unless looping).
class VideoPlayer : public Component {
 public:
  using Handler = std::function<void(VideoPlayer&)>;

  const std::string& Url() const { return url_; }
  // Reads the file's length; a missing or unreadable file leaves the length at 0.
  void SetUrl(std::string url);
  double Length() const { return length_; }
  void SetLength(double seconds) { length_ = seconds > 0.0 ? seconds : 0.0; }
  bool IsLooping() const { return looping_; }
  void SetIsLooping(bool value) { looping_ = value; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

  // Fails (error handlers run) without a playable file.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  double Time() const { return time_; }
  void SetTime(double seconds);

  void AddLoopPointReached(Handler handler) { loopPointReached_.push_back(std::move(handler)); }
  void AddErrorReceived(std::function<void(VideoPlayer&, const std::string&)> handler) {
    errorReceived_.push_back(std::move(handler));
  }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  void Fire(const std::vector<Handler>& handlers);

  std::string url_;
  double length_ = 0.0;
  bool looping_ = false;
  bool playOnAwake_ = true;
  std::shared_ptr<RenderTexture> target_;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  std::vector<Handler> loopPointReached_;
  std::vector<std::function<void(VideoPlayer&, const std::string&)>> errorReceived_;
};

}  // namespace engine
