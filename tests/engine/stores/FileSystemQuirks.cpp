#include "tests/engine/stores/FileSystemQuirks.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> noLinks{false};
std::atomic<bool> noRenameFlags{false};

}  // namespace

// These definitions take the place of the C library's in this program; outside a
// FileSystemQuirks they make the system call themselves.
extern "C" int link(const char* from, const char* to) noexcept {
  if (noLinks) {
    errno = EPERM;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
  if (noRenameFlags && flags != 0) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

namespace engine::testing {

FileSystemQuirks::FileSystemQuirks(bool withoutRenameFlags) {
  noLinks = true;
  noRenameFlags = withoutRenameFlags;
}

FileSystemQuirks::~FileSystemQuirks() {
  noLinks = false;
  noRenameFlags = false;
}

}  // namespace engine::testing
