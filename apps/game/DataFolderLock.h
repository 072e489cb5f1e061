#pragma once

#include <string>

namespace runner {

// One runner per data folder: an advisory lock (flock) on the folder's lock file, held for the
// life of the object and let go when the process ends in any way. Two runners on one folder
// would each read the wallets, add a fight's pay and write them back, losing one pay.
class DataFolderLock {
 public:
  static constexpr const char* FileName = "game.lock";

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Why the lock is not held ("another runner is using ..."), empty when held.
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace runner
