/*
 * Checks the rules a mesh keeps between its vertices, triangles, submeshes and texture-coordinate
 * channels, and who owns the buffers after a copy, a swap or an in-place write. MeshTest starts
 * its tests from one shared shape, a four-vertex quad in one submesh; the channel and swap tests
 * build their own mesh. Refused calls are checked twice: by the false they return and by the old
 * data still being there.
 */
#include "engine/render/mesh.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Mesh;
using engine::Vector3;
using namespace render_test;

class MeshTest : public RenderTest {
 protected:
  Mesh* quad = engine::AssetStore::Create<Mesh>();
  MeshTest() {
    // The corners run clockwise as seen with x to the right and y up, which is why the
    // recalculated normals below point to -z.
    quad->SetVertices({{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
  }
};

TEST_F(MeshTest, SubmeshesKeepTheirOwnTriangles) {
  quad->SetSubMeshCount(2);
  EXPECT_TRUE(quad->SetTriangles({0, 1, 2}, 0));
  EXPECT_TRUE(quad->SetTriangles({2, 3, 0}, 1));
  EXPECT_EQ(quad->GetTriangles(1), (std::vector<int>{2, 3, 0}));
  // Triangles joins the submeshes in index order.
  EXPECT_EQ(quad->Triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_TRUE(quad->GetTriangles(2).empty());
}

TEST_F(MeshTest, RefusesTrianglesThatDoNotFit) {
  struct Case {
    const char* name;
    std::vector<int> triangles;
    int subMesh;
  };
  // The quad has vertices 0 to 3 and submesh 0 alone, so index 4 and submesh 1 are each one past
  // the end.
  const Case cases[] = {
      {"not in threes", {0, 1}, 0},
      {"a vertex it lacks", {0, 1, 4}, 0},
      {"negative index", {0, -1, 2}, 0},
      {"no such submesh", {0, 1, 2}, 1},
  };
  for (const Case& c : cases) EXPECT_FALSE(quad->SetTriangles(c.triangles, c.subMesh)) << c.name;
  EXPECT_EQ(quad->Triangles().size(), 6u);
  quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});  // vertex 3 is gone
  // The whole list goes, even triangle 0, 1, 2, whose vertices still exist.
  EXPECT_TRUE(quad->Triangles().empty());
}

TEST_F(MeshTest, BoundsAndNormalsFromTheVertices) {
  EXPECT_EQ(quad->bounds().Size(), Vector3(2, 2, 0));
  quad->RecalculateNormals();
  ASSERT_EQ(quad->Normals().size(), 4u);
  for (const Vector3& n : quad->Normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
  quad->Clear();
  EXPECT_EQ(quad->VertexCount(), 0);
  EXPECT_EQ(quad->bounds().Size(), Vector3::Zero());
}

TEST_F(MeshTest, TheFiltersOwnMeshIsACopy) {
  quad->SetName("Quad");
  auto* filter = engine::GameObject::Create("Cloth")->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(quad);
  // The first call makes the filter's own copy; later calls return that same one, so edits through
  // it do not reach the shared mesh.
  Mesh* own = filter->mesh();
  EXPECT_NE(own, quad);
  EXPECT_EQ(own->Name(), "Quad Instance");
  EXPECT_EQ(filter->mesh(), own);
  own->SetVertices({{0, 0, 0}});
  EXPECT_EQ(quad->VertexCount(), 4);
}

TEST(MeshChannelsTest, TextureCoordinateChannelsAreKeptApartAndCopied) {
  engine::Mesh mesh;
  mesh.SetUVs(0, {{0.5f, 0.5f}});
  mesh.SetUVs(7, {{1, 2}, {3, 4}});
  EXPECT_EQ(mesh.UV().size(), 1u) << "channel 0 is UV";
  EXPECT_EQ(mesh.GetUVs(7).size(), 2u);
  EXPECT_TRUE(mesh.GetUVs(3).empty());
  engine::Mesh copy(mesh);
  EXPECT_EQ(copy.GetUVs(7)[1].y, 4.0f);
  engine::LogCapture log;
  // Channels run from 0 to 7; 8 is past the last and stores nothing.
  mesh.SetUVs(8, {{0, 0}});
  EXPECT_TRUE(mesh.GetUVs(8).empty());
  mesh.Clear();
  EXPECT_TRUE(mesh.GetUVs(7).empty());
}

TEST(MeshChannelsTest, SwappedGeometryGivesTheOldBuffersBack) {
  engine::Mesh mesh;
  std::vector<engine::Vector3> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}};
  std::vector<engine::Vector2> uv(3);
  std::vector<engine::Color> colors(3, engine::Color::White());
  std::vector<std::vector<int>> subMeshes = {{0, 1, 2}, {}};
  mesh.SwapGeometry(vertices, uv, colors, subMeshes);
  EXPECT_EQ(mesh.VertexCount(), 3);
  EXPECT_EQ(mesh.SubMeshCount(), 2);
  EXPECT_EQ(mesh.SubMeshTriangles(0).size(), 3u);
  EXPECT_TRUE(mesh.SubMeshTriangles(5).empty());
  EXPECT_NEAR(mesh.bounds().Size().y, 2.0f, 1e-6f);
  EXPECT_TRUE(vertices.empty()) << "the mesh's old (empty) buffers came back";
  // Two submeshes went in, but the new mesh held one, and that is what the caller gets back.
  ASSERT_EQ(subMeshes.size(), 1u);
}

}  // namespace

namespace {

TEST_F(MeshTest, WritingVerticesInPlaceKeepsTheArrayAndTheTriangles) {
  const Vector3* before = quad->Vertices().data();
  const std::vector<Vector3> moved = {{2, 1, 0}, {2, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};
  EXPECT_TRUE(quad->WriteVertices(moved));
  // The same address shows that the values were written into the existing array, with no new one
  // allocated.
  EXPECT_EQ(quad->Vertices().data(), before);
  EXPECT_EQ(quad->Vertices(), moved);
  EXPECT_EQ(quad->Triangles().size(), 6u);
  EXPECT_EQ(quad->bounds().Size(), Vector3(3, 2, 0));
  const std::vector<Vector3> fewer = {{0, 0, 0}};
  // A write with fewer vertices is refused whole, so the triangles cannot be left pointing past
  // the end.
  EXPECT_FALSE(quad->WriteVertices(fewer));
  EXPECT_EQ(quad->Vertices(), moved);
}

}  // namespace
