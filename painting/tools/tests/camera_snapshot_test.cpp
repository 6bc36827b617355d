/*
 * Checks what CameraSnapshot draws, how large its texture is and when that texture is replaced.
 * The fixture puts a red and a blue square side by side under one orthographic camera, and the
 * culling mask picks only the blue one's layer. Tests then read raw pixels and texture sizes back
 * through the snapshot component.
 */
#include <gtest/gtest.h>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "painting/tools/camera_snapshot.h"

namespace {

using engine::Color32;

constexpr int kPhotoLayer = 5;

// A camera over two squares: a red one on the default layer left, a blue one on the photo layer
// right.
class CameraSnapshotTest : public ::testing::Test {
 protected:
  // An orthographic half-height of 0.16 shows 0.32 units over 32 rows, so one sprite pixel falls
  // on one screen pixel. The squares centred at x -0.16 and 0.16 therefore fill columns 0 to 31
  // and 32 to 63.
  CameraSnapshotTest() {
    engine::Screen::SetResolution(64, 32);
    auto* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(0.16f);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    snapshot = eye->AddComponent<CameraSnapshot>();
    snapshot->cullingMask = 1 << kPhotoLayer;
    Square("Red", Color32(255, 0, 0, 255), -0.16f, 0);
    Square("Blue", Color32(0, 0, 255, 255), 0.16f, kPhotoLayer);
  }

  // 32 pixels at 100 a unit give a square 0.32 units wide, centred on its position by the 0.5
  // pivot.
  void Square(const char* name, Color32 colour, float x, int layer) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(32, 32, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(32 * 32, colour));
    t->Apply();
    auto* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({x, 0, 0});
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::Sprite::Create(t, engine::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100));
  }

  static Color32 Pixel(engine::RenderTexture* rt, int x, int y) {
    return rt->RawPixels()[static_cast<size_t>(y) * rt->Width() + x];
  }

  // Declared first, so the host exists before the constructor body creates any object.
  engine::testing::TestHost host;
  engine::Camera* camera = nullptr;
  CameraSnapshot* snapshot = nullptr;
};

TEST_F(CameraSnapshotTest, SnapDrawsTheChosenLayersAndRestoresTheCamera) {
  // The canvas child is already there before the first Snap.
  ASSERT_NE(camera->transform()->Find("[CameraSnapshotCanvas]"), nullptr);
  snapshot->Snap();
  engine::RenderTexture* photo = snapshot->renderTexture();
  EXPECT_EQ(photo->Width(), 64);
  EXPECT_EQ(photo->Height(), 32);
  EXPECT_EQ(photo->Depth(), 24);
  // Columns 48 and 16 are the middles of the right and left halves, well away from the edge
  // between the squares.
  EXPECT_EQ(Pixel(photo, 48, 16), Color32(0, 0, 255, 255));
  EXPECT_EQ(Pixel(photo, 16, 16), Color32(0, 0, 0, 255));  // the red square's layer is left out
  // -1 has every bit set: the camera draws all layers again.
  EXPECT_EQ(camera->CullingMask(), -1);
  EXPECT_EQ(camera->TargetTexture(), nullptr);
}

TEST_F(CameraSnapshotTest, AFixedSizeMakesTheTextureOfThatSize) {
  // Following must be off for the two size fields to decide; no Snap is needed to get the texture.
  snapshot->renderTextureSizeFollowScreen = false;
  snapshot->renderTextureWidth = 20;
  snapshot->renderTextureHeight = 10;
  EXPECT_EQ(snapshot->renderTexture()->Width(), 20);
  EXPECT_EQ(snapshot->renderTexture()->Height(), 10);
}

// Kept as written: setting the size again replaces the texture even at the same size, and a
// reader holding the old one holds a destroyed texture.
TEST_F(CameraSnapshotTest, ANewSizeReplacesTheTextureUnderItsReaders) {
  snapshot->SetRenderTextureSize(16, 16);
  engine::Ref<engine::RenderTexture> held = snapshot->renderTexture();
  snapshot->SetRenderTextureSize(16, 16);
  // The Ref tests false once its object is destroyed, which shows that the second call did not
  // keep the first texture.
  EXPECT_FALSE(held);
  EXPECT_FALSE(snapshot->renderTextureSizeFollowScreen);
  snapshot->SetRenderTextureSizeFollowScreen();
  // Following again also writes the screen's width, 64, back into the field.
  EXPECT_EQ(snapshot->renderTextureWidth, 64);
  EXPECT_TRUE(snapshot->renderTextureSizeFollowScreen);
}

}  // namespace
