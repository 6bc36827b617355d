/*
 * Checks the vertex grids, UVs and triangle layers that FoldCloth builds for the three fold
 * phases. The fixture gives each test a new builder, and the meshes are compared with written-out
 * tables or with one another. Vertices run column by column, eight to a column, so 8 * column +
 * row reaches a grid point. The 72 cloth vertices come first and their outline twins follow from
 * index 72.
 */
#include <gtest/gtest.h>

#include "effects/foldcloth/fold_cloth.h"
#include "engine/render/mesh.h"
#include "engine/testing/test_host.h"

namespace {

using OSTREL::PointCache::FoldCloth;

// The tables hold thirds rounded to three decimals, such as -16.667 for -50/3, so positions need
// this much slack.
constexpr float kTolerance = 1e-3f;

class FoldClothTest : public ::testing::Test {
 protected:
  engine::testing::TestHost host;
  FoldCloth cloth;
  const engine::Vector2 outline{1.08f, 1.15f};
};

TEST_F(FoldClothTest, PhaseOneLiesFlatOnItsFoldLines) {
  engine::Mesh* mesh = cloth.CreatePhase1(outline);
  EXPECT_EQ(mesh->Name(), "cloth phase 1");
  // Repeated values are grid lines that coincide: columns 1 to 3 all lie at x = -25, so the strips
  // between them have no width while the cloth is flat.
  const float columns[] = {-50, -25, -25, -25, 0, 25, 25, 25, 50};
  const float rows[] = {-50, -16.667f, -16.667f, -16.667f, 16.667f, 16.667f, 16.667f, 50};
  for (int c = 0; c < FoldCloth::kColumns; ++c)
    for (int k = 0; k < FoldCloth::kRows; ++k) {
      const engine::Vector3 p = mesh->Vertices()[static_cast<size_t>(8 * c + k)];
      EXPECT_NEAR(p.x, columns[c], kTolerance) << c << "," << k;
      EXPECT_NEAR(p.y, rows[k], kTolerance) << c << "," << k;
      EXPECT_EQ(p.z, 0);
    }
  struct UvCase {
    int vertex;
    float u, v;
  };
  // UVs map the flat square from -50..50 to 0..1. Vertex 36 is column 4, row 4, at (0, 16.667),
  // which gives u = 50/100 and v = 66.667/100.
  for (const UvCase& c : {UvCase{0, 0, 0}, UvCase{36, 0.5f, 2.0f / 3}, UvCase{71, 1, 1}}) {
    EXPECT_NEAR(mesh->UV()[static_cast<size_t>(c.vertex)].x, c.u, kTolerance) << c.vertex;
    EXPECT_NEAR(mesh->UV()[static_cast<size_t>(c.vertex)].y, c.v, kTolerance) << c.vertex;
  }
}

TEST_F(FoldClothTest, PhaseThreeFoldsInThirdsWithCurvedEdges) {
  cloth.CreatePhase1(outline);
  engine::Mesh* mesh = cloth.CreatePhase3(outline);
  const auto at = [&](int column, int row) { return mesh->Vertices()[static_cast<size_t>(8 * column + row)]; };
  // Pairs of row and expected y. Row 0 has risen from its flat -50 to 16.667 and row 7 has dropped
  // from 50 to -16.667, so the two edges have crossed over the middle third.
  const std::pair<int, float> rows[] = {{0, 16.667f}, {2, -26.667f}, {5, 17.374f}, {7, -16.667f}};
  for (auto [row, y] : rows) EXPECT_NEAR(at(FoldCloth::a, row).y, y, kTolerance) << row;
  const float columnB[] = {-30, -30, -27.5f, -30, -25, -20, -20, -20};
  for (int k = 0; k < FoldCloth::kRows; ++k) {
    EXPECT_NEAR(at(FoldCloth::b, k).x, columnB[k], kTolerance) << k;
    for (int column : {FoldCloth::a, FoldCloth::o, FoldCloth::h}) EXPECT_EQ(at(column, k).x, 0) << column;
    // The centre column follows column d.
    EXPECT_EQ(at(FoldCloth::o, k).y, at(FoldCloth::d, k).y);
  }
}

TEST_F(FoldClothTest, EveryPhaseHasTheOutlineLayerFirst) {
  engine::Mesh* phases[] = {cloth.CreatePhase1(outline), cloth.CreatePhase2(outline), cloth.CreatePhase3(outline)};
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase + 1);
    engine::Mesh& mesh = *phases[phase];
    ASSERT_EQ(mesh.VertexCount(), 144);
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    const std::vector<int>& outlineLayer = mesh.SubMeshTriangles(0);
    const std::vector<int>& clothLayer = mesh.SubMeshTriangles(1);
    // Nine columns by eight rows make 8 * 7 = 56 quads, and two triangles each give 336 indices.
    ASSERT_EQ(outlineLayer.size(), 336u);
    ASSERT_EQ(clothLayer.size(), 336u);
    // Both layers share one topology: cloth triangle 0, 1, 9 has the outline twin 72, 73, 81.
    for (size_t i = 0; i < clothLayer.size(); ++i) ASSERT_EQ(outlineLayer[i], clothLayer[i] + 72);
    EXPECT_EQ(mesh.Triangles().front(), outlineLayer.front());
    // The same UVs in every phase, twice over.
    for (size_t i = 0; i < 72; ++i) {
      EXPECT_EQ(mesh.UV()[i].x, phases[0]->UV()[i].x);
      EXPECT_EQ(mesh.UV()[i + 72].y, mesh.UV()[i].y);
    }
    // Only phase 3 has the outline scale in its vertices, taken about the origin: a cloth vertex
    // at x = -30 has its twin at -32.4. In phases 1 and 2 the layers coincide.
    const float sx = phase == 2 ? 1.08f : 1.0f, sy = phase == 2 ? 1.15f : 1.0f;
    for (size_t i = 0; i < 72; ++i) {
      EXPECT_NEAR(mesh.Vertices()[i + 72].x, mesh.Vertices()[i].x * sx, kTolerance);
      EXPECT_NEAR(mesh.Vertices()[i + 72].y, mesh.Vertices()[i].y * sy, kTolerance);
    }
  }
  // The first triangles of the cloth: a, a + 1, a + 9 and a, a + 9, a + 8.
  const std::vector<int> first(phases[0]->SubMeshTriangles(1).begin(), phases[0]->SubMeshTriangles(1).begin() + 6);
  EXPECT_EQ(first, (std::vector<int>{0, 1, 9, 0, 9, 8}));
}

// Settled: a builder asked for phase 2 or 3 first makes phase 1's UV table, so the picture still
// spans the flat garment.
TEST_F(FoldClothTest, ALaterPhaseFirstBuildsPhaseOnesUVs) {
  FoldCloth flat;
  const std::vector<engine::Vector2> expected = flat.CreatePhase1(outline)->UV();
  for (int phase : {2, 3}) {
    // A new builder for each case, so that phase 2 or 3 really is the first one asked for.
    FoldCloth fresh;
    engine::Mesh* mesh = phase == 2 ? fresh.CreatePhase2(outline) : fresh.CreatePhase3(outline);
    ASSERT_EQ(mesh->UV().size(), 144u) << phase;
    for (size_t i = 0; i < 144; ++i) ASSERT_EQ(mesh->UV()[i].x, expected[i].x) << phase << " " << i;
    EXPECT_EQ(mesh->Vertices()[0].x, 0) << phase;  // and the phase's own grid
  }
}

}  // namespace
