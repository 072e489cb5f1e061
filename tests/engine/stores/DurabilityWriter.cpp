// Writes save files in a loop until killed; the durability test kills it at random moments.
// Each round: A.txt and B.txt get the next counter value, then the value is reported on
// stdout, so the reader knows which saves have returned.
#include "engine/stores/SaveFileStore.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  engine::SaveFileStore store(argv[1]);
  if (!store.Exists("A.txt?tag=Padding")) {
    store.Save("A.txt?tag=Padding", std::string(8192, 'p'));
  }
  std::int32_t n = store.LoadInt("A.txt?tag=Value").ValueOr(0);
  while (true) {
    ++n;
    if (!store.Save("A.txt?tag=Value", n) || !store.Save("B.txt?tag=Value", n)) {
      return 1;
    }
    std::string line = std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      return 1;
    }
  }
}
