// The instant camera, the photos it makes (the kit's photo component as the garden uses it) and
// the photo frame.

#include <filesystem>
#include <fstream>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "scenes/p004_garden/polaroid.h"
#include "scenes/p004_garden/tests/garden_fixture.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace garden_test {
namespace {

namespace fs = std::filesystem;
using P004::CustomActionPhoto;
using P004::CustomActionPhotoFrame;
using P004::CustomActionPolaroid;

// Writes a picture of w x h pixels as "<key>.png" in the folder below the writable root.
void WritePicture(const fs::path& folder, const std::string& key, int w, int h) {
  // This makes missing parent folders too and accepts a folder that already exists, so a test can
  // write several pictures into one folder.
  fs::create_directories(folder);
  auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGB24, false, true);
  // The cast comes before the multiplication, so the pixel count is computed as size_t rather than
  // int. The pixels share one colour; the tests tell pictures apart by size and file name.
  std::vector<engine::Color32> pixels(static_cast<size_t>(w) * h, engine::Color32(200, 80, 40, 255));
  t->SetPixels32(pixels);
  t->Apply();
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the test reads it. Binary mode keeps the PNG bytes from newline
  // translation.
  std::ofstream(folder / (key + ".png"), std::ios::binary) << t->EncodeToPNG();
}

// Holds the template that the camera makes its photos from, and builders for a camera and for
// single photos. Most tests compare the picture files below `root` with the keys held by the photo
// components.
class PhotoTest : public GardenFixture {
 protected:
  PhotoTest() {
    // The screen size differs from the 40 x 30 snapshot set in MainCamera, so the size of a saved
    // picture shows which of the two was used.
    engine::Screen::SetResolution(64, 48);
    // The photo component and its picture child are added to the finished template, so a photo
    // made from this path brings them along. The main slot is looked up by its child name "Main".
    GameObject* made = Template(CustomActionPolaroid::kPhotoPath, "Photo");
    auto* component = made->AddComponent<CustomActionPhoto>();
    component->photoSp = GameObject::Create("Picture", made->transform())->AddComponent<engine::SpriteRenderer>();
    component->mainSlot = made->transform()->Find("Main")->GetComponent<SandboxSlot>();
  }

  // The scene's main camera with its snapshot of 40 x 30 pixels.
  void MainCamera() {
    // Call this before MakeCamera: the instant camera looks for this object by name while
    // starting, and MakeCamera already runs that step.
    GameObject* eye = GameObject::Create(CustomActionPolaroid::kMainCamera);
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(2.0f);
    auto* shot = eye->AddComponent<CameraSnapshot>();
    // With this flag off, the width and height below decide the size of the snapshot, not the 64 x
    // 48 screen.
    shot->renderTextureSizeFollowScreen = false;
    shot->renderTextureWidth = 40;
    shot->renderTextureHeight = 30;
  }
  CustomActionPolaroid* MakeCamera() {
    // The x of 2 comes back in the first test: the main slot "Body" has a local x of 0, so a photo
    // made there appears at x = 2.
    SandboxObject* obj = NewObject("Polaroid", {2, 1, 0}, nullptr, {{"_path", "Objects/Polaroid.prefab"}});
    NewSlot(obj, "Body", {0, 0.5f, 0}, {1, 1}, {{"_isMain", true}});
    GameObject::Create("Sounds", obj->transform());
    auto* camera = obj->gameObject()->AddComponent<CustomActionPolaroid>();
    camera->soundEventName = "P004Garden_Camera";
    // The slot, the sound node and the sound name are in place before activation. The step after
    // it runs the component's start, so a missing main camera is already logged when this method
    // returns.
    Activate(obj);
    host.Step();
    return camera;
  }
  void Shoot(CustomActionPolaroid* camera) {
    camera->TakePhoto();
    // A fatal assertion in a helper only leaves the helper, not the test. Callers therefore check
    // the number of photos themselves before they index into them.
    ASSERT_TRUE(StepUntil([&] { return !camera->locked(); }));
  }
  // A photo object of the key's folder, with or without a frame sprite.
  CustomActionPhoto* MakePhoto(const std::string& name, bool framed = false) {
    // The name matters beyond display: the save keys are built from it, so a test must pass the
    // same name to SaveKey.
    SandboxObject* obj = NewObject(name, {0, 0, 0});
    NewSlot(obj, "Main", {0, 0, 0}, {0.4f, 0.4f}, {{"_isMain", true}});
    auto* photo = obj->gameObject()->AddComponent<CustomActionPhoto>();
    photo->photoSp = GameObject::Create("Picture", obj->transform())->AddComponent<engine::SpriteRenderer>();
    // Without this sprite FrameSp stays null, which is what decides whether a frame index is
    // saved.
    if (framed) photo->FrameSp = GameObject::Create("Frame", obj->transform())->AddComponent<engine::SpriteRenderer>();
    Activate(obj);
    return photo;
  }
  // The component is dereferenced unchecked, so the object must carry a photo component on itself
  // or on a child.
  static std::string KeyOf(SandboxObject* photo) { return photo->GetComponentInChildren<CustomActionPhoto>()->photoKey; }
  fs::path Folder() const { return root / "P004"; }
  fs::path File(const std::string& key) const { return Folder() / (key + ".png"); }
  // An empty suffix gives the entry of the photo's key itself; the filter, frame and size entries
  // each add their own suffix.
  static std::string SaveKey(const std::string& name, const std::string& suffix = "") {
    return ToyKit::SaveKey(name, CustomActionPhoto::kTypeName, suffix);
  }
};

TEST_F(PhotoTest, ATapWritesTheMainCamerasViewNamedByTheLocalTicksAndDropsAPhotoOfThatKey) {
  MainCamera();
  CustomActionPolaroid* camera = MakeCamera();
  // The key is a tick count from the same clock, so reading the clock before the tap and again
  // after the photo appears gives the bounds the key must lie within.
  const int64_t before = PhotoFiles::LocalTicksNow();
  camera->TakePhoto();
  SandboxObject* obj = camera->GetComponent<SandboxObject>();
  EXPECT_FALSE(obj->Interactive());
  EXPECT_FALSE(obj->mainSlot()->eventCollider()->Enabled()) << "further taps are not received";
  // This second call arrives while the camera is locked. The checks for one photo, one sound and
  // one particle at the end prove that it had no effect.
  camera->TakePhoto();
  ASSERT_TRUE(StepUntil([&] { return !camera->photos().empty(); }));
  const int64_t after = PhotoFiles::LocalTicksNow();
  SandboxObject* photo = camera->photos().front().Get();
  EXPECT_NEAR(photo->transform()->Position().x, 2.0f, 1e-3f) << "made at the camera's main slot";
  const std::string key = KeyOf(photo);
  // This is a fatal check because std::stoll below throws on an empty string.
  ASSERT_FALSE(key.empty());
  EXPECT_GE(std::stoll(key), before);
  EXPECT_LE(std::stoll(key), after);

  std::optional<std::string> bytes = engine::ReadFile(File(key).string());
  ASSERT_TRUE(bytes) << File(key);
  // The 1 x 1 size is only a start: LoadImage takes on the size of the file, so 40 x 30 below is
  // what was really written.
  auto* decoded = engine::AssetStore::Create<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, true);
  ASSERT_TRUE(decoded->LoadImage(*bytes));
  EXPECT_EQ(decoded->Width(), 40);
  EXPECT_EQ(decoded->Height(), 30);
  // Byte 25 of a PNG is the colour type: 8 bytes of signature, 4 of length, 4 of chunk name, 4 of
  // width, 4 of height and 1 of bit depth come before it. The value 2 means RGB without alpha.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>((*bytes)[25])), 2) << "red, green and blue";

  // It falls from the camera, made New; the camera unlocks 0.5 s later.
  host.StepSeconds(0.45f);
  EXPECT_TRUE(camera->locked());
  EXPECT_EQ(photo->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // Together with the 0.45 s before it this makes 0.55 s since the photo appeared, just past the
  // 0.5 s lock. The two steps thus catch a lock that ends too early as well as one that ends too
  // late.
  host.StepSeconds(0.1f);
  EXPECT_FALSE(camera->locked());
  EXPECT_TRUE(obj->Interactive());
  EXPECT_TRUE(obj->mainSlot()->eventCollider()->Enabled());
  EXPECT_EQ(camera->photos().size(), 1u) << "the tap while locked made nothing";
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P004Garden_Camera"});
  EXPECT_EQ(particles, std::vector<std::string>{CustomActionPolaroid::kParticlePath});
}

TEST_F(PhotoTest, TwoPhotosAtTheSameTimeGetTwoKeysAndTwoFiles) {
  MainCamera();
  CustomActionPolaroid* camera = MakeCamera();
  Shoot(camera);
  Shoot(camera);
  ASSERT_EQ(camera->photos().size(), 2u);
  const std::string a = KeyOf(camera->photos()[0].Get()), b = KeyOf(camera->photos()[1].Get());
  EXPECT_NE(a, b);
  EXPECT_TRUE(fs::exists(File(a)));
  EXPECT_TRUE(fs::exists(File(b)));
  // The picture of key `a` exists on disk, so its number is taken and the search moves on. With
  // 100.png present and 101.png absent, asking for 100 gives 101.
  EXPECT_EQ(PhotoFiles::FreeKey(camera->basePath(), std::stoll(a)), std::to_string(std::stoll(a) + 1))
      << "a stopped clock's key grows by one tick";
}

TEST_F(PhotoTest, WithoutAMainCameraTheCameraLogsAndTakesNoPhotos) {
  CustomActionPolaroid* camera = MakeCamera();
  // The message is there before any tap, since the search for the main camera happens during
  // start.
  EXPECT_TRUE(log.Contains("没找到主相机"));
  camera->TakePhoto();
  // One second is longer than the 0.5 s lock, so a photo that was merely late would have shown up
  // by now.
  host.StepSeconds(1.0f);
  EXPECT_TRUE(camera->photos().empty());
  EXPECT_FALSE(camera->locked());
}

TEST_F(PhotoTest, AFailedSaveMakesNoPhotoAndUnlocks) {
  // A plain file now occupies the name of the picture folder, so the folder cannot be created and
  // the save fails. It has to be there before the shot.
  std::ofstream(root / "P004") << "not a folder";
  MainCamera();
  CustomActionPolaroid* camera = MakeCamera();
  camera->TakePhoto();
  ASSERT_TRUE(StepUntil([&] { return !camera->locked(); }));
  EXPECT_TRUE(camera->photos().empty());
  EXPECT_TRUE(log.Contains("no photo is made"));
  // The failure path must restore the object as well as clear the lock; otherwise the camera would
  // ignore taps for good.
  EXPECT_TRUE(camera->GetComponent<SandboxObject>()->Interactive());
}

TEST_F(PhotoTest, AWidePictureIsScaledToThePictureHeightAndStretchedToItsWidth) {
  WritePicture(Folder(), "638000000000000001", 1920, 1080);
  CustomActionPhoto* photo = MakePhoto("Obj_P004_Photo");
  // FolderPath is not set here, yet the picture in P004 is found, so that is the folder a photo
  // uses by default.
  photo->Init("638000000000000001");
  ASSERT_TRUE(photo->HasPicture());
  const engine::Sprite* sprite = photo->photoSp->sprite();
  // The height sets the scale: 32 / 1080 = 0.0296, and 1920 times that is about 57 pixels of
  // width.
  EXPECT_NEAR(sprite->rect().height, 32.0f, 0.5f);
  EXPECT_NEAR(sprite->rect().width, 57.0f, 1.0f);
  // The remaining difference in width is made up by the transform: (44 / 1920) / (32 / 1080) =
  // 0.0229 / 0.0296, about 0.773. The 57 pixels are thereby drawn as about 44.
  EXPECT_NEAR(photo->photoSp->transform()->LocalScale().x, (44.0f / 1920.0f) / (32.0f / 1080.0f), 1e-4f);
  // Extents are half sizes, hence the doubling. 44 x 32 pixels appear as 0.44 x 0.32 units, which
  // is 100 pixels to the unit.
  EXPECT_NEAR(photo->photoSp->bounds().extents.x * 2, 0.44f, 0.01f);
  EXPECT_NEAR(photo->photoSp->bounds().extents.y * 2, 0.32f, 0.01f);
}

TEST_F(PhotoTest, APhotoSavesItsKeyFilterAndSizeAndItsFrameOnlyWithAFrameSprite) {
  CustomActionPhoto* plain = MakePhoto("Plain");
  plain->photoKey = "638000000000000002";
  plain->Serialize();
  const auto& record = plain->GetComponent<SandboxObject>()->objectSerializeInfo();
  std::string key;
  int32_t number = -1;
  float scale = 0;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(record, SaveKey("Plain"), key));
  EXPECT_EQ(key, "638000000000000002");
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(record, SaveKey("Plain", "FilterIndex"), number));
  // The size is stored under the suffix "CurrentIndex" and is a float, unlike the filter and frame
  // indices, so it is read into a float variable.
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(record, SaveKey("Plain", "CurrentIndex"), scale));
  EXPECT_FALSE(Sandbox::Extensions::GetExtraData(record, SaveKey("Plain", "FrameIndex"), number));

  CustomActionPhoto* framed = MakePhoto("Framed", true);
  framed->Serialize();
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(framed->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                                SaveKey("Framed", "FrameIndex"), number));
}

TEST_F(PhotoTest, ARestoredPhotoShowsTheSamePictureFrameFilterAndSize) {
  // The picture lies outside the garden's folder, so it is found only if FolderPath is respected.
  WritePicture(root / "P105", "638000000000000003", 64, 48);
  auto* frameTexture = engine::AssetStore::Create<engine::Texture2D>(50, 40, engine::TextureFormat::RGBA32, false);
  auto* frame = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
  frame->texture = frameTexture;
  // The frame's file number is FrameIndex padded to three digits: 7 gives 007. The filter material
  // below uses its index without padding.
  content["Contents/P154Hair/Texture/Build/Bu_P154_PhotoFrame_007.dyn"] = frame;
  auto* filter = engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr));
  content["Contents/P154Hair/Materials/Filter3.mat"] = filter;

  CustomActionPhoto* first = MakePhoto("Obj_P105_Photo", true);
  // The folder, indices and scale are set before Init, because Init loads the picture from that
  // folder.
  first->FolderPath = "P105";
  first->FrameIndex = 7;
  first->FilterIndex = 3;
  first->CurrentScale = 1.5f;
  first->Init("638000000000000003");
  first->Serialize();

  // The next visit: a fresh look, then the saved entries.
  CustomActionPhoto* again = first;
  // What Deserialize should bring back is overwritten first, so the checks below cannot pass on
  // leftovers. FolderPath stays "P105", and the picture is looked for there again.
  again->FrameIndex = 1;
  again->FilterIndex = 0;
  again->CurrentScale = 1.0f;
  again->photoKey.clear();
  again->photoSp->SetSprite(nullptr);
  again->photoSp->SetSharedMaterial(nullptr);
  again->FrameSp->SetSprite(nullptr);
  again->GetComponent<SandboxObject>()->mainSlot()->transform()->SetLocalScale({1, 1, 1});
  again->Deserialize();
  EXPECT_EQ(again->photoKey, "638000000000000003");
  EXPECT_TRUE(again->HasPicture());
  EXPECT_EQ(again->FrameIndex, 7);
  ASSERT_NE(again->FrameSp->sprite(), nullptr);
  EXPECT_EQ(again->FrameSp->sprite()->texture(), frameTexture);
  EXPECT_EQ(again->photoSp->sharedMaterial(), filter);
  EXPECT_FLOAT_EQ(again->GetComponent<SandboxObject>()->mainSlot()->transform()->LocalScale().x, 1.5f);
}

TEST_F(PhotoTest, APhotoWithoutAUsablePictureShowsNoneAndKeepsItsKey) {
  fs::create_directories(Folder());
  std::ofstream(Folder() / "638000000000000004.png") << "not a picture";
  WritePicture(Folder(), "638000000000000005", 16, 16);  // 256 pixels: too small
  struct Case {
    std::string key;
    // When true, a log entry is required. When false, the test makes no demand either way.
    bool logged;
  };
  // In order: no such file, a file that does not decode, a picture that is too small, a key with
  // path parts, a key of twenty digits and an empty key. The last three already fail IsPhotoKey.
  for (const Case& c : {Case{"638000000000000009", false}, Case{"638000000000000004", true}, Case{"638000000000000005", true},
                        Case{"../../etc/passwd", true}, Case{"12345678901234567890", true}, Case{"", true}}) {
    // A new capture for each case keeps the messages of an earlier key from satisfying the check
    // of a later one.
    engine::LogCapture capture;
    CustomActionPhoto* photo = MakePhoto("Obj_P004_Photo");
    photo->Init(c.key);
    EXPECT_FALSE(photo->HasPicture()) << c.key;
    EXPECT_EQ(photo->photoKey, c.key);
    photo->Serialize();
    std::string saved;
    EXPECT_TRUE(Sandbox::Extensions::GetExtraData(photo->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                                  SaveKey("Obj_P004_Photo"), saved));
    // Writing the key back as it was means that a photo whose picture is unavailable on this visit
    // still names it on the next.
    EXPECT_EQ(saved, c.key) << "saved again unchanged";
    if (c.logged) {
      EXPECT_FALSE(capture.Entries().empty()) << c.key;
    }
  }
}

TEST_F(PhotoTest, TheKeyOfAPictureFileIsANumberOfOneToNineteenDigits) {
  // The last value is above the int64_t maximum of 9223372036854775807 and still passes. The rule
  // counts digits only, so a key that passes need not fit std::stoll.
  for (const char* good : {"1", "638412345678901234", "9999999999999999999"}) EXPECT_TRUE(CustomActionPhoto::IsPhotoKey(good)) << good;
  for (const char* bad : {"", "12a", "-1", "1.5", "../1", "12345678901234567890", " 12"})
    EXPECT_FALSE(CustomActionPhoto::IsPhotoKey(bad)) << bad;
}

// ---- The frame ------------------------------------------------------------------------------------

class FrameTest : public PhotoTest {
 protected:
  FrameTest() {
    SandboxObject* obj = NewObject("PhotoFrame", {0, 0, 0});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Room for two lets the second photo enter while the first is still inside; the frame then
    // pushes the first one out and keeps one.
    slot = NewSlot(obj, "Container", {0, 0.3f, 0}, {0.6f, 0.5f}, {{"_maxObjectCount", 2}});
    GameObject::Create("Sounds", obj->transform());
    GameObject* window = GameObject::Create("Photo", obj->transform());
    frame = obj->gameObject()->AddComponent<CustomActionPhotoFrame>();
    frame->container = slot;
    frame->photoSp = window->AddComponent<engine::SpriteRenderer>();
    // The window is 40 x 40 pixels; the cover calculation in the first frame test starts from
    // these two numbers.
    frame->pWidth = 40;
    frame->pHeight = 40;
    Activate(obj);
  }
  SandboxObject* Photo(const std::string& name, const std::string& key) {
    CustomActionPhoto* photo = MakePhoto(name);
    // Only the key is set and Init is not called, so the photo has loaded no picture of its own.
    // What the frame shows comes from the file the key names.
    photo->photoKey = key;
    return photo->GetComponent<SandboxObject>();
  }
  void Place(SandboxObject* photo) {
    // The slot must list the photo before the hook runs, as it would after a real placement.
    Hold(slot, photo);
    frame->StartCustomActionAfterPlace(slot, photo, nullptr);
  }

  SandboxSlot* slot = nullptr;
  CustomActionPhotoFrame* frame = nullptr;
};

TEST_F(FrameTest, APlacedPhotoIsHiddenAndItsPictureCoversTheWindow) {
  WritePicture(Folder(), "638000000000000011", 80, 40);
  SandboxObject* photo = Photo("A", "638000000000000011");
  Place(photo);
  // The photo is hidden by a scale of zero, so it must get its scale back when it leaves the
  // frame.
  EXPECT_EQ(photo->transform()->LocalScale().x, 0.0f);
  ASSERT_NE(frame->photoSp->sprite(), nullptr);
  // max(40 / 80, 40 / 40) = 1: 80 x 40, covering the 40 x 40 window.
  EXPECT_NEAR(frame->photoSp->sprite()->rect().width, 80.0f, 1.0f);
  EXPECT_NEAR(frame->photoSp->sprite()->rect().height, 40.0f, 1.0f);
  EXPECT_EQ(particles, std::vector<std::string>{CustomActionPhotoFrame::kParticlePath});
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Particle_DressUp"});

  // A placement restored on the next visit shows it again.
  frame->photoSp->SetSprite(nullptr);
  frame->StartCustomActionAfterPlace(slot, photo, nullptr);
  EXPECT_NE(frame->photoSp->sprite(), nullptr);
}

TEST_F(FrameTest, ASecondPhotoIntoAFullFramePushesTheFirstOutAtFullScale) {
  WritePicture(Folder(), "638000000000000012", 40, 40);
  WritePicture(Folder(), "638000000000000013", 40, 40);
  SandboxObject* first = Photo("A", "638000000000000012");
  SandboxObject* second = Photo("B", "638000000000000013");
  Place(first);
  Place(second);
  EXPECT_EQ(slot->objects().size(), 1u);
  EXPECT_EQ(slot->objects().front().Get(), second);
  EXPECT_EQ(first->transform()->Parent(), world->transform());
  // A photo pushed out has to return to scale 1, or it would lie in the world unseen.
  EXPECT_EQ(first->transform()->LocalScale().x, 1.0f);
  EXPECT_EQ(second->transform()->LocalScale().x, 0.0f);
}

TEST_F(FrameTest, OnlyItsContainerShowsPhotosAndAPhotoFromAnotherFolderShowsNothing) {
  WritePicture(root / "P105", "638000000000000014", 40, 40);
  SandboxObject* photo = Photo("A", "638000000000000014");
  // The hook is called with the frame's own main slot. The frame must compare the slot with
  // `container` and leave the photo alone.
  frame->StartCustomActionAfterPlace(frame->GetComponent<SandboxObject>()->mainSlot(), photo, nullptr);
  EXPECT_EQ(photo->transform()->LocalScale().x, 1.0f) << "not the container";
  Place(photo);
  EXPECT_EQ(frame->photoSp->sprite(), nullptr) << "the frame reads the garden's folder only";
}

}  // namespace
}  // namespace garden_test
