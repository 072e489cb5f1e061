#pragma once

namespace engine::testing {

// Makes this test program's file calls behave like a file system with fewer features: while
// one lives, link() fails with EPERM (no hard links, as on several mobile and network file
// systems) and, when asked, renameat2() fails with EINVAL (no RENAME_NOREPLACE).
class FileSystemQuirks {
 public:
  explicit FileSystemQuirks(bool noRenameFlags = false);
  ~FileSystemQuirks();
  FileSystemQuirks(const FileSystemQuirks&) = delete;
  FileSystemQuirks& operator=(const FileSystemQuirks&) = delete;
};

}  // namespace engine::testing
