/*
 * Takes a non-blocking lock on a file in the data folder during construction and gives it up in
 * the destructor. Failure is kept as text and not thrown, so the owner has to ask Held() before
 * using the folder.
 */
#include "apps/game/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace runner {

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / FileName).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error_ = "cannot open the lock file '" + path + "': " + std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Copied first, because close() may overwrite errno.
    const int why = errno;
    ::close(fd);
    error_ = why == EWOULDBLOCK ? "another runner is using the data folder '" + folder + "'"
                                : "cannot lock the data folder '" + folder + "': " + std::strerror(why);
    return;
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace runner
