/*
 * Replaces, reads, deletes and sets aside whole files, reporting failures as text in error. Write
 * fills a temporary file beside the target, flushes it, renames it over the target and flushes the
 * folder, so the target's name leads to either the old content or the complete new one. Remove and
 * MoveAside flush the folder after their change as well.
 */
#include "engine/stores/internal/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "engine/stores/DurableWriteFault.h"

namespace engine {

namespace {

// "a/b.sav" gives "a", "/b.sav" gives "/", and "b.sav" gives ".".
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads errno, so callers build the message before close or unlink can overwrite it.
std::string Errno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A rename or unlink changes the folder, not the file, so it is the folder that must be flushed
// for the change to survive a power loss.
bool SyncFolder(const std::string& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Errno("cannot open folder", folder);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) {
    error = Errno("cannot flush folder", folder);
  }
  ::close(fd);
  return ok;
}

}  // namespace

// "a/b.sav" gives "a/..b.sav.tmp". It stays in the same folder because rename cannot cross file
// systems. The name is fixed for each path, so two writes to one path must not overlap.
std::string AtomicFile::TempPathFor(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + ".." + name + ".tmp";
}

bool AtomicFile::IsTempName(std::string_view fileName) {
  // Two characters in front and four behind leave at least one for the name: "..a.tmp" passes,
  // "...tmp" does not.
  return fileName.size() > 6 && fileName.substr(0, 2) == ".." && fileName.substr(fileName.size() - 4) == ".tmp";
}

bool AtomicFile::Write(const std::string& path, std::string_view data, std::string& error, std::uint64_t maxBytes) {
  if (data.size() > maxBytes) {
    error = "would be larger than the cap of " + std::to_string(maxBytes) + " bytes (" + std::to_string(data.size()) +
            "), old file kept: " + path;
    return false;
  }
  std::string temp = TempPathFor(path);
  // O_TRUNC reuses a file left by an interrupted write; O_NOFOLLOW makes the open fail if the name
  // is a symbolic link.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = Errno("cannot create", temp);
    return false;
  }
  std::size_t done = 0;
  while (done < data.size()) {
    // A write may take only part of the data, so the loop goes on from done.
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = Errno("cannot write", temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // The content has to be on disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  if (::fsync(fd) != 0) {
    error = Errno("cannot flush", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // Some file systems report a failed write only at close.
  if (::close(fd) != 0) {
    error = Errno("cannot close", temp);
    ::unlink(temp.c_str());
    return false;
  }
  DurableWriteFault* fault = DurableWriteFault::OfCurrentEngine();
  if (fault != nullptr) fault->Reach(DurableWriteFault::Moment::BeforeRename);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Errno("cannot rename onto", path);
    ::unlink(temp.c_str());
    return false;
  }
  // False from here on does not mean the old file was kept: the new content is already in place
  // and only the folder flush failed.
  const bool synced = SyncFolder(FolderOf(path), error);
  if (fault != nullptr) fault->Reach(DurableWriteFault::Moment::AfterRename);
  return synced;
}

AtomicFile::ReadStatus AtomicFile::Read(const std::string& path, std::string& data, std::string& error,
                                        std::uint64_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) {
      return ReadStatus::Missing;
    }
    error = Errno("cannot open", path);
    return ReadStatus::Error;
  }
  struct stat info {};
  // Checks the open descriptor rather than the path, so the file checked is the file read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file: " + path;
    ::close(fd);
    return ReadStatus::Error;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error =
        "larger than the cap of " + std::to_string(maxBytes) + " bytes (" + std::to_string(info.st_size) + "): " + path;
    ::close(fd);
    return ReadStatus::Error;
  }
  // Cleared only now, so the failures above leave the caller's data alone; a failure below leaves
  // what was read so far.
  data.clear();
  char buffer[16384];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = Errno("cannot read", path);
      ::close(fd);
      return ReadStatus::Error;
    }
    if (n == 0) {
      break;
    }
    // Checked again because the file can grow after fstat, and before appending, so data does not
    // exceed maxBytes.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = "larger than the cap of " + std::to_string(maxBytes) + " bytes: " + path;
      ::close(fd);
      return ReadStatus::Error;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadStatus::Ok;
}

bool AtomicFile::Remove(const std::string& path, std::string& error) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) {
      // An absent file counts as removed.
      return true;
    }
    error = Errno("cannot delete", path);
    return false;
  }
  return SyncFolder(FolderOf(path), error);
}

std::string AtomicFile::MoveAside(const std::string& path, const std::string& suffix, std::string& error) {
  for (int attempt = 1; attempt < 1000; ++attempt) {
    // With the suffix ".bad", "a.sav" becomes "a.sav.bad", then "a.sav.bad2", up to
    // "a.sav.bad999".
    std::string target = path + suffix + (attempt == 1 ? "" : std::to_string(attempt));
    // RENAME_NOREPLACE checks for the name and takes it in one step, failing with EEXIST instead
    // of overwriting.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) {
        continue;
      }
      // These three codes can mean that the flag is not supported here; other errors are final.
      if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = Errno("cannot move aside", path);
        return "";
      }
      // The file system cannot refuse to replace: take the name only when nothing holds it.
      struct stat info {};
      // lstat does not follow links, so a dangling symbolic link also counts as a taken name.
      if (::lstat(target.c_str(), &info) == 0) {
        continue;
      }
      if (errno != ENOENT) {
        error = Errno("cannot look at", target);
        return "";
      }
      if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Errno("cannot move aside", path);
        return "";
      }
    }
    std::string syncError;
    // The move has already happened, so a failed flush is kept out of error and the new path is
    // still returned.
    SyncFolder(FolderOf(path), syncError);
    return target;
  }
  error = "no free name to move aside " + path;
  return "";
}

}  // namespace engine
