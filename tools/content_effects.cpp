/*
 * Paints small pictures, builds meshes and dumps JSON documents in memory, then stores them on
 * disk. Files joins three sources into one list of path and byte pairs: the picture table, the
 * fold-cloth meshes with one plain quad, and the materials with the shader toy. DrawAll writes
 * that list below the folder it is given. The shader toy names its two materials by path, so
 * renaming one of those files means changing both places. The draw functions repeat sizes from the
 * picture table, so these have to change together too.
 */
#include "tools/content_effects.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "effects/foldcloth/fold_cloth.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"
#include "tools/content_pictures.h"
#include "tools/quad_mesh.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentEffects";
// Given as the last value of the two frames alone; the other rows of the table leave that value at
// its default.
constexpr float kWorld = 3.0f;

// ---- Pictures ----

// A soft round stamp: rings laid over each other, opaque in the middle and fading outwards.
void Brush(PictureCanvas& c) {
  // Half the width serves as centre and as radius, 18 on the 36 pixel canvas, so the stamp is
  // round and centred only on a square canvas.
  const float r = c.Width() / 2.0f;
  // The radii fall from 18 to 9, so the inner half gets six coats of alpha 110 and the outermost
  // tenth a single one.
  for (int k = 0; k < 6; ++k) c.Ellipse(r, r, r * (1.0f - 0.1f * k), r * (1.0f - 0.1f * k), Color32(255, 255, 255, 110));
}

// What the scratch board hides: a rainbow over green hills under a sun.
void ScratchPicture(PictureCanvas& c) {
  c.Fill(Color32(150, 210, 250, 255));
  const Color32 bands[] = {{230, 60, 60, 255},  {245, 150, 50, 255}, {250, 220, 60, 255},
                           {90, 190, 90, 255},  {70, 130, 220, 255}, {150, 90, 200, 255}};
  const float cx = 150, cy = 210;
  float r = 150;
  // Larger discs come first and each smaller one covers the middle of the last, which leaves rings
  // 14 pixels wide. Six bands take the radius from 150 down to 66.
  for (const Color32& band : bands) {
    c.Ellipse(cx, cy, r, r, band);
    r -= 14;
  }
  // This has to be the same blue as the fill above, since it cuts the rainbow's inside out by
  // painting sky over it.
  c.Ellipse(cx, cy, r, r, Color32(150, 210, 250, 255));
  c.Ellipse(250, 50, 28, 28, Color32(255, 230, 90, 255));
  // The hills come last because they close over the feet of the rainbow, whose centre lies at y
  // 210, only 30 pixels above the lower edge.
  c.Ellipse(70, 250, 130, 70, Color32(100, 180, 80, 255));
  c.Ellipse(240, 260, 140, 80, Color32(80, 160, 70, 255));
}

// A frame of four bars around an open middle.
void Border(PictureCanvas& c, float w, float h, float bar, Color32 colour) {
  // Rect takes left, top, right and bottom edges, not a size. The side bars run between the top
  // and bottom bars, so no corner is painted twice.
  c.Rect(0, 0, w, bar, colour);
  c.Rect(0, h - bar, w, h, colour);
  c.Rect(0, bar, bar, h - bar, colour);
  c.Rect(w - bar, bar, w, h - bar, colour);
}

void ScratchFrame(PictureCanvas& c) {
  Border(c, 112, 92, 6, Color32(150, 96, 60, 255));
  c.Rect(4, 4, 108, 6, Color32(110, 68, 40, 255));
  c.Rect(4, 86, 108, 88, Color32(110, 68, 40, 255));
}

void WindowFrame(PictureCanvas& c) {
  const Color32 wood(235, 235, 240, 255), edge(150, 160, 185, 255);
  Border(c, 92, 102, 6, wood);
  c.Rect(44, 6, 48, 96, wood);
  c.Rect(6, 49, 86, 53, wood);
  // The darker edge goes over the finished wood: the whole bottom bar of 6 pixels becomes a sill,
  // while the top bar loses only its first 2 pixels.
  c.Rect(0, 96, 92, 102, edge);
  c.Rect(0, 0, 92, 2, edge);
}

// The content suit as it lies flat: a sky-blue dress with white dots, a yellow collar and belt.
void SuitPicture(PictureCanvas& c) {
  const Color32 dress(80, 150, 230, 255), light(250, 250, 255, 255), gold(250, 205, 70, 255);
  c.Fill(Color32(0, 0, 0, 0));
  c.RoundedRect(64, 8, 192, 120, 18, dress);      // bodice and sleeves' top
  c.RoundedRect(8, 20, 80, 110, 16, dress);       // left sleeve
  c.RoundedRect(176, 20, 248, 110, 16, dress);    // right sleeve
  c.Triangle(40, 248, 216, 248, 128, 100, dress);  // skirt
  c.RoundedRect(40, 180, 216, 250, 12, dress);
  c.Ellipse(128, 16, 34, 16, gold);
  // The belt is painted after the skirt, whose tip reaches up to y 100, so it hides the seam
  // between skirt and bodice.
  c.Rect(64, 112, 192, 128, gold);
  // The middle row is shifted by half a step: rows 0 and 2 run from x 64 to 192, row 1 from 80 to
  // 208.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) c.Ellipse(64.0f + col * 32 + (row % 2) * 16, 150.0f + row * 32, 6, 6, light);
}

// The table is built once on the first call and then shared by reference. Width and height must
// fit the edges written out in the draw functions, such as 112 by 92 in ScratchFrame.
const std::vector<ContentPictures::Picture>& Pictures() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {"Resources/Textures/Brush.png", 36, 36, Brush},
      {"Contents/P102Snow/Textures/Effects/ScratchBoard_Brush.png", 36, 36, Brush},
      {"Contents/P102Snow/Textures/Effects/ScratchBoard_Picture.png", 300, 240, ScratchPicture},
      {"Contents/P102Snow/Textures/Effects/ScratchBoard_Frame.png", 112, 92, ScratchFrame, kWorld},
      {"Contents/P102Snow/Textures/Effects/SnowWindow_Frame.png", 92, 102, WindowFrame, kWorld},
      {"Contents/Common/Textures/FoldCloth/Suit_Fold_001.png", 256, 256, SuitPicture},
  };
  return pictures;
}

// ---- Meshes, materials and the shader toy ----

std::string Dump(const json& doc) { return doc.dump(2) + "\n"; }

std::vector<std::pair<std::string, std::string>> Meshes() {
  OSTREL::PointCache::FoldCloth cloth;
  const engine::Vector2 outline{1.08f, 1.15f};
  engine::Mesh* phases[] = {cloth.CreatePhase1(outline), cloth.CreatePhase2(outline), cloth.CreatePhase3(outline)};
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i < 3; ++i) {
    // The file number is the phase number, so index 0 becomes FoldClothMesh1.mesh. The bytes are
    // taken here because the mesh is destroyed right after.
    files.emplace_back(std::string(ContentEffects::kMeshFolder) + "FoldClothMesh" + std::to_string(i + 1) + ".mesh",
                       engine::MeshFile::Encode(*phases[i]));
    engine::Object::DestroyImmediate(phases[i]);
  }
  files.emplace_back("Contents/P102Snow/Meshes/SnowWindow.mesh", EncodedQuad("snow window", 0.8f, 0.9f));
  return files;
}

std::vector<std::pair<std::string, std::string>> Documents() {
  // The outline slot draws a darker rim of the garment; the texture slot the garment itself.
  const json outline = {{"shader", "FoldCloth/Cloth"},
                        {"renderQueue", 3000},
                        {"floats", {{"_Outline", 1}, {"_ShadowTop", 0}, {"_ShadowBottom", 0}}},
                        {"colors", {{"_Color", {0.24, 0.36, 0.62, 1}}}}};
  // Same shader and queue as the outline material; the _Outline value, the colour and the two
  // shadow values left out here make the difference.
  const json texture = {{"shader", "FoldCloth/Cloth"},
                        {"renderQueue", 3000},
                        {"floats", {{"_Outline", 0}}},
                        {"colors", {{"_Color", {1, 1, 1, 1}}}}};
  const json snowFall = {{"shader", "ShaderToy/SnowFall"}};
  const json snowWindow = {{"shader", "ShaderToy/SnowWindow"}, {"vectors", {{"baseColor", {0.1, 0.16, 0.36, 1}}}}};
  // bufferA (2) draws the flakes and reads itself; the image (1) lays bufferA over the sky.
  const json toy = {
      {"bufferA",
       {{"bufferName", 2}, {"inputBufferNames", {2}}, {"material", "Contents/P102Snow/ShaderToys/SnowFall.mat"},
        {"size", 128}}},
      {"image",
       {{"bufferName", 1}, {"inputBufferNames", {2}}, {"material", "Contents/P102Snow/ShaderToys/SnowWindow.mat"},
        {"size", 128}}},
  };
  return {{"Materials/FoldCloth/FoldClothOutline.mat", Dump(outline)},
          {"Materials/FoldCloth/FoldClothTexture.mat", Dump(texture)},
          {"Contents/P102Snow/ShaderToys/SnowFall.mat", Dump(snowFall)},
          {"Contents/P102Snow/ShaderToys/SnowWindow.mat", Dump(snowWindow)},
          {"Contents/P102Snow/ShaderToys/SnowWindow.asset", Dump(toy)}};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentEffects::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    const std::string sprites = ContentPictures::SpriteList(picture);
    if (!sprites.empty()) files.emplace_back(picture.contentPath + ".meta", sprites);
  }
  // The returned list lives as long as the loop, so its pairs can be moved out instead of copied.
  for (auto& file : Meshes()) files.push_back(std::move(file));
  for (auto& file : Documents()) files.push_back(std::move(file));
  return files;
}

bool ContentEffects::DrawAll(const std::filesystem::path& contentFolder) {
  bool allWritten = true;
  for (const auto& [path, bytes] : Files()) {
    const std::filesystem::path file = contentFolder / path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Empty bytes count as a failure, so a picture or mesh that came out empty never replaces a
    // file. One failure does not stop the loop: the remaining files are still written and the
    // result turns false.
    if (bytes.empty() || ec || !engine::WriteFileAtomic(file, bytes)) {
      engine::Log::Error(engine::Tagged(kTag, "cannot write " + file.string()));
      allWritten = false;
      continue;
    }
    engine::Log::Message(engine::Tagged(kTag, "wrote " + path));
  }
  return allWritten;
}
