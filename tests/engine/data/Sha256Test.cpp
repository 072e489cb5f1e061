#include "engine/data/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Known answers of FIPS 180-4's examples, the empty text and a text longer than one block.
TEST(Sha256Test, KnownDigests) {
  const struct {
    std::string text;
    const char* hex;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Sha256::Hex(c.text), c.hex) << c.text.size() << " characters";
  }
}

TEST(Sha256Test, BytesAndTextGiveOneDigest) {
  const std::string text = std::string("a\0b", 3);
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  EXPECT_EQ(engine::Sha256::Of(bytes), engine::Sha256::Of(text));
  EXPECT_EQ(engine::Sha256::Hex(text).size(), 64u);
}

}  // namespace
