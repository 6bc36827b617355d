// The park camera, its photo files and photos, the photo plate's drawing orders, the magazine and
// the special snowballs' count.

#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "scenes/p105_snowpark/park_camera.h"
#include "scenes/p105_snowpark/tests/machines_fixture.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/snowball_counters.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace ride_test {
namespace {

namespace fs = std::filesystem;
using Camera = CustomActionP105Camera;
using P004::CustomActionPhoto;

class ParkCameraTest : public MachinesFixture {
 protected:
  ParkCameraTest() {
    // The screen is 64 by 48 while the snapshot is set to 40 by 30, so a file of 40 by 30 shows
    // that the snapshot's own size was used.
    engine::Screen::SetResolution(64, 48);
    GameObject* photo = Template(Camera::kPhotoPath, "Photo");
    auto* component = photo->AddComponent<CustomActionPhoto>();
    // Has to name the folder that File looks in, or the tests would search for the photos in the
    // wrong place.
    component->FolderPath = "P105";
    component->photoSp = GameObject::Create("Picture", photo->transform())->AddComponent<engine::SpriteRenderer>();
    component->mainSlot = photo->transform()->Find("Main")->GetComponent<SandboxSlot>();
  }

  Camera* MakeCamera(Vector2 offset = {0, -1}) {
    SandboxObject* obj = NewObject("ParkCamera", {2, 1, 0}, nullptr, {{"_path", "Objects/ParkCamera.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    GameObject* eye = GameObject::Create("Eye", obj->transform());
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(2.0f);
    auto* shot = eye->AddComponent<CameraSnapshot>();
    shot->renderTextureSizeFollowScreen = false;
    shot->renderTextureWidth = 40;
    shot->renderTextureHeight = 30;
    auto* camera = obj->gameObject()->AddComponent<Camera>();
    camera->snapshot = shot;
    camera->offset = offset;
    camera->soundEventName = "P105SnowPark_Camera";
    Activate(obj);
    host.Step();
    return camera;
  }
  // Taps and waits until the camera has made its photo (or given up) and is unlocked again.
  void Shoot(Camera* camera) {
    camera->TakePhoto();
    ASSERT_TRUE(StepUntil([&] { return !camera->locked(); }));
  }
  static std::string KeyOf(SandboxObject* photo) {
    return photo->GetComponentInChildren<CustomActionPhoto>()->photoKey;
  }
  fs::path File(const std::string& key) const { return root / "P105" / (key + ".png"); }
};

TEST_F(ParkCameraTest, ATapWritesTheSnapshotAsAPngNamedByTheLocalTicksAndMakesAPhotoOfThatKey) {
  Camera* camera = MakeCamera();
  // The key must lie between two clock readings taken around the shot, which checks it without
  // knowing the exact tick.
  const int64_t before = PhotoFiles::LocalTicksNow();
  Shoot(camera);
  const int64_t after = PhotoFiles::LocalTicksNow();
  ASSERT_EQ(camera->photos().size(), 1u);
  SandboxObject* photo = camera->photos().front().Get();
  const std::string key = KeyOf(photo);
  ASSERT_FALSE(key.empty());
  EXPECT_GE(std::stoll(key), before);
  EXPECT_LE(std::stoll(key), after);
  ASSERT_TRUE(fs::exists(File(key)));
  EXPECT_EQ(PhotoFiles::FilePath(camera->basePath(), key), File(key).string()) << "no doubled slash";

  // Read raw because the colour type is checked in the PNG header itself. It is byte 25: 8 bytes
  // of signature, 4 of chunk length, 4 of chunk type, 4 of width, 4 of height and 1 of bit depth
  // come before it.
  std::optional<std::string> bytes = engine::ReadFile(File(key).string());
  ASSERT_TRUE(bytes);
  auto* decoded = engine::AssetStore::Create<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, true);
  ASSERT_TRUE(decoded->LoadImage(*bytes));
  EXPECT_EQ(decoded->Width(), 40);
  EXPECT_EQ(decoded->Height(), 30);
  // PNG colour type 2: red, green and blue without alpha.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>((*bytes)[25])), 2);

  EXPECT_TRUE(photo->GetComponentInChildren<CustomActionPhoto>()->HasPicture());
  EXPECT_EQ(photo->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // Serialize puts the key into the object's record, so it runs before the extra data is read
  // back. The entry is filed under the object's name and the component's type name.
  photo->GetComponentInChildren<CustomActionPhoto>()->Serialize();
  std::string saved;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(photo->objectSerializeInfo(),
                                                ToyKit::SaveKey(photo->gameObject()->Name(), CustomActionPhoto::kTypeName), saved));
  EXPECT_EQ(saved, key);
  EXPECT_TRUE(photo->mainSlot()->eventCollider()->Enabled());
  // The camera stands at y 1 and the offset is -1, so the photo comes to rest at y 0.
  EXPECT_NEAR(photo->transform()->Position().y, 0.0f, 1e-3f) << "jumped by the offset from the camera's slot";
  EXPECT_EQ(sounds.played.front(), "P105SnowPark_Camera");
}

TEST_F(ParkCameraTest, TheCameraIsLockedFromTheTapUntilHalfASecondAfterThePhotoLands) {
  Camera* camera = MakeCamera();
  camera->TakePhoto();
  SandboxObject* obj = camera->GetComponent<SandboxObject>();
  // No step is taken before these checks: the lock has to hold from the tap itself, both in the
  // Interactive flag and in the slot's collider.
  EXPECT_FALSE(obj->Interactive());
  EXPECT_FALSE(obj->mainSlot()->eventCollider()->Enabled());
  camera->TakePhoto();
  ASSERT_TRUE(StepUntil([&] { return !camera->photos().empty(); }));
  EXPECT_FALSE(camera->photos().front()->mainSlot()->eventCollider()->Enabled()) << "untouchable while it jumps";
  // The time since the landing is about 0.05 s here, 0.45 s after the next wait and 0.6 s after
  // the last, which puts the end of the lock between the last two.
  host.StepSeconds(Camera::kJumpSeconds + 0.05f);
  EXPECT_TRUE(camera->locked());
  host.StepSeconds(0.4f);
  EXPECT_TRUE(camera->locked());
  host.StepSeconds(0.15f);
  EXPECT_FALSE(camera->locked());
  EXPECT_TRUE(obj->Interactive());
  EXPECT_TRUE(obj->mainSlot()->eventCollider()->Enabled());
  EXPECT_EQ(camera->photos().size(), 1u) << "the tap while locked made nothing";
}

TEST_F(ParkCameraTest, TwoPhotosGetTwoKeysAndTwoFilesEvenAtTheSameTick) {
  Camera* camera = MakeCamera();
  Shoot(camera);
  Shoot(camera);
  ASSERT_EQ(camera->photos().size(), 2u);
  EXPECT_NE(KeyOf(camera->photos()[0].Get()), KeyOf(camera->photos()[1].Get()));
  EXPECT_TRUE(fs::exists(File(KeyOf(camera->photos()[0].Get()))));
  EXPECT_TRUE(fs::exists(File(KeyOf(camera->photos()[1].Get()))));

  // A stopped clock: the key on disk grows by one tick.
  const std::string folder = camera->basePath();
  const int64_t ticks = std::stoll(KeyOf(camera->photos()[0].Get()));
  // The first photo's file still exists, so its tick is taken and FreeKey moves on to the next
  // number, as it would for two shots in one tick.
  EXPECT_EQ(PhotoFiles::FreeKey(folder, ticks), std::to_string(ticks + 1));
}

TEST_F(ParkCameraTest, AFailedSaveMakesNoPhotoUnlocksAndLogs) {
  // The photo folder cannot be made: a file has its name.
  std::ofstream(root / "P105") << "not a folder";
  Camera* camera = MakeCamera();
  engine::LogCapture log;
  // The shutter sounds and the lock is set before the save is known to fail. The failure must
  // still release the lock, or the camera would take no more taps.
  camera->TakePhoto();
  ASSERT_TRUE(StepUntil([&] { return !camera->locked(); }));
  EXPECT_TRUE(camera->photos().empty());
  EXPECT_TRUE(log.Contains("no photo is made"));
  EXPECT_EQ(sounds.played.size(), 1u) << "only the shutter of the tap";
}

TEST_F(ParkCameraTest, APhotoRestoredAfterARestartShowsItsPictureAndOneWhoseFileIsGoneKeepsItsKey) {
  Camera* camera = MakeCamera();
  Shoot(camera);
  SandboxObject* photo = camera->photos().front().Get();
  const std::string key = KeyOf(photo);
  auto* again = NewObject("Obj_P105_Photo", {0, 0, 0});
  auto* restored = again->gameObject()->AddComponent<CustomActionPhoto>();
  restored->FolderPath = "P105";
  restored->photoSp = GameObject::Create("Picture", again->transform())->AddComponent<engine::SpriteRenderer>();
  // Writes the record by hand as a restart would find it. The name in the save key has to be the
  // object's own, or Deserialize would look under another key.
  Sandbox::Extensions::UpdateExtraData(again->objectSerializeInfo(), ToyKit::SaveKey("Obj_P105_Photo", CustomActionPhoto::kTypeName),
                                       key);
  restored->Deserialize();
  EXPECT_EQ(restored->photoKey, key);
  EXPECT_TRUE(restored->HasPicture());
  // The extents are half the size, hence the doubling: 0.22 to each side makes 0.44.
  EXPECT_NEAR(restored->photoSp->bounds().extents.x * 2, 0.44f, 0.02f) << "stretched to the picture area";

  fs::remove(File(key));
  // The sprite is taken away first, or HasPicture could still see the picture loaded by the first
  // Deserialize.
  restored->photoSp->SetSprite(nullptr);
  restored->Deserialize();
  EXPECT_EQ(restored->photoKey, key);
  EXPECT_FALSE(restored->HasPicture());
}

// ---- The plate, the magazine, the special snowballs -----------------------------------------------

class PlateTest : public MachinesFixture {};

TEST_F(PlateTest, PicturesLowerOnThePlateDrawInFront) {
  struct Case {
    float r;
    int order;
  };
  // The order is 101 minus 100 times r, with r held between 0 and 1: 0.25 gives 76, while -0.5
  // counts as 0 and gives 101.
  for (const Case& c : {Case{-0.5f, 101}, Case{0.0f, 101}, Case{0.25f, 76}, Case{0.5f, 51}, Case{1.0f, 1}, Case{1.5f, 1}})
    EXPECT_EQ(CustomActionPhotoPlate::OrderAt(c.r), c.order) << c.r;

  SandboxObject* plate = NewObject("Plate", {0, 0, 0});
  // The slot is 2 high around y 0, so r goes from 0 at y -1 to 1 at y 1.
  SandboxSlot* slot = NewSlot(plate, "Container", {0, 0, 0}, {2, 2}, {{"_isMain", true}, {"_placeCollider", "Container"}});
  GameObject* pictures = GameObject::Create("Pictures", plate->transform());
  auto square = [](const char* name, engine::Transform* parent, float y) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition({0, y, 0});
    auto* t = engine::AssetStore::Create<engine::Texture2D>(20, 20, engine::TextureFormat::RGBA32, false);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    // 20 pixels at 100 per unit make a square of 0.2, and with the pivot in the middle its bottom
    // lies 0.1 below its position.
    r->SetSprite(engine::Sprite::Create(t, engine::Rect(0, 0, 20, 20), {0.5f, 0.5f}, 100));
    return r;
  };
  auto* below = square("Below", pictures->transform(), -1.5f);
  // Middle is a child of Below, not its neighbour: the sorter has to reach nested pictures too and
  // order each by its own place.
  auto* middle = square("Middle", below->transform(), 0.1f);
  middle->transform()->SetPosition({0, 0.1f, 0});
  auto* top = square("Top", pictures->transform(), 1.5f);
  auto* sorter = plate->gameObject()->AddComponent<CustomActionPhotoPlate>();
  sorter->platesTf = pictures->transform();
  sorter->container = slot;
  Activate(plate);
  host.Step();
  // Below's bottom at -1.6 gives r -0.3, held at 0. Top's bottom at 1.4 gives r 1.2, held at 1.
  EXPECT_EQ(below->SortingOrder(), 101);
  EXPECT_EQ(middle->SortingOrder(), 51) << "bottom at 0.1 - 0.1: the middle of the slot";
  EXPECT_EQ(top->SortingOrder(), 1);
}

TEST_F(PlateTest, SpecialSnowballsCountOnlyOnTheSnowPages) {
  struct Case {
    PageNumber page;
    int whileAlive;
  };
  for (const Case& c : {Case{PageNumber::P105, 1}, Case{PageNumber::P102, 1}, Case{PageNumber::P106, 1}, Case{PageNumber::P104, 0}}) {
    // The count is static and would carry over from one row to the next.
    SnowballCounters::CurrentSnowBallCountSpecial1 = 0;
    // The page is entered before the ball is activated, since the current page decides whether the
    // ball counts.
    EnterPage(c.page);
    SandboxObject* ball = NewObject("SpecialBall", {0, 0, 0});
    ball->gameObject()->AddComponent<CustomActionSpecialSnowBall>();
    Activate(ball);
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCountSpecial1, c.whileAlive);
    engine::Object::DestroyImmediate(ball->gameObject());
    // A counted ball takes itself off again, and the uncounted one on P104 must not pull the count
    // down to -1.
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCountSpecial1, 0);
  }
}

}  // namespace
}  // namespace ride_test
