#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

enum class MovieControlMode { Full, Minimal, CancelOnInput, Hidden };

// One full-screen movie being shown. Done once its length has passed on the real-time clock,
// or, in CancelOnInput mode, once a touch or key began in a later frame than the one it
// started in. Poll IsDone every frame (a routine's wait does).
class MoviePlayback {
 public:
  MoviePlayback(std::string path, double length, Color background, MovieControlMode mode);

  bool IsDone() const;
  bool Skipped() const { return skipped_; }
  const std::string& Path() const { return path_; }
  double Length() const { return length_; }
  Color Background() const { return background_; }
  MovieControlMode Mode() const { return mode_; }

 private:
  std::string path_;
  double length_;
  Color background_;
  MovieControlMode mode_;
  double start_;
  int startFrame_;
  mutable bool skipped_ = false;
  mutable bool done_ = false;
};

}  // namespace engine
