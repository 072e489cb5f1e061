/*
 * Compares SHA-256 digests with the published test values, and checks that bytes and text with the
 * same content hash alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Sha256.h"

namespace engine {
namespace {

TEST(Sha256Test, KnownDigests) {
  struct Case {
    std::string text;
    const char* hex;
  };
  // The third text has 56 bytes, which leaves too little room in a 64-byte block for the padding
  // and length, so a second block is needed. The million letters fill exactly 15625 blocks.
  for (const Case& c :
       {Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
             "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        Case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}}) {
    // The size is printed on failure because the text may be a million characters long.
    EXPECT_EQ(Sha256::Hex(c.text), c.hex) << c.text.size();
  }
}

TEST(Sha256Test, BytesAndTextGiveTheSameDigest) {
  const std::vector<std::uint8_t> bytes{'a', 'b', 'c', 0, 0xff};
  // The length is passed explicitly, so the string keeps the zero byte and what follows it.
  const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  EXPECT_EQ(Sha256::Of(bytes), Sha256::Of(text));
  EXPECT_NE(Sha256::Hex(text), Sha256::Hex("abc")) << "a zero byte is part of the input";
}

}  // namespace
}  // namespace engine
