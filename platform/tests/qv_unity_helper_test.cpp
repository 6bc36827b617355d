// The screen helpers: the host's vector texts, pixel conversion, the debounce, the nested
// dictionary walk, the file listing, the native texts and the ray hit tests against one object.
#include "platform/qv_unity_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Supplies the test host and steps it for tests that wait on a file.
class QVUnityHelperTest : public ::testing::Test {
 protected:
  // Dpi and resolution are static and would otherwise carry over into later tests.
  ~QVUnityHelperTest() override {
    engine::Screen::SetDpi(0.0f);
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // A frame and a moment of real time: the file is read on a loading thread.
  void StepAWhile() {
    host.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  engine::testing::TestHost host;
};

// Runs each text through both two-part readers, since they differ in where they start the second
// number.
TEST_F(QVUnityHelperTest, VectorTextsAreReadBetweenTheirBrackets) {
  struct Case {
    const char* text;
    Vector2 position;
    Vector2 vector2;
  };
  const Case cases[] = {
      {"(320, 50)", {320, 50}, {320, 50}},
      {"(320,50)", {320, 50}, {320, 0}},  // the second form expects a space after the comma
      {"(1.5, -2)", {1.5f, -2}, {1.5f, -2}},
      {"no comma", {0, 0}, {0, 0}},
      {",5)", {0, 0}, {0, 0}},
      {"(a, b)", {0, 0}, {0, 0}},
      {"(", {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Names the text in a failure message, as all cases share the same two checks.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(QVUnityHelper::ParsePositionString(c.text), c.position);
    EXPECT_EQ(QVUnityHelper::ParseVector2String(c.text), c.vector2);
  }
  EXPECT_EQ(QVUnityHelper::ParseVector3String("(1, 2, 3)"), Vector3(1, 2, 3));
  // One comma is not enough for three parts, so even the readable 1 and 2 are dropped.
  EXPECT_EQ(QVUnityHelper::ParseVector3String("(1, 2)"), Vector3());
}

TEST_F(QVUnityHelperTest, DensityIndependentPixelsFollowTheScreensDpi) {
  // 320 / 160 gives a scale of 2, which the next four checks multiply or divide by.
  engine::Screen::SetDpi(320.0f);
  EXPECT_EQ(QVUnityHelper::Dp2Pixel(160.0f), 320.0f);
  EXPECT_EQ(QVUnityHelper::Pixel2Dp(320.0f), 160.0f);
  EXPECT_EQ(QVUnityHelper::Dp2Pixel(10.0f, 20.0f), Vector2(20.0f, 40.0f));
  EXPECT_EQ(QVUnityHelper::Pixel2Dp(2.0f, 4.0f, 6.0f), Vector3(1.0f, 2.0f, 3.0f));
  engine::Screen::SetDpi(0.0f);
  EXPECT_EQ(QVUnityHelper::Dp2Pixel(160.0f), 160.0f) << "unchanged without a dpi";
  EXPECT_EQ(QVUnityHelper::Pixel2Dp(7.0f), 7.0f);
}

// Clicks at 0, 2 and 3.5 seconds with an interval of 3. The last is accepted because time counts
// from the accepted click: had the refused one restarted it, only 1.5 seconds would have passed.
TEST_F(QVUnityHelperTest, TheHelpersDebounceKeepsItsOwnClicks) {
  EXPECT_TRUE(QVUnityHelper::CanClick("k", 3.0f));
  host.StepSeconds(2.0f);
  EXPECT_FALSE(QVUnityHelper::CanClick("k", 3.0f));
  host.StepSeconds(1.5f);
  EXPECT_TRUE(QVUnityHelper::CanClick("k", 3.0f));
  // The click without a key is accepted right after "k", because it is kept under another key.
  EXPECT_TRUE(QVUnityHelper::CanClick(1.0f));
}

TEST_F(QVUnityHelperTest, NestedDictionariesAreWalkedKeyByKey) {
  const engine::Json o = engine::Json::parse(R"({"ad": {"size": {"w": 320, "name": "banner"}, "rate": 0.5}, "n": 3})");
  // Compared by address: the walk hands out a pointer into the document and not a copy.
  EXPECT_EQ(QVUnityHelper::ReadDictObjectByKeys(o, {}), &o) << "no keys: the object itself";
  EXPECT_EQ(QVUnityHelper::ReadDictIntByKeys(o, {"ad", "size", "w"}), 320);
  EXPECT_EQ(QVUnityHelper::ReadDictStringByKeys(o, {"ad", "size", "name"}), "banner");
  EXPECT_EQ(QVUnityHelper::ReadDictFloatByKeys(o, {"ad", "rate"}), 0.5f);
  // The walk stops at "missing" and never looks for "w".
  EXPECT_EQ(QVUnityHelper::ReadDictObjectByKeys(o, {"ad", "missing", "w"}), nullptr);
  EXPECT_EQ(QVUnityHelper::ReadDictObjectByKeys(o, {"n", "deeper"}), nullptr) << "a number holds no keys";
  // The path exists, but its value is a text, so the number reader gives none.
  EXPECT_FALSE(QVUnityHelper::ReadDictIntByKeys(o, {"ad", "size", "name"}));
}

// Builds a small tree and lists it with and without meta files, checking the order as well as the
// content.
TEST_F(QVUnityHelperTest, TheFileListingWalksFoldersAndLeavesOutMetaFilesAndExcludedFolders) {
  const std::filesystem::path root = host.Root() / "list";
  // "sub.meta" belongs to a folder and "a.txt.meta" to a file; the listing treats the two
  // differently.
  for (const char* file : {"a.txt", "a.txt.meta", "sub.meta", "sub/b.png", "skip/c.png"})
    ASSERT_TRUE(engine::WriteFileAtomic(root / file, "x"));
  std::filesystem::create_directories(root / "sub");
  const std::vector<std::string> excluded = {"skip"};
  // Copied into a vector of its own, because the next query overwrites the list behind the
  // returned reference.
  std::vector<std::string> plain = QVUnityHelper::QueryAllFilePaths(root.string(), false, &excluded);
  EXPECT_EQ(plain, (std::vector<std::string>{(root / "a.txt").string(), (root / "sub/b.png").string()}));
  std::vector<std::string> withMeta = QVUnityHelper::QueryAllFilePaths(root.string(), true, nullptr);
  // Files of the root come first, then "skip" before "sub" by name. Nothing is excluded this time,
  // so "skip/c.png" appears.
  EXPECT_EQ(withMeta, (std::vector<std::string>{(root / "a.txt").string(), (root / "a.txt.meta").string(),
                                                (root / "skip/c.png").string(), (root / "sub/b.png").string()}))
      << "a folder's own meta file is left out";
  const std::vector<std::string> none;
  EXPECT_TRUE(QVUnityHelper::IsDirTestPassed("any/skip", &none));
  EXPECT_TRUE(QVUnityHelper::IsDirTestPassed("any/skip", nullptr));
  EXPECT_FALSE(QVUnityHelper::IsDirTestPassed("any/skip", &excluded));
  // A missing root gives an empty list, and the paths of the query before are gone too.
  EXPECT_TRUE(QVUnityHelper::QueryAllFilePaths((root / "nowhere").string(), false, nullptr).empty());
}

TEST_F(QVUnityHelperTest, TextsReadFromFilesAndNativeBuffers) {
  ASSERT_TRUE(engine::WriteFileAtomic(host.Root() / "t.txt", "hello"));
  EXPECT_EQ(QVUnityHelper::ReadFileAllText((host.Root() / "t.txt").string()), "hello");
  EXPECT_EQ(QVUnityHelper::ReadFileAllText((host.Root() / "none.txt").string()), "");
  char* ansi = QVUnityHelper::CreateAnsi("native text");
  EXPECT_EQ(QVUnityHelper::AnsiToStr(ansi), "native text");
  // The buffer belongs to the caller and is freed once, after its last use.
  QVUnityHelper::ReleaseAnsi(ansi);
  EXPECT_EQ(QVUnityHelper::AnsiToStr(nullptr), "");
  // Four digits for the year and two each for month, day, hour, minute and second.
  EXPECT_EQ(QVUnityHelper::GetSystemYMDHMS().size(), 14u);
  EXPECT_EQ(QVUnityHelper::GetSystemYMD(), QVUnityHelper::GetSystemYMDHMS().substr(0, 8));
}

// Gives the routine test a component to run on.
class RoutineHost : public engine::Behaviour {};

TEST_F(QVUnityHelperTest, AnAddressIsReadAsARoutine) {
  ASSERT_TRUE(engine::WriteFileAtomic(host.Root() / "web.txt", "from a request"));
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<RoutineHost>();
  std::optional<std::string> text;
  runner->StartCoroutine(QVUnityHelper::ReadFileAllText("file://" + (host.Root() / "web.txt").string(),
                                                        [&](const std::string& t) { text = t; }));
  // The optional doubles as the done flag: an empty answer would also end the loop and then fail
  // the comparison.
  for (int i = 0; i < 2000 && !text; ++i) StepAWhile();
  EXPECT_EQ(text, "from a request");
}

// Two boxes lie one behind the other on the camera's axis, so the first hit and the search through
// all hits give different answers.
TEST_F(QVUnityHelperTest, ScreenPointsHitTheObjectsTheirRayMeets) {
  // Makes (100, 50) the middle of the screen, where the ray runs along the camera's axis.
  engine::Screen::SetResolution(200, 100);
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // Ten units in front of the first box and fifteen in front of the second.
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto box = [](const char* name, float z) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<engine::BoxCollider>();
    return go;
  };
  engine::GameObject* front = box("front", 0.0f);
  engine::GameObject* back = box("back", 5.0f);
  const Vector2 centre(100, 50);

  engine::RaycastHit hit;
  EXPECT_TRUE(QVUnityHelper::IsScreenPointHitGameObject(centre, front));
  EXPECT_FALSE(QVUnityHelper::IsScreenPointHitGameObject(centre, back)) << "the first hit is the front box";
  // The front box is passed over, and hit receives the one that belongs to the object asked for.
  EXPECT_TRUE(QVUnityHelper::IsScreenPointHitGameObject(centre, back, hit, /*rayCastAll=*/true));
  EXPECT_EQ(hit.gameObject(), back);
  EXPECT_FALSE(QVUnityHelper::IsScreenPointHitGameObject(Vector2(5, 5), front)) << "off the boxes";
  // The mask -1 has every bit set, so no layer is left out.
  EXPECT_TRUE(QVUnityHelper::ScreenPointRaycastClosestPoint(centre, hit, -1, 100.0f));
  EXPECT_EQ(hit.gameObject(), front);
  // The front box is centred 10 away, so a reach of 5 ends before it.
  EXPECT_FALSE(QVUnityHelper::ScreenPointRaycastClosestPoint(centre, hit, -1, 5.0f)) << "beyond the distance";

  // The point is the centre of the back box, but the ray toward it meets the front box first.
  EXPECT_TRUE(QVUnityHelper::IsWorldPointHitGameObject(Vector3(0, 0, 5), front));
  EXPECT_TRUE(QVUnityHelper::IsWorldPointHitGameObject(Vector3(0, 0, 5), back, hit, true));
  // The point equals the camera's position, so the test returns before casting a ray.
  EXPECT_FALSE(QVUnityHelper::IsWorldPointHitGameObject(Vector3(0, 0, -10), front)) << "no direction at the camera";
}

}  // namespace
