// The tack shelves: a saddle mirrored on the left half and never twice, a lanyard shown by its
// shelf picture only when there is one, and the stand's big compartment that shrinks to half.

#include "assets/dynamic_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "scenes/p106_horse/tack_shelves.h"
#include "scenes/p106_horse/tests/stable_fixture.h"

namespace stable_test {
namespace {

// Places tack on shelves through the slot and the shelf's action, lets the short animations run
// and reads scale, position and picture. PutOn() and TakeOff() keep the order the actions rely on:
// the slot's content changes first, then the action is told. Shelf() stores its two half slots in
// fixture fields, so they belong to the shelf made last.
class TackShelvesTest : public StableFixture {
 protected:
  // A shelf with a slot on each half.
  SandboxObject* Shelf(const std::string& name) {
    SandboxObject* shelf = Thing(name, "Shelf");
    // The halves lie at x = -1 and x = 1, mirrored about the shelf's middle.
    left = MakeSlot(shelf, "Left", Tag::None, {-1, 0}, {1, 1});
    right = MakeSlot(shelf, "Right", Tag::None, {1, 0}, {1, 1});
    return shelf;
  }
  // A tack object whose main slot has a picture child.
  SandboxObject* Tack(const std::string& name, const std::string& variety) {
    SandboxObject* obj = Thing(name, variety);
    // Shown() takes the main slot's first child, so this picture must stay the first one. Its
    // renderer starts without a sprite.
    GameObject::Create("Picture", obj->mainSlot()->transform())->AddComponent<engine::SpriteRenderer>();
    return obj;
  }
  // A picture of 8 x 8 pixels under the content path.
  void Picture(const std::string& path) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    auto* picture = engine::ScriptableObject::CreateInstance<QVLibraryUnityDynamicTexture::DynamicTexture>();
    picture->texture = texture;
    assets[path] = picture;
  }
  // Works only for objects made by Tack(); a null result means that no picture has been set.
  static engine::Sprite* Shown(SandboxObject* obj) {
    return obj->mainSlot()->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
  }
  void PutOn(SandboxSlot* slot, SandboxObject* obj, Sandbox::ICustomActionAfterPlace* shelf) {
    Hold(slot, obj);
    shelf->StartCustomActionAfterPlace(slot, obj, nullptr);
  }
  // The object is back under the world before the action runs, so the local scale read afterwards
  // is relative to the world.
  void TakeOff(SandboxSlot* slot, SandboxObject* obj, Sandbox::ICustomActionAfterPlace* shelf) {
    slot->RemoveObject(obj, world->transform());
    shelf->EndCustomActionAfterPlace(slot, obj, nullptr);
  }

  SandboxSlot* left = nullptr;
  SandboxSlot* right = nullptr;
};

TEST_F(TackShelvesTest, ASaddleFacesLeftOnTheLeftHalfThenRightAndIsNeverMirroredTwice) {
  SandboxObject* shelfObject = Shelf("SaddleShelf");
  auto* shelf = shelfObject->gameObject()->AddComponent<CustomActionAfterPlaceSaddleShelf>();
  SandboxObject* saddle = Tack("Obj_P106_Saddle001", "P106_Saddle");
  PutOn(left, saddle, shelf);
  host.StepSeconds(0.05f);
  // Comes 0.05 s after the first placing. Mirroring the current scale again would give -1 x -1 =
  // 1, and the check below would fail.
  shelf->StartCustomActionAfterPlace(left, saddle, nullptr);  // placed there again
  host.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(saddle->transform()->LocalScale().x, -1.0f);
  TakeOff(left, saddle, shelf);
  // Read without a step in between, so taking the saddle off must restore its scale at once.
  EXPECT_FLOAT_EQ(saddle->transform()->LocalScale().x, 1.0f);
  PutOn(right, saddle, shelf);
  host.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(saddle->transform()->LocalScale().x, 1.0f);
}

TEST_F(TackShelvesTest, ALanyardWithoutAShelfPictureKeepsItsPictureAndPlace) {
  SandboxObject* shelfObject = Shelf("LanyardShelf");
  auto* shelf = shelfObject->gameObject()->AddComponent<CustomActionAfterPlaceLanyardShelf>();
  shelf->Offset = {0.2f, 0.0f};
  SandboxObject* plain = Tack("Obj_P106_Lanyard002", "P106_Lanyard");
  PutOn(right, plain, shelf);
  // Taken right after placing, so any later move by the 0.2 offset would show.
  const Vector3 at = plain->transform()->LocalPosition();
  host.StepSeconds(0.2f);
  EXPECT_EQ(Shown(plain), nullptr);
  EXPECT_EQ(plain->transform()->LocalPosition(), at);

  // The picture's path is the object's name followed by "_002.dyn". It is registered for
  // Lanyard001 only, which leaves Lanyard002 without one.
  Picture("Contents/P106Horse/Textures/HorseWear/Lanyard/Obj_P106_Lanyard001_002.dyn");
  SandboxObject* drawn = Tack("Obj_P106_Lanyard001", "P106_Lanyard");
  PutOn(left, drawn, shelf);
  host.StepSeconds(0.2f);
  EXPECT_NE(Shown(drawn), nullptr);
  // The x offset of 0.2 is applied only now that a shelf picture exists.
  EXPECT_NEAR(drawn->transform()->LocalPosition().x, 0.2f, 1e-4f);
  std::vector<std::string> paths;
  shelf->GetRequiredAssets(paths);
  // All 14 paths are listed although a single picture is registered, so the list does not depend
  // on what is available.
  ASSERT_EQ(paths.size(), 14u);
  EXPECT_EQ(paths.back(), "Contents/P106Horse/Textures/HorseWear/Lanyard/Obj_P106_Lanyard014_002.dyn");
}

TEST_F(TackShelvesTest, TheBigCompartmentLeavesAShrinkCutShortAtExactlyHalfSize) {
  SandboxObject* stand = Thing("Stand", "Shelf");
  SandboxSlot* big = MakeSlot(stand, "Big_container", Tag::None, {0, 1}, {2, 1});
  SandboxSlot* small = MakeSlot(stand, "Small_container", Tag::None, {0, -1}, {1, 1});
  auto* shelf = stand->gameObject()->AddComponent<CustomActionAfterPlaceStandContainer>();
  SandboxObject* first = Thing("Medal", "Medal");
  SandboxObject* second = Thing("Trophy", "Trophy");
  SandboxObject* third = Thing("Brush", "HorseTool");
  PutOn(big, first, shelf);
  // Leaves the first shrink unfinished when the second object arrives.
  host.StepSeconds(0.05f);
  PutOn(big, second, shelf);
  // No time passes after the second placing and the comparison is exact, so the first object must
  // be set to half size at once; one left midway would stand between 1 and 0.5.
  EXPECT_EQ(first->transform()->LocalScale().x, 0.5f);
  EXPECT_EQ(first->transform()->LocalScale().y, 0.5f);
  // Long enough for an undisturbed shrink to finish, so the second object reaches half size by
  // itself.
  host.StepSeconds(0.3f);
  EXPECT_EQ(second->transform()->LocalScale().x, 0.5f);
  PutOn(small, third, shelf);
  host.StepSeconds(0.3f);
  // The small compartment leaves the size alone, even after the same wait.
  EXPECT_EQ(third->transform()->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace stable_test
