/*
 * Exercises Material and Mesh on their own, with no Engine created. Each test builds its own
 * objects, changes them through setters and reads the result back, so no test depends on another.
 * Mesh setters answer false when they refuse input, and the tests then check that the data
 * accepted earlier is still there. Order matters inside a mesh: vertices go in first, because UVs,
 * triangles and normals are all checked or worked out against them.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

using namespace engine;

TEST(MaterialTest, CopiesAreIndependent) {
  auto skin = std::make_shared<Texture2D>(2, 2);
  Material original("Lit", {"_BaseMap", "_BumpMap"});
  original.SetName("Body");
  original.SetTexture("_BaseMap", skin);
  original.SetColor("_EmissionColor", Color::Red());
  original.SetFloat("_Shininess", 0.5f);

  // The copy holds the same texture pointer but its own set of properties, so the three changes
  // below must not reach the original.
  Material copy(original);
  EXPECT_EQ(copy.Name(), "Body");
  EXPECT_EQ(copy.GetTexture("_BaseMap"), skin);
  copy.SetTexture("_BaseMap", nullptr);
  copy.SetColor("_EmissionColor", Color::Blue());
  copy.SetFloat("_Shininess", 2.0f);
  EXPECT_EQ(original.GetTexture("_BaseMap"), skin);
  EXPECT_EQ(original.GetColor("_EmissionColor"), Color::Red());
  EXPECT_FLOAT_EQ(original.GetFloat("_Shininess"), 0.5f);
  EXPECT_EQ(copy.GetTexture("_BaseMap"), nullptr);
}

TEST(MaterialTest, PropertiesDefaultsAndDeclaredNames) {
  Material m("Lit", {"_BumpMap"});
  EXPECT_TRUE(m.HasProperty("_BumpMap"));
  EXPECT_FALSE(m.HasProperty("_Overlay"));
  EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
  EXPECT_EQ(m.MainColor(), Color::White());
  // An unset colour reads as transparent black and an unset float as 0, while the main colour
  // falls back to white. HasProperty is the way to tell unset from zero.
  EXPECT_EQ(m.GetColor("_TintColor"), Color(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
  m.SetTexture("_Overlay", nullptr);  // an empty slot is still a property
  EXPECT_TRUE(m.HasProperty("_Overlay"));
  auto main = std::make_shared<Texture2D>(1, 1);
  m.SetMainTexture(main);
  EXPECT_EQ(m.GetTexture("_MainTex"), main);
}

TEST(MeshTest, TrianglesMustBeWholeAndReferToVertices) {
  LogCapture log;
  Mesh mesh;
  mesh.SetName("Crowd");
  // Four vertices make 0 to 3 the valid indices. The bounds at the end come from these points: x 0
  // to 1, y 0 to 2, z -3 to 0.
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, -3}});
  struct Case {
    std::vector<int> triangles;
    bool ok;
  } cases[] = {
      {{0, 1, 2}, true}, {{0, 1, 2, 2, 1, 3}, true}, {{0, 1}, false}, {{0, 1, 4}, false}, {{0, -1, 2}, false},
  };
  // The refused lists come after the accepted ones, so the check after the loop also shows that
  // three refusals left the last good six indices in place.
  for (const Case& c : cases) {
    EXPECT_EQ(mesh.SetTriangles(c.triangles), c.ok);
  }
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, -3));
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 2, 0));
}

TEST(MeshTest, VertexCountChangesDropDataThatNoLongerFits) {
  LogCapture log;
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_TRUE(mesh.SetUv(0, {{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_FALSE(mesh.SetUv(1, {{0, 0}}));
  // Channel 8 is refused even with an empty list, so this result comes from the channel number and
  // not from a count mismatch.
  EXPECT_FALSE(mesh.SetUv(8, {}));
  EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.Normals().size(), 3u);
  // The edges from vertex 0 are (1,0,0) and (0,1,0). Their cross product is (0,0,1), so the order
  // 0, 1, 2 faces +z.
  EXPECT_EQ(mesh.Normals()[0], Vector3(0, 0, 1));
  // With two vertices left, index 2 would point past the end and the three UVs and normals would
  // no longer match, so all of them are dropped.
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(mesh.Uv(0).empty());
  EXPECT_TRUE(mesh.Normals().empty());
  EXPECT_TRUE(mesh.Triangles().empty());
  mesh.Clear();
  EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST(MeshTest, BlendShapesByNameAndIndex) {
  LogCapture log;
  Mesh mesh;
  mesh.AddBlendShape("Fat");
  mesh.AddBlendShape("Eyes Closed");
  // Adding a name again creates no second shape, so the count stays 2 and the indices already
  // given out do not move.
  mesh.AddBlendShape("Fat");
  EXPECT_EQ(mesh.BlendShapeCount(), 2);
  EXPECT_EQ(mesh.BlendShapeIndex("Eyes Closed"), 1);
  EXPECT_EQ(mesh.BlendShapeIndex("eyes closed"), -1);
  EXPECT_EQ(mesh.BlendShapeName(0), "Fat");
  EXPECT_EQ(mesh.BlendShapeName(5), "");
}

TEST(MeshTest, SixteenBitIndicesRefuseLargeMeshes) {
  LogCapture log;
  Mesh mesh;
  // A 16-bit index reaches 65535 at most, so vertex 69999 can be named only after the switch to
  // 32-bit indices.
  std::vector<Vector3> many(70000);
  mesh.SetVertices(many);
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 69999}));
  EXPECT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt32));
  EXPECT_TRUE(mesh.SetTriangles({0, 1, 69999}));
  // Narrowing is refused while the mesh still holds an index that 16 bits cannot express.
  EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
}

TEST(MeshTest, CombiningPlacesEveryPartAndOffsetsItsIndices) {
  Mesh quad;
  quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  quad.SetUv(0, {{0, 0}, {1, 0}, {0, 1}});
  quad.SetTriangles({0, 1, 2});
  Mesh combined;
  combined.CombineMeshes({CombineInstance{&quad, {10, 0, 0}, Quaternion(), {2, 2, 2}},
                          CombineInstance{&quad, {0, 0, 5}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
                          CombineInstance{nullptr, {}, Quaternion(), {1, 1, 1}}});
  ASSERT_EQ(combined.VertexCount(), 6);
  // Scale is applied before the offset: (1,0,0) doubled is (2,0,0), and adding (10,0,0) gives
  // (12,0,0).
  EXPECT_EQ(combined.Vertices()[1], Vector3(12, 0, 0));
  EXPECT_EQ(combined.Vertices()[4], Vector3(0, 0, 4));  // x turned to -z by a quarter turn about y
  // The second part's indices are shifted by the three vertices before it. The null part adds
  // neither vertices nor indices.
  EXPECT_EQ(combined.Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(combined.Uv(0).size(), 6u);
  EXPECT_TRUE(combined.Normals().empty());
  EXPECT_EQ(combined.GetBounds().Max(), Vector3(12, 2, 5));
}
