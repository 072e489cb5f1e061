/*
 * Builds crowd assets byte by byte, hands them to the crowd generator and checks the meshes, child
 * objects and log messages that follow. Put, Set and Layout encode the data, Asset wraps it under
 * a name, and Generator wires it to a component whose Generate call does the work. Placed then
 * lists the children that call made. The last two tests call the asset readers directly, one of
 * them on the shipped files. The encoders have to match the byte format those readers expect, so a
 * format change touches both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BinaryAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/CrowdAssets.h"
#include "game/presentation/CrowdGeneratorRuntime.h"
#include "game/scenes/CrowdFigures.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first whatever the host's byte order: 1.0f, bits 0x3F800000, becomes 00 00
// 80 3F.
void Put(Bytes& out, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// A block of the given counts, copy j offset by (j, 0, 0).
Bytes Set(float scale, std::vector<std::uint8_t> counts) {
  // The scale takes 4 bytes, each count 1 and each copy's offset 12. Counts {2, 0, 0, 0, 0, 0, 0,
  // 0, 1} give 4 + 9 + 3 * 12 = 49 bytes.
  Bytes out;
  Put(out, scale);
  int copies = 0;
  for (std::uint8_t c : counts) {
    out.push_back(c);
    copies += c;
  }
  // The index runs on across the source meshes instead of restarting for each, so with those
  // counts the copy of mesh 8 sits at x = 2.
  for (int j = 0; j < copies; ++j) {
    Put(out, static_cast<float>(j));
    Put(out, 0.0f);
    Put(out, 0.0f);
  }
  return out;
}

// Holds just the values the tests vary; Layout writes y and z as zero.
struct Leading {
  float x, yaw;
};
struct Instance {
  std::uint8_t set, mirror;
  float x, yaw;
};
// The counts n (all objects) and m (leading objects) are written as given, not taken from the
// lists, so a test can make them disagree with the data. A leading object takes 16 bytes and an
// instance 18: n = 3 and m = 2 with one instance give 2 + 32 + 18 = 52.
Bytes Layout(std::uint8_t n, std::uint8_t m, std::vector<Leading> leading, std::vector<Instance> instances) {
  Bytes out{n, m};
  for (const Leading& l : leading) {
    for (float v : {l.x, 0.0f, 0.0f, l.yaw}) Put(out, v);
  }
  for (const Instance& i : instances) {
    out.push_back(i.set);
    out.push_back(i.mirror);
    for (float v : {i.x, 0.0f, 0.0f, i.yaw}) Put(out, v);
  }
  return out;
}

std::shared_ptr<engine::BinaryAsset> Asset(const std::string& name, Bytes bytes) {
  return std::make_shared<engine::BinaryAsset>(name, std::move(bytes));
}

class CrowdGeneratorTest : public engine::HeadlessTest {
 protected:
  // The parent's x = 5 and the local offset (1, 2, 3) make a move visible: reaching the world
  // origin needs the local position (-5, 0, 0), while a generator that was not moved still reads
  // (1, 2, 3).
  game::CrowdGeneratorRuntime* Generator(std::vector<Bytes> sets, Bytes layout, int meshes = 9) {
    engine::GameObject* arena = engine::GameObject::Create("Arena");
    arena->GetTransform().SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    engine::GameObject* object = engine::GameObject::Create("CrowdGenerator");
    object->GetTransform().SetParent(&arena->GetTransform(), false);
    object->GetTransform().SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    auto* generator = object->AddComponent<game::CrowdGeneratorRuntime>();
    std::vector<std::shared_ptr<engine::Mesh>> figures = game::CrowdFigures::SourceMeshes();
    // A smaller count drops meshes from the end, which is how the case with eight source meshes is
    // made.
    figures.resize(static_cast<std::size_t>(meshes));
    generator->_sourceMeshes = figures;
    for (std::size_t k = 0; k < sets.size(); ++k) {
      // The number in the name is the block's index, which ties a logged name or a mesh name to
      // its set.
      generator->_characterSets.push_back(Asset("Crowd_" + std::to_string(k), sets[k]));
    }
    generator->_sceneLayout = Asset("Layout", std::move(layout));
    generator->_material = std::make_shared<engine::Material>();
    return generator;
  }
  // Keeps the order of the children, so the tests can address placed objects by index.
  static std::vector<engine::GameObject*> Placed(const game::CrowdGeneratorRuntime& g) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : g.GetTransform().Children()) out.push_back(&child->GetGameObject());
    return out;
  }
};

// Two blocks, two leading objects, one mirrored instance of block 1: the blocks combine their
// copies at their offsets, and the objects share the blocks' meshes and the one material.
TEST_F(CrowdGeneratorTest, BlocksCombineTheirCopiesAndTheLayoutPlacesThem) {
  auto* g = Generator({Set(1.0f, {2, 0, 0, 0, 0, 0, 0, 0, 1}), Set(2.0f, {0, 1, 0, 0, 0, 0, 0, 0, 0})},
                      Layout(3, 2, {{0.0f, 0.0f}, {4.0f, 90.0f}}, {{1, 1, -4.0f, 180.0f}}));
  g->Generate();
  ASSERT_TRUE(g->_generated);
  // Position is in world space, so this holds although the parent stands at x = 5.
  EXPECT_EQ(g->GetTransform().Position(), engine::Vector3::Zero()) << "put at the world origin";
  EXPECT_EQ(g->GetTransform().Parent()->GetGameObject().Name(), "Arena");
  const std::vector<engine::GameObject*> placed = Placed(*g);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0]->Name(), "MESH(CSET)_0");
  EXPECT_EQ(placed[1]->Name(), "MESH(CSET)_1");
  // Numbering runs on from the leading objects, so the first instance is 2, not 0.
  EXPECT_EQ(placed[2]->Name(), "MESH(INST)_2");
  const auto& block0 = placed[0]->GetComponent<engine::MeshFilter>()->SharedMesh();
  EXPECT_EQ(block0->Name(), "Crowd_0");
  // Each source mesh used here has 16 vertices and 72 indices, so three copies make 48 and 216.
  EXPECT_EQ(block0->VertexCount(), 3 * 16);
  EXPECT_EQ(block0->Triangles().size(), 3u * 72u);
  // The second copy of mesh 0 is offset by (1, 0, 0); mesh 8's copy by (2, 0, 0), after them.
  const auto& fan0 = g->_sourceMeshes[0]->Vertices();
  EXPECT_EQ(block0->Vertices()[16], fan0[0] + engine::Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(block0->Vertices()[32], g->_sourceMeshes[8]->Vertices()[0] + engine::Vector3(2.0f, 0.0f, 0.0f));
  // Indices of a later copy are raised by the vertices before it. Without the 16 the second copy
  // would draw the first one's triangles.
  EXPECT_EQ(block0->Triangles()[72], g->_sourceMeshes[0]->Triangles()[0] + 16);
  EXPECT_EQ(placed[2]->GetComponent<engine::MeshFilter>()->SharedMesh(),
            placed[1]->GetComponent<engine::MeshFilter>()->SharedMesh());
  EXPECT_EQ(placed[1]->GetTransform().LocalScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
  // Mirroring negates z alone; the size still comes from the block's scale.
  EXPECT_EQ(placed[2]->GetTransform().LocalScale(), engine::Vector3(2.0f, 2.0f, -2.0f)) << "mirrored";
  EXPECT_EQ(placed[1]->GetTransform().LocalPosition(), engine::Vector3(4.0f, 0.0f, 0.0f));
  EXPECT_NEAR(placed[1]->GetTransform().LocalEulerAngles().y, 90.0f, 0.01f);
  EXPECT_EQ(placed[2]->GetComponent<engine::MeshRenderer>()->SharedMaterial(), g->_material);
  g->Generate();
  EXPECT_EQ(Placed(*g).size(), 3u) << "once";
}

TEST_F(CrowdGeneratorTest, EmptyBlocksAndAnEmptyLayoutBuildNothingVisible) {
  // The number of objects follows the layout: a block without copies still gets its object, with
  // an empty mesh, while a filled block under a zero count gets none.
  auto* g = Generator({Set(1.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0})}, Layout(1, 1, {{0.0f, 0.0f}}, {}));
  g->Generate();
  ASSERT_EQ(Placed(*g).size(), 1u);
  EXPECT_EQ(Placed(*g)[0]->GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 0);
  auto* none = Generator({Set(1.0f, {1, 0, 0, 0, 0, 0, 0, 0, 0})}, Layout(0, 0, {}, {}));
  none->Generate();
  EXPECT_TRUE(Placed(*none).empty());
}

// Every malformed asset is caught before anything is built; the log names the asset.
TEST_F(CrowdGeneratorTest, MalformedAssetsAreLoggedAndBuildNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Bytes shortSet = Set(1.0f, {3, 0, 0, 0, 0, 0, 0, 0, 0});
  // Three copies need 49 bytes; with 48 the last offset is cut by one byte.
  shortSet.resize(shortSet.size() - 1);
  Bytes nanOffset = Set(1.0f, {1, 0, 0, 0, 0, 0, 0, 0, 0});
  Bytes nanScale;
  Put(nanScale, nan);
  // Promises two objects but carries data for the leading one alone.
  Bytes shortLayout = Layout(2, 1, {{0.0f, 0.0f}}, {});
  const Bytes good = Set(1.0f, {1, 0, 0, 0, 0, 0, 0, 0, 0});
  // 255 copies of a source mesh of 300 vertices: 76500, past 65536.
  const Bytes huge = Set(1.0f, {255, 0, 0, 0, 0, 0, 0, 0, 0});
  struct Case {
    const char* name;
    std::vector<Bytes> sets;
    Bytes layout;
    int meshes;
    // Text expected between quotes in the error message.
    const char* asset;
  };
  Bytes nanOffsetSet = nanOffset;
  // Byte 13 starts the first offset's x, after 4 bytes of scale and 9 counts.
  std::memcpy(&nanOffsetSet[13], &nan, 4);
  // The two cases with M too large differ in N, so M is held against the number of sets even where
  // N would cap the objects read.
  const Case cases[] = {
      {"set shorter than its counts", {shortSet}, Layout(1, 1, {{0, 0}}, {}), 9, "Crowd_0"},
      {"non-finite scale", {nanScale}, Layout(1, 1, {{0, 0}}, {}), 9, "Crowd_0"},
      {"non-finite offset", {nanOffsetSet}, Layout(1, 1, {{0, 0}}, {}), 9, "Crowd_0"},
      {"layout shorter than N", {good}, shortLayout, 9, "Layout"},
      {"instance of a set past the sets", {good}, Layout(2, 1, {{0, 0}}, {{1, 0, 0, 0}}), 9, "Layout"},
      {"M above the sets", {good}, Layout(2, 2, {{0, 0}, {1, 0}}, {}), 9, "Layout"},
      {"M above N above the sets", {good}, Layout(2, 5, {{0, 0}, {1, 0}}, {}), 9, "Layout"},
      {"non-finite rotation", {good}, Layout(1, 1, {{0, nan}}, {}), 9, "Layout"},
      {"eight source meshes", {good}, Layout(1, 1, {{0, 0}}, {}), 8, "source meshes"},
      {"a block past 16-bit indices", {huge}, Layout(1, 1, {{0, 0}}, {}), 9, "Crowd_0"},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so an error logged by an earlier one cannot satisfy the check
    // below.
    engine::LogCapture log;
    auto* g = Generator(c.sets, c.layout, c.meshes);
    // With the usual 16 vertices, 255 copies make just 4080 and would fit, so this case needs the
    // larger mesh.
    if (c.sets.front() == huge) {
      auto big = std::make_shared<engine::Mesh>();
      big->SetVertices(std::vector<engine::Vector3>(300));
      g->_sourceMeshes[0] = big;
    }
    g->Generate();
    EXPECT_FALSE(g->_generated) << c.name;
    EXPECT_TRUE(Placed(*g).empty()) << c.name;
    EXPECT_EQ(g->GetTransform().LocalPosition(), engine::Vector3(1.0f, 2.0f, 3.0f)) << c.name << ": not moved";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("\"") + c.asset + "\"")) << c.name;
  }
}

// With M above N only N leading objects are read; M up to the sets is fine.
TEST_F(CrowdGeneratorTest, ALeadingCountAboveNPlacesN) {
  game::CrowdLayout layout;
  std::string fault;
  // Holds one leading object, 18 bytes in all, although M says 3. The reader is not told how many
  // sets exist, so M is not checked against them here.
  const Bytes bytes = Layout(1, 3, {{2.0f, 45.0f}}, {});
  ASSERT_TRUE(game::CrowdAssets::ReadLayout(bytes, layout, fault)) << fault;
  ASSERT_EQ(layout.placements.size(), 1u);
  // Leading object k shows set k; instances name their set themselves.
  EXPECT_EQ(layout.placements[0].set, 0);
  EXPECT_FLOAT_EQ(layout.placements[0].yRotation, 45.0f);
}

// The shipped stands: three blocks, eight objects.
TEST_F(CrowdGeneratorTest, TheShippedAssetsRead) {
  // Has to come before the loads below, which ask for this asset type.
  engine::BinaryAsset::RegisterLoader();
  for (int k = 0; k < 3; ++k) {
    const auto* asset = engine::Resources::Load<engine::BinaryAsset>("Crowd/Sets/Crowd_" + std::to_string(k));
    ASSERT_NE(asset, nullptr);
    game::CrowdCharacterSet set;
    std::string fault;
    EXPECT_TRUE(game::CrowdAssets::ReadCharacterSet(asset->Bytes(), set, fault)) << fault;
    EXPECT_EQ(set.offsets.size(), 20u);
  }
  game::CrowdLayout layout;
  std::string fault;
  const auto* asset = engine::Resources::Load<engine::BinaryAsset>("Crowd/Layout");
  ASSERT_NE(asset, nullptr);
  ASSERT_TRUE(game::CrowdAssets::ReadLayout(asset->Bytes(), layout, fault)) << fault;
  EXPECT_EQ(layout.count, 8);
  // Three of the eight objects lead, one for each block, which leaves five instances.
  EXPECT_EQ(layout.leading, 3);
}

}  // namespace
