/*
 * Exercises the static helpers of Extensions on collections, hierarchy paths, textures, text,
 * dates and folders. The texture tests work on small images whose pixels are known by position, so
 * a wrong offset or a flipped row shows up as a wrong colour. Tests that make engine objects
 * declare a TestHost before making them, and refusals are checked through a LogCapture that counts
 * the errors logged from its declaration on. The folder tests work inside a TempFolder that is
 * removed again at the end of the test.
 */
#include "foundation/extensions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <map>

#include "engine/core/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"

using engine::Color32;
using engine::GameObject;
using engine::Rect;
using engine::Texture2D;
using engine::testing::TestHost;
using OSTREL::Extensions;
namespace fs = std::filesystem;

namespace {

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kRed{255, 0, 0, 255};

// A texture whose pixel (x, y) is (x, y, 0, 255), so every read can be traced to its source.
Texture2D* Numbered(int width, int height) {
  // The coordinates are stored in eight bits, so neither side may exceed 256, or two pixels would
  // share a value and a read could no longer be traced.
  auto* t = engine::AssetStore::Create<Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
  std::vector<Color32> pixels;
  // Rows are the outer loop, so pixel (x, y) lands at index y * width + x, the layout that At
  // reads back.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
  t->SetPixels32(pixels);
  t->SetName("numbered");
  return t;
}

// A component without behaviour, used to count how often one is added.
struct Marker : engine::Behaviour {};

// The index is not checked, so x and y must lie inside the texture: in a texture of width 4, (3,
// 2) reads entry 11.
Color32 At(const Texture2D* t, int x, int y) {
  return t->GetPixels32()[static_cast<size_t>(y * t->Width() + x)];
}
Color32 Source(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255}; }

// A transparent texture with an opaque block over columns x0..x1 and rows y0..y1.
Texture2D* Block(int width, int height, int x0, int x1, int y0, int y1) {
  // Both ranges include their end. Passing 0 and -1 makes the loops run zero times, which is how
  // the tests get a fully transparent texture.
  auto* t = engine::AssetStore::Create<Texture2D>(width, height);
  std::vector<Color32> pixels(static_cast<size_t>(width * height), kClear);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) pixels[static_cast<size_t>(y * width + x)] = kRed;
  t->SetPixels32(pixels);
  return t;
}

// Owns one folder on disk for the length of a test. A copy would delete the same folder in its own
// destructor, so hold it as a local and pass it by reference.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id keep tests that run at the same time in different processes
    // out of each other's folders.
    root_ = fs::temp_directory_path() /
            ("mossfold_ext_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // Process ids are reused, so files left by a run that ended early are cleared before the test
    // counts on an empty folder.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not report failures by throwing, which matters in a
    // destructor, where an escaping exception would end the whole test program.
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }
  void Write(const std::string& relative, const std::string& text) const {
    // An output stream does not create folders, so without this a nested path such as
    // tree/sub/deeper/b.txt would silently write nothing.
    fs::create_directories((root_ / relative).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the code under test touches it.
    std::ofstream(root_ / relative) << text;
  }
  std::string Read(const std::string& relative) const {
    // A missing file reads as an empty string, so compare with text that is not empty to prove
    // that a file exists.
    std::ifstream in(root_ / relative);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path root_;
};

}  // namespace

TEST(Extensions, EmptinessOfAbsentAndPresentCollections) {
  const std::vector<int>* absent = nullptr;
  std::vector<int> none;
  std::list<int> one{1};
  // A null pointer counts as an empty collection; the helpers take both pointers and references.
  EXPECT_TRUE(Extensions::IsEmpty(absent));
  EXPECT_FALSE(Extensions::IsNotEmpty(absent));
  EXPECT_TRUE(Extensions::IsEmpty(none));
  EXPECT_TRUE(Extensions::IsNotEmpty(one));
  EXPECT_FALSE(Extensions::IsEmpty(&one));
}

TEST(Extensions, DistinctByKeepsFirstOfEachKeyAndStartsAfreshOnEveryWalk) {
  struct Item {
    std::string name;
    char letter;
  };
  std::vector<Item> items{{"a1", 'a'}, {"b1", 'b'}, {"a2", 'a'}};
  int keyCalls = 0;
  // The counter inside the key function shows when the keys are computed: it must still be zero
  // after the call that builds the sequence.
  auto distinct = Extensions::DistinctBy(items, [&keyCalls](const Item& i) {
    ++keyCalls;
    return i.letter;
  });
  EXPECT_EQ(keyCalls, 0) << "nothing is computed before the walk";
  for (int walk = 0; walk < 2; ++walk) {
    std::vector<std::string> names;
    // The keys already met belong to one walk. If they outlived it, the second pass would find a
    // and b taken and yield nothing.
    for (const Item& i : distinct) names.push_back(i.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "b1"})) << "walk " << walk;
  }
  // Keys without a hash are compared one by one.
  struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
  };
  std::vector<Point> points{{1, 2}, {1, 2}, {2, 1}};
  int count = 0;
  for (const Point& p : Extensions::DistinctBy(points, [](const Point& p) { return p; })) count += p.x;
  // The sum of x tells the outcomes apart: 1 + 2 = 3 with the duplicate dropped, 4 if it were
  // kept.
  EXPECT_EQ(count, 3);
}

TEST(Extensions, SubArrayCopiesTheRangeAndRefusesOneOutside) {
  std::vector<int> data{0, 1, 2, 3, 4};
  EXPECT_EQ(Extensions::SubArray(data, 1, 3), (std::vector<int>{1, 2, 3}));
  // A start equal to the size is valid as long as the length is zero.
  EXPECT_TRUE(Extensions::SubArray(data, 5, 0).empty());
  // Here 3 + 3 = 6 passes the size of 5; the range is refused as a whole and not shortened to the
  // two elements that exist.
  EXPECT_THROW(Extensions::SubArray(data, 3, 3), std::out_of_range);
  EXPECT_THROW(Extensions::SubArray(data, -1, 2), std::out_of_range);
}

TEST(Extensions, HierarchyPathsRoundTripOnlyInTheObjectForm) {
  TestHost host;
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = GameObject::Create("Panel", root->transform());
  GameObject* button = GameObject::Create("Button", panel->transform());
  EXPECT_EQ(Extensions::GetHierarchyPath(root), "Root");
  EXPECT_EQ(Extensions::GetHierarchyPath(root->transform()), "/Root");
  EXPECT_EQ(Extensions::GetHierarchyPath(button), "Root/Panel/Button");
  EXPECT_EQ(Extensions::GetHierarchyPath(button->transform()), "/Root/Panel/Button");
  EXPECT_EQ(Extensions::FindByHierarchyPath(Extensions::GetHierarchyPath(button)), button->transform());
  // The leading slash that the transform form carries makes the lookup fail, so a path meant to be
  // looked up later has to come from the object form.
  EXPECT_EQ(Extensions::FindByHierarchyPath(Extensions::GetHierarchyPath(button->transform())), nullptr);
  EXPECT_EQ(Extensions::FindByHierarchyPath("Root/Missing/Child"), nullptr);
  EXPECT_EQ(Extensions::FindByHierarchyPath("Root"), root->transform());
  EXPECT_EQ(Extensions::FindByHierarchyPath("Panel"), nullptr) << "the first step names a root";
  EXPECT_EQ(Extensions::FindByHierarchyPath(""), nullptr);
}

TEST(Extensions, GetOrAddComponentAddsOnlyWhenMissing) {
  TestHost host;
  GameObject* go = GameObject::Create("Go");
  Marker* added = Extensions::GetOrAddComponent<Marker>(go->transform());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Extensions::GetOrAddComponent<Marker>(go->transform()), added);
  // Two components are the transform, which the object has from the start, and the single Marker.
  EXPECT_EQ(go->ComponentCount(), 2u);
}

TEST(Extensions, IntersectionAndBestFit) {
  // The left edge is max(0, 5) = 5 and the right edge min(10, 15) = 10, which gives a width of 5;
  // the vertical axis works the same way.
  EXPECT_EQ(Extensions::IntersectionWith({0, 0, 10, 10}, {5, 5, 10, 10}), Rect(5, 5, 5, 5));
  // Rectangles that do not meet give a negative size, not an empty one: the larger left edge is 3,
  // the smaller right edge 1, so the width is 1 - 3 = -2. A caller must test the sign before using
  // the result.
  EXPECT_EQ(Extensions::IntersectionWith({0, 0, 1, 1}, {3, 3, 1, 1}), Rect(3, 3, -2, -2));
  TestHost host;
  auto* wide = engine::AssetStore::Create<Texture2D>(200, 100);
  struct Case {
    const char* name;
    float width, height, scale;
    bool rotate;
    Rect expected;
  };
  // The texture is 200 x 100. In a 100 x 100 area the factor is min(100/200, 100/100) = 0.5, so it
  // is 100 x 50 and centred at y = (100 - 50) / 2 = 25. The scale is applied after the fit and
  // before centring: 200 x 100 becomes 100 x 50, at x = (400 - 100) / 2 = 150. Turning swaps the
  // sides to 100 x 200, which fits as 50 x 100. A zero side is left out of the fit but still used
  // for centring, hence x = (0 - 100) / 2 = -50.
  const Case cases[] = {
      {"width-limited", 100, 100, 1, false, {0, 25, 100, 50}},
      {"height-limited", 400, 100, 1, false, {100, 0, 200, 100}},
      {"scaled", 400, 100, 0.5f, false, {150, 25, 100, 50}},
      {"turned", 100, 100, 1, true, {25, 0, 50, 100}},
      {"no width: by height", 0, 50, 1, false, {-50, 0, 100, 50}},
      {"no height: by width", 100, 0, 1, false, {0, -25, 100, 50}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Extensions::BestFit(wide, c.width, c.height, c.scale, c.rotate), c.expected) << c.name;
}

TEST(Extensions, TrimFindsTheTransparentBorders) {
  TestHost host;
  // Visible pixels fill columns 2 to 5 and rows 3 to 8 of a 10 x 10 texture.
  Texture2D* t = Block(10, 10, 2, 5, 3, 8);
  // The order is up, down, left, right, with row 0 at the bottom: 9 - 8 = 1 row above, 3 below, 2
  // columns on the left and 9 - 5 = 4 on the right.
  EXPECT_EQ(Extensions::GetTrimMaxValue(t), (std::array<int, 4>{1, 3, 2, 4}));
  // A side of -1 asks for the measured border, so this cuts to 10 - 2 - 4 = 4 columns and 10 - 1 -
  // 3 = 6 rows.
  Texture2D* trimmed = Extensions::TrimCustom(t, -1, -1, -1, -1);
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(trimmed->Width(), 4);
  EXPECT_EQ(trimmed->Height(), 6);
  EXPECT_EQ(trimmed->GetPixels32(), std::vector<Color32>(24, kRed));
  EXPECT_EQ(Extensions::GetTrimMaxValue(Block(3, 3, 0, 2, 0, 2)), (std::array<int, 4>{0, 0, 0, 0}));
  // Each direction finds the full extent by itself, so opposite borders add up to twice the size
  // (2 + 2 for a height of 2). Subtracting both gives a negative size, which callers have to
  // expect.
  EXPECT_EQ(Extensions::GetTrimMaxValue(Block(4, 2, 0, -1, 0, -1)), (std::array<int, 4>{2, 2, 4, 4}))
      << "a fully transparent texture is border all over";
}

TEST(Extensions, TrimCutsTheGivenSidesFromTheBottomLeftOrigin) {
  TestHost host;
  Texture2D* src = Numbered(5, 4);
  Texture2D* copy = Extensions::TrimCustom(src, 0, 0, 0, 0);
  ASSERT_NE(copy, nullptr);
  // Even with nothing to cut the result is a new texture, so changing it leaves the source alone.
  EXPECT_NE(copy, src);
  EXPECT_EQ(copy->GetPixels32(), src->GetPixels32());
  EXPECT_EQ(copy->Name(), "numbered");
  // up 1, down 2, left 1, right 0: 4 x 1 from row 2, columns 1 to 4.
  Texture2D* cut = Extensions::TrimCustom(src, 1, 2, 1, 0);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Width(), 4);
  EXPECT_EQ(cut->Height(), 1);
  EXPECT_EQ(At(cut, 0, 0), Source(1, 2));
  EXPECT_EQ(At(cut, 3, 0), Source(4, 2));
  // A -1 side mixes with given ones: this texture is opaque, so -1 cuts nothing.
  Texture2D* mixed = Extensions::TrimCustom(src, -1, 1, -1, 2);
  ASSERT_NE(mixed, nullptr);
  // Width 5 - 0 - 2 = 3 and height 4 - 0 - 1 = 3; the one row cut from below makes source row 1
  // the new row 0.
  EXPECT_EQ(mixed->Width(), 3);
  EXPECT_EQ(mixed->Height(), 3);
  EXPECT_EQ(At(mixed, 0, 0), Source(0, 1));

  engine::LogCapture log;
  // The measured upper border covers the 4 rows, which leaves a height of 0.
  EXPECT_EQ(Extensions::TrimCustom(Block(4, 4, 0, -1, 0, -1), -1, 0, 0, 0), nullptr) << "nothing visible";
  // 3 + 2 takes the whole width of 5.
  EXPECT_EQ(Extensions::TrimCustom(src, 0, 0, 3, 2), nullptr) << "nothing left";
  // Only -1 means measure; other negative values are refused.
  EXPECT_EQ(Extensions::TrimCustom(src, -2, 0, 0, 0), nullptr) << "a negative side";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(Extensions, AtlasCropRepeatsTheLastRowAndColumnAndLeavesItUnapplied) {
  TestHost host;
  Texture2D* atlas = Numbered(4, 3);
  Texture2D* inside = Extensions::CreateTextureFromAtlas(atlas, {1, 1, 2, 2}, 4, 3);
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->Format(), engine::TextureFormat::ARGB32);
  EXPECT_EQ(inside->MipmapCount(), 1);
  EXPECT_EQ(inside->GetPixels32(),
            (std::vector<Color32>{Source(1, 1), Source(2, 1), Source(1, 2), Source(2, 2)}));
  // Past the right and top edges the last column and row repeat; the origin is clamped.
  Texture2D* beyond = Extensions::CreateTextureFromAtlas(atlas, {3.7f, 2, 3, 2}, 4, 3);
  ASSERT_NE(beyond, nullptr);
  EXPECT_EQ(beyond->Width(), 3);
  EXPECT_EQ(beyond->GetPixels32(), std::vector<Color32>(6, Source(3, 2)));
  // The origin moves from -5 to 0 on both axes, and the height of 9 shrinks to the 3 rows there
  // are.
  Texture2D* below = Extensions::CreateTextureFromAtlas(atlas, {-5, -5, 1, 9}, 4, 3);
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->Height(), 3) << "the height is clamped to the atlas";
  EXPECT_EQ(At(below, 0, 0), Source(0, 0));

  EXPECT_EQ(Extensions::CreateTextureFromAtlas(atlas, {0, 0, -1, 2}, 4, 3), nullptr);
  EXPECT_EQ(Extensions::CreateTextureFromAtlas(atlas, {0, 0, 0, 2}, 4, 3), nullptr);
  EXPECT_EQ(Extensions::CreateTextureFromAtlas(atlas, {0, 0, 2, 0}, 4, 3), nullptr);
  engine::LogCapture log;
  // The atlas size is passed in by the caller and can disagree with the texture. Claiming 8 x 8
  // for a 4 x 3 atlas must fail before pixels are read at positions that do not exist.
  EXPECT_EQ(Extensions::CreateTextureFromAtlas(atlas, {0, 0, 8, 8}, 8, 8), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "sizes beyond the atlas are refused, not read";
}

TEST(Extensions, ResizeStretchesThroughARenderTargetAndKeepsTheName) {
  TestHost host;
  auto* src = engine::AssetStore::Create<Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
  // The lower row is red and the upper one blue, so a vertical flip during the draw would swap the
  // corners checked below.
  src->SetPixels32(std::vector<Color32>{kRed, kRed, {0, 0, 255, 255}, {0, 0, 255, 255}});
  // Point filtering keeps the two colours from blending, which allows exact comparisons after
  // stretching.
  src->SetFilterMode(engine::FilterMode::Point);
  src->Apply();
  src->SetName("picture");
  // A target of the test's own is made active first, so the check below can tell restoring the
  // previous target from merely clearing it.
  auto* keep = engine::AssetStore::Create<engine::RenderTexture>(1, 1, 0);
  engine::RenderTexture::SetActive(keep);

  Texture2D* big = Extensions::Resize(src, 4, 6);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->Name(), "picture");
  EXPECT_EQ(big->Width(), 4);
  EXPECT_EQ(big->Height(), 6);
  EXPECT_EQ(At(big, 0, 0), kRed);
  EXPECT_EQ(At(big, 3, 5), Color32(0, 0, 255, 255));
  EXPECT_EQ(engine::RenderTexture::Active(), keep) << "the render target is restored";

  // Through a material: its program gives every pixel.
  auto* flat = engine::AssetStore::Create<engine::Shader>("Unlit/Color", nullptr);
  auto* mat = engine::AssetStore::Create<engine::Material>(flat);
  mat->SetColor(engine::Color(0, 1, 0, 1));
  Texture2D* shaded = Extensions::Resize(src, 1, 1, mat);
  ASSERT_NE(shaded, nullptr);
  // Green occurs nowhere in the source, so it can only come from the material.
  EXPECT_EQ(At(shaded, 0, 0), Color32(0, 255, 0, 255));

  engine::LogCapture log;
  EXPECT_EQ(Extensions::Resize(nullptr, 4, 4), nullptr);
  EXPECT_EQ(Extensions::Resize(src, 0, 4), nullptr);
  // The two refusals log one error between them, so a null result is not always accompanied by a
  // message.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(Extensions, ScaleBelowOneResizesOtherwiseReturnsTheSource) {
  TestHost host;
  Texture2D* src = Numbered(10, 5);
  engine::LogCapture log;
  // The source itself comes back, not a copy. A caller that destroys the original after scaling
  // must first check that the two differ.
  EXPECT_EQ(Extensions::Scale(src, 1.0f), src);
  EXPECT_EQ(log.Entries().size(), 0u);
  EXPECT_EQ(Extensions::Scale(src, 1.5f), src);
  EXPECT_TRUE(log.Contains("Error scale"));
  Texture2D* half = Extensions::Scale(src, 0.55f);
  ASSERT_NE(half, nullptr);
  // 10 * 0.55 = 5.5 becomes 5, and 5 * 0.55 = 2.75 becomes 2, where rounding would give 3.
  EXPECT_EQ(half->Width(), 5);
  EXPECT_EQ(half->Height(), 2) << "sizes are truncated";
}

TEST(Extensions, SafeEncodeAndTextureArrays) {
  TestHost host;
  auto* rgb = engine::AssetStore::Create<Texture2D>(2, 1, engine::TextureFormat::RGB24, false);
  rgb->SetPixels32(std::vector<Color32>{kRed, {0, 0, 255, 255}});
  // Counted before the call, so that a temporary texture left behind by the encoder would show as
  // one asset more.
  size_t assets = engine::AssetStore::Count();
  std::string png = Extensions::SafeEncodePNG(rgb);
  EXPECT_EQ(engine::AssetStore::Count(), assets) << "the copy is destroyed at once";
  // The 1 x 1 size is only a placeholder: loading the image replaces it with the 2 x 1 of the
  // encoded picture.
  auto* decoded = engine::AssetStore::Create<Texture2D>(1, 1);
  ASSERT_TRUE(decoded->LoadImage(png));
  EXPECT_EQ(decoded->GetPixels32(), (std::vector<Color32>{kRed, {0, 0, 255, 255}}));

  auto* mat = engine::AssetStore::Create<engine::Material>(nullptr);
  std::vector<Texture2D*> textures = Extensions::ToTextureArray({rgb, mat, nullptr, decoded});
  // An entry that is not a texture becomes null but keeps its place, so indexes still match the
  // input list.
  EXPECT_EQ(textures, (std::vector<Texture2D*>{rgb, nullptr, nullptr, decoded}));
}

TEST(Extensions, NumberListsFromText) {
  EXPECT_EQ(Extensions::ToFloatArray("1.5,-2,3e2", ','), (std::vector<float>{1.5f, -2.0f, 300.0f}));
  // Each character of the string separates by itself: the text holds no "|;" sequence, yet it
  // splits at the bar.
  EXPECT_EQ(Extensions::ToFloatArray("4|5", "|;"), (std::vector<float>{4.0f, 5.0f}));
  engine::LogCapture log;
  EXPECT_EQ(Extensions::ToIntArray("7;8", ";"), (std::vector<int>{7, 8}));
  EXPECT_TRUE(log.Contains("===>7    with ;"));
  EXPECT_TRUE(log.Contains("===>8    with ;"));
  log.Clear();
  struct Case {
    const char* text;
  };
  // One bad part discards the whole list, including the good numbers before it, so an empty result
  // means failure and not a list without entries. The log is cleared in each round to show one
  // error per text.
  for (const char* bad : {"1,,2", "", "1,x", "1.5"}) {
    EXPECT_TRUE(Extensions::ToIntArray(bad, ',').empty()) << bad;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << bad;
    log.Clear();
  }
  EXPECT_TRUE(Extensions::ToFloatArray("1,,2", ',').empty()) << "an empty part is not a number";
  // With no separator the result is empty, even though the text is a valid number.
  EXPECT_TRUE(Extensions::ToFloatArray("1", "").empty());
}

TEST(Extensions, DateStampsAndPowers) {
  using namespace std::chrono;
  EXPECT_EQ(Extensions::GetOstrelDateString(local_days{2024y / December / 25} + 8h + 30min + 5s),
            "20241225083005");
  // Fractions of a second are cut off: 9.999 s still prints 09. The fields are padded with zeros,
  // so stamps sort by time as plain text.
  EXPECT_EQ(Extensions::GetOstrelDateString(local_days{2024y / March / 5} + 7h + 4min + 9s + 999ms),
            "20240305070409");
  // Zero and negative values matter here, as the usual test n & (n - 1) alone would accept 0.
  std::map<int, bool> two{{1, false}, {2, true}, {1024, true}, {0, false}, {-2, false}, {6, false}};
  for (auto [value, expected] : two) EXPECT_EQ(Extensions::IsPowerOfTwo(value), expected) << value;
  // Any positive multiple of four counts, as the callers expect.
  std::map<int, bool> four{{4, true}, {8, true}, {12, true}, {16, true}, {2, false}, {0, false}, {-4, false}};
  for (auto [value, expected] : four) EXPECT_EQ(Extensions::IsPowerOfFour(value), expected) << value;
}

TEST(Extensions, DeleteDirectoryRemovesReadOnlyFilesAndNestedFolders) {
  TempFolder temp;
  temp.Write("tree/a.txt", "a");
  temp.Write("tree/sub/deeper/b.txt", "b");
  fs::create_directories(temp.Root() / "tree/empty");
  // The write permission is taken away from one file, so that the deletion has to cope with it.
  fs::permissions(temp.Root() / "tree/a.txt", fs::perms::owner_read);
  EXPECT_TRUE(Extensions::DeleteDirectory((temp.Root() / "tree").string()));
  EXPECT_FALSE(fs::exists(temp.Root() / "tree"));
  engine::LogCapture log;
  // A missing folder is a failure with one logged error, not a deletion that has nothing to do.
  EXPECT_FALSE(Extensions::DeleteDirectory((temp.Root() / "missing").string()));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(Extensions, MoveDirectoryMovesFilesReplacesAndDropsEmptyFolders) {
  TempFolder temp;
  temp.Write("src/top.txt", "top");
  temp.Write("src/sub/inner.txt", "inner");
  fs::create_directories(temp.Root() / "src/empty");
  // One file collides with a moved one and one does not, which separates merging into the target
  // from replacing the target folder.
  temp.Write("dst/top.txt", "old");
  temp.Write("dst/kept.txt", "kept");
  // Trailing separators and blanks are ignored on both sides.
  std::string source = (temp.Root() / "src").string() + "/ ";
  EXPECT_TRUE(Extensions::MoveDirectory(source, (temp.Root() / "dst").string() + "\\"));
  EXPECT_FALSE(fs::exists(temp.Root() / "src"));
  EXPECT_EQ(temp.Read("dst/top.txt"), "top");
  EXPECT_EQ(temp.Read("dst/sub/inner.txt"), "inner");
  EXPECT_EQ(temp.Read("dst/kept.txt"), "kept");
  EXPECT_FALSE(fs::exists(temp.Root() / "dst/empty")) << "folders without files are not recreated";
}
