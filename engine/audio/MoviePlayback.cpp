/*
 * Ends a movie by clock or by input, deciding only when IsDone is called, which is why that const
 * method writes the mutable flags.
 */
#include "engine/audio/MoviePlayback.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

MoviePlayback::MoviePlayback(std::string path, double length, Color background, MovieControlMode mode)
    : path_(std::move(path)),
      length_(length > 0.0 ? length : 0.0),
      background_(background),
      mode_(mode),
      start_(Time::RealtimeSinceStartup()),
      startFrame_(Time::FrameCount()) {}

bool MoviePlayback::IsDone() const {
  if (done_) {
    return true;
  }
  // Length is tested first, so input arriving once the time is up does not count as a skip.
  if (Time::RealtimeSinceStartup() - start_ >= length_) {
    done_ = true;
  } else if (mode_ == MovieControlMode::CancelOnInput && Time::FrameCount() > startFrame_ && Input::AnyInputBegan()) {
    skipped_ = true;
    done_ = true;
  }
  return done_;
}

}  // namespace engine
