/*
 * Moves a movie's clock forward in Update and reports its end through handlers. Stopped, playing
 * and paused are told apart by two flags, which Play, Pause and Stop never leave both set.
 */
#include "engine/audio/VideoPlayer.h"

#include <cmath>

#include "engine/audio/VideoFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void VideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  length_ = VideoFile::Duration(url_).value_or(0.0);
}

void VideoPlayer::Play() {
  if (length_ <= 0.0) {
    const std::string message = url_.empty() ? "no movie set" : "cannot read movie '" + url_ + "'";
    Log::Error("VideoPlayer on '{0}': {1}", Name(), message);
    // Iterates over a copy, since a handler may add another and reallocate the list.
    for (const auto& h : std::vector(errorReceived_)) {
      h(*this, message);
    }
    return;
  }
  // Only a stopped player rewinds; a paused one goes on from time_.
  if (!paused_ && !playing_) {
    time_ = 0.0;
  }
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::Pause() {
  if (playing_) {
    playing_ = false;
    paused_ = true;
  }
}

void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
}

void VideoPlayer::SetTime(double seconds) {
  time_ = seconds < 0.0 ? 0.0 : (seconds > length_ ? length_ : seconds);
}

void VideoPlayer::Fire(const std::vector<Handler>& handlers) {
  for (const auto& h : std::vector(handlers)) {
    h(*this);
  }
}

void VideoPlayer::OnEnable() {
  if (playOnAwake_ && !url_.empty()) {
    Play();
  }
}

void VideoPlayer::Update() {
  if (!playing_) {
    return;
  }
  time_ += static_cast<double>(Time::UnscaledDeltaTime());
  if (time_ < length_) {
    return;
  }
  if (looping_) {
    // Keeps the overshoot: 10.3 s in a 10 s movie continues at 0.3. A frame spanning several loops
    // still fires the handlers once.
    time_ = std::fmod(time_, length_);
  } else {
    playing_ = false;
    time_ = length_;
  }
  // Runs last, so handlers see the settled state and may call Play again.
  Fire(loopPointReached_);
}

}  // namespace engine
