/*
 * Checks the reader that takes bytes and floats off a span in order, and the asset type that
 * exposes a file's raw bytes. The reader tests use hand-written bytes, while the asset test
 * registers its loader first and then loads by resource path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/BinaryAsset.h"
#include "engine/core/BinaryReader.h"
#include "engine/core/Resources.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::BinaryReader;

TEST(BinaryReaderTest, ReadsLittleEndianBytesAndFloats) {
  // 1.5f is 0x3FC00000; -2.0f is 0xC0000000.
  const std::vector<std::uint8_t> data{7, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0};
  BinaryReader in(data);
  std::uint8_t b = 0;
  float f = 0.0f;
  ASSERT_TRUE(in.ReadByte(b));
  EXPECT_EQ(b, 7);
  ASSERT_TRUE(in.ReadFloat(f));
  EXPECT_FLOAT_EQ(f, 1.5f);
  ASSERT_TRUE(in.ReadFloat(f));
  EXPECT_FLOAT_EQ(f, -2.0f);
  // One byte and two four-byte floats use up all nine bytes. Ending exactly at the end does not
  // count as short.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_FALSE(in.IsShort());
}

// A float with three bytes left reads nothing and leaves the reader short for good.
TEST(BinaryReaderTest, ShortDataIsReportedAndNeverReadPast) {
  const std::vector<std::uint8_t> data{1, 2, 3, 4};
  // Leaves the three bytes 2, 3 and 4, one too few for a float. Position counts from the start of
  // this span, hence 0 below.
  BinaryReader in(std::span<const std::uint8_t>(data).subspan(1));
  float f = 9.0f;
  EXPECT_FALSE(in.ReadFloat(f));
  // 9.0 was put in beforehand, so finding it still there shows that a failed read leaves its
  // output alone.
  EXPECT_FLOAT_EQ(f, 9.0f);
  EXPECT_TRUE(in.IsShort());
  EXPECT_EQ(in.Position(), 0u);
  std::uint8_t b = 0;
  EXPECT_FALSE(in.ReadByte(b)) << "a short reader stays short";
  BinaryReader empty(std::span<const std::uint8_t>{});
  EXPECT_FALSE(empty.ReadByte(b));
}

class BinaryAssetTest : public engine::HeadlessTest {};

TEST_F(BinaryAssetTest, ABytesFileLoadsByResourcePathWithItsRawBytes) {
  engine::BinaryAsset::RegisterLoader();
  const engine::BinaryAsset* layout = engine::Resources::Load<engine::BinaryAsset>("Crowd/Layout");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->Name(), "Layout");
  // ASSERT rather than EXPECT, so that a file that is too small ends the test before Bytes() is
  // indexed.
  ASSERT_GE(layout->Bytes().size(), 2u);
  EXPECT_EQ(layout->Bytes()[0], 8) << "eight placed objects";
  EXPECT_EQ(engine::Resources::Load<engine::BinaryAsset>("Crowd/Missing"), nullptr);
}

}  // namespace
