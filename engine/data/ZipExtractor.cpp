/*
 * Unpacks an archive into a folder, working through open folder descriptors rather than full
 * paths, so that a link below the target cannot redirect a write. Each entry passes the name
 * checks, then its parent folders are opened, then its declared sizes are checked, and only then
 * is data copied to a part file and renamed. The same limits are applied again to the bytes that
 * really arrive. A refusal goes into the report and the loop moves on, while a system or read
 * error ends the run with `ok` still false.
 */
#include "engine/data/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// Sole owner of a file descriptor, closed on destruction; -1 means none. It can be moved but not
// copied, since two owners would close the same number twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) {
        ::close(fd_);
      }
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  int Get() const { return fd_; }
  // Hands the descriptor to the caller, who must close it; the destructor then does nothing.
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Expects a normalized path: "a/b/c.txt" gives "a", "b", "c.txt". A slash at the very end adds no
// empty part.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) {
      parts.push_back(path.substr(start));
      break;
    }
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Opens (creating when missing) the folder chain below `root` without following links.
// Returns -1 and sets `outside` when a segment is a link or not a folder.
Fd OpenFolders(int root, const std::vector<std::string>& segments, std::size_t count, bool& outside,
               std::string& error) {
  // A duplicate, because `current` closes what it holds at each step down and the root must stay
  // open for later entries.
  Fd current(::dup(root));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& segment = segments[i];
    // An existing name is accepted whatever it is; the open below finds out whether it is a real
    // folder.
    if (::mkdirat(current.Get(), segment.c_str(), 0755) != 0 && errno != EEXIST) {
      error = "cannot create folder " + segment + ": " + std::strerror(errno);
      return Fd();
    }
    int next = ::openat(current.Get(), segment.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
      if (errno == ELOOP || errno == ENOTDIR) {
        outside = true;
      } else {
        error = "cannot open folder " + segment + ": " + std::strerror(errno);
      }
      return Fd();
    }
    current = Fd(next);
  }
  return current;
}

// Creates "..<leaf>.part" (then ".part2", ...) beside the entry's file, never an existing one.
Fd CreatePart(int parent, const std::string& leaf, std::string& part) {
  for (int attempt = 1; attempt < 100; ++attempt) {
    // A long name would not leave room for the additions.
    part = ".." + (leaf.size() > 200 ? std::string("entry") : leaf) + ".part" +
           (attempt == 1 ? "" : std::to_string(attempt));
    // O_EXCL makes creation fail on any existing name, a link included, so nothing already there
    // is opened or truncated. Only that case tries the next number; other errors go back at once
    // with errno set for the caller's message.
    int fd = ::openat(parent, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) {
      return Fd(fd);
    }
  }
  // All 99 names were taken; errno is set again so that the caller reports this reason.
  errno = EEXIST;
  return Fd();
}

// A reserved name, or a numbered one of a reserved ".corrupt" name ("device_id.corrupt2"):
// files set aside are numbered when the plain name is taken.
bool IsReserved(const std::vector<std::string>& reserved, const std::string& segment) {
  constexpr std::string_view aside = ".corrupt";
  return std::any_of(reserved.begin(), reserved.end(), [&](const std::string& name) {
    if (segment == name) {
      return true;
    }
    // With "device_id.corrupt" reserved, "device_id.corrupt2" goes on to the digit test, while
    // "device_id" and "device_id.txt" stop here.
    if (!name.ends_with(aside) || !segment.starts_with(name) || segment.size() == name.size()) {
      return false;
    }
    return std::all_of(segment.begin() + static_cast<std::ptrdiff_t>(name.size()), segment.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  });
}

}  // namespace

ZipExtractReport ZipExtractor::Extract(const std::string& archivePath, const std::string& folder,
                                       const ZipLimits& limits, const EntryCallback& onEntry) {
  ZipExtractReport report;
  ZipReader reader;
  if (!reader.Open(archivePath, report.error)) {
    return report;
  }
  // The target folder itself may be reached through a link; only the segments below it are opened
  // with O_NOFOLLOW.
  Fd root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (root.Get() < 0) {
    report.error = "cannot open folder " + folder + ": " + std::strerror(errno);
    return report;
  }

  // Bytes of the files already renamed into place; refused entries add nothing.
  std::uint64_t total = 0;
  std::uint64_t count = reader.EntryCount();
  for (std::uint64_t index = 0; index < count; ++index) {
    ZipEntryInfo info = reader.Entry(index);
    ++report.entriesSeen;
    if (onEntry) {
      onEntry(info);
    }
    auto refuse = [&](ZipRefusal reason) { report.refused.push_back({info.name, reason}); };

    // Goes on instead of stopping, so that each surplus entry is still counted, passed to the
    // callback and listed as refused.
    if (index >= limits.maxEntries) {
      refuse(ZipRefusal::TooManyEntries);
      continue;
    }
    ZipRefusal nameCheck = ZipEntryCheck::CheckName(info.name);
    if (nameCheck != ZipRefusal::None) {
      refuse(nameCheck);
      continue;
    }
    if (info.isLink) {
      refuse(ZipRefusal::Link);
      continue;
    }
    std::string relative = ZipEntryCheck::Normalize(info.name);
    bool isDirectory = !relative.empty() && relative.back() == '/';
    std::vector<std::string> segments = Split(isDirectory ? relative.substr(0, relative.size() - 1) : relative);
    // front() is valid because CheckName accepts only names with at least one real segment.
    if (IsReserved(limits.reservedNames, segments.front())) {
      refuse(ZipRefusal::Reserved);
      continue;
    }
    bool outside = false;
    std::string folderError;
    // For a directory entry the whole chain is created; for a file all but the last segment, which
    // is the file's own name.
    Fd parent =
        OpenFolders(root.Get(), segments, isDirectory ? segments.size() : segments.size() - 1, outside, folderError);
    if (parent.Get() < 0) {
      if (outside) {
        refuse(ZipRefusal::OutsideFolder);
        continue;
      }
      report.error = folderError;
      return report;
    }
    if (isDirectory) {
      report.directories.push_back(relative);
      continue;
    }
    if (info.size > limits.maxEntryBytes) {
      refuse(ZipRefusal::EntryTooLarge);
      continue;
    }
    // Written as a subtraction so that a huge declared size cannot overflow a sum. It does not go
    // below zero, as the sink keeps `total` within the limit.
    if (info.size > limits.maxTotalBytes - total) {
      refuse(ZipRefusal::TotalTooLarge);
      continue;
    }
    // Past the free size, at most the ratio times the compressed size (declared or actual).
    const std::uint64_t ratioCap =
        info.compressedSize >
                std::numeric_limits<std::uint64_t>::max() / std::max<std::uint64_t>(limits.maxCompressionRatio, 1)
            ? std::numeric_limits<std::uint64_t>::max()
            : std::max(limits.ratioFreeBytes, info.compressedSize * limits.maxCompressionRatio);
    // With the default limits, 50000 compressed bytes allow 5000000, while 1000 would allow 100000
    // and are raised to the free 1048576. A product too large for 64 bits becomes the largest
    // value instead of wrapping to a small cap.
    if (info.size > ratioCap) {
      refuse(ZipRefusal::CompressionRatio);
      continue;
    }

    const std::string& leaf = segments.back();
    struct stat existing {};
    // Looks at the name itself without following a link. Only a missing name or a regular file may
    // be replaced.
    if (::fstatat(parent.Get(), leaf.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
      refuse(ZipRefusal::OutsideFolder);
      continue;
    }
    std::string part;
    Fd out = CreatePart(parent.Get(), leaf, part);
    if (out.Get() < 0) {
      report.error = "cannot create " + relative + ": " + std::strerror(errno);
      return report;
    }
    std::uint64_t written = 0;
    ZipRefusal overLimit = ZipRefusal::None;
    std::string writeError;
    std::string readError;
    // The declared sizes have passed, but the data may be longer, so the sink tests each chunk
    // before writing it. `overLimit` and `writeError` tell afterwards why the sink stopped.
    bool copied = reader.Read(
        index,
        [&](const char* data, std::size_t size) {
          if (written + size > limits.maxEntryBytes) {
            overLimit = ZipRefusal::EntryTooLarge;
            return false;
          }
          if (total + written + size > limits.maxTotalBytes) {
            overLimit = ZipRefusal::TotalTooLarge;
            return false;
          }
          if (written + size > ratioCap) {
            overLimit = ZipRefusal::CompressionRatio;
            return false;
          }
          std::size_t done = 0;
          // write may take only part of the chunk or be interrupted by a signal, so it repeats
          // until all of it is written.
          while (done < size) {
            ssize_t n = ::write(out.Get(), data + done, size - done);
            if (n < 0) {
              if (errno == EINTR) {
                continue;
              }
              writeError = "cannot write " + relative + ": " + std::strerror(errno);
              return false;
            }
            done += static_cast<std::size_t>(n);
          }
          written += size;
          return true;
        },
        readError);
    // Some write errors show only at close, so it must succeed before the rename. Release keeps
    // the destructor from closing the descriptor again.
    if (copied && ::close(out.Release()) != 0) {
      copied = false;
      writeError = "cannot write " + relative + ": " + std::strerror(errno);
    }
    if (!copied) {
      ::unlinkat(parent.Get(), part.c_str(), 0);
      if (overLimit != ZipRefusal::None) {
        // The header understated the size.
        refuse(overLimit);
        continue;
      }
      // After a failed write the reader only reports "stopped", so the sink's own message goes
      // first.
      report.error = writeError.empty() ? relative + ": " + readError : writeError;
      return report;
    }
    // Both names are in the same folder, so the rename replaces an old file in one step and nobody
    // sees a half-written one.
    if (::renameat(parent.Get(), part.c_str(), parent.Get(), leaf.c_str()) != 0) {
      report.error = "cannot rename " + relative + " into place: " + std::strerror(errno);
      ::unlinkat(parent.Get(), part.c_str(), 0);
      return report;
    }
    total += written;
    report.files.push_back(relative);
  }
  report.ok = true;
  return report;
}

}  // namespace engine
