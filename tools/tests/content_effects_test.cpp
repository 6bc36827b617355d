// The committed effect content is what the drawing program makes, and its fold meshes load with
// the layout the fold player blends.

#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"
#include "tools/content_effects.h"
#include "tools/tests/committed_files.h"

namespace {

// Compares the effect files the drawing program returns with those in the content folder, then
// decodes the three fold meshes from disk and holds them to one vertex count and one triangle
// order.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentEffectsTest, TheCommittedEffectFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentEffects::Files());
}

TEST(ContentEffectsTest, TheFoldMeshesLoadAsThreePhasesOfOneLayout) {
  for (int phase = 1; phase <= 3; ++phase) {
    const std::string path = std::string(ContentEffects::kMeshFolder) + "FoldClothMesh" + std::to_string(phase) + ".mesh";
    std::optional<std::string> bytes = engine::ReadFile(kContent / path);
    ASSERT_TRUE(bytes) << path;
    engine::Mesh* mesh = engine::MeshFile::Decode(*bytes, path);
    ASSERT_NE(mesh, nullptr) << path;
    EXPECT_EQ(mesh->Name(), "cloth phase " + std::to_string(phase));
    EXPECT_EQ(mesh->VertexCount(), 144);
    EXPECT_EQ(mesh->UV().size(), 144u);
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // 72 is half of the 144 vertices, so if submesh 1 begins at index 0, submesh 0 must begin at
    // index 72, the same distance in all three phases.
    EXPECT_EQ(mesh->SubMeshTriangles(0).front(), mesh->SubMeshTriangles(1).front() + 72);
    engine::Object::DestroyImmediate(mesh);
  }
}

}  // namespace
