// Asset references in templates: content paths served by the installed resolver.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/ref_json.h"
#include "engine/core/scriptable_object.h"
#include "engine/core/text_asset.h"
#include "engine/testing/test_host.h"

namespace {

// Has no fields to visit and is not a TextAsset, so it can stand for an asset that exists but has
// the wrong type for a caption.
struct Palette : engine::ScriptableObject {
  template <class V>
  void VisitFields(V&) {}
};

// Holds one reference of each kind a template can write as text. The caption is resolved by the
// installed resolver, while the frame is looked up by name inside the template's own tree.
class Poster : public engine::Behaviour {
 public:
  engine::Ref<engine::TextAsset> caption;
  engine::Ref<engine::GameObject> frame;
  template <class V>
  void VisitFields(V& v) {
    v("caption", caption);
    v("frame", frame);
  }
};

// A resolver over a fixed catalogue, as the asset layer serves loaded bundles.
class AssetRefJsonTest : public ::testing::Test {
 protected:
  // The type has to be registered before PosterOf runs, because the template names its component
  // only by the text "Poster".
  void SetUp() override {
    engine::ComponentRegistry::Register<Poster>("Poster");
    words_ = engine::AssetStore::Create<engine::TextAsset>("words", "hello");
    palette_ = engine::ScriptableObject::CreateInstance<Palette>();
    engine::AssetPathResolver::Install([this](std::string_view path, std::type_index type) -> engine::Object* {
      // std::type_index has no default constructor, which rules out operator[] on this map. A path
      // asked for again keeps the latest type.
      asked_.insert_or_assign(std::string(path), type);
      if (path == "Contents/Words.txt") return words_;
      // Handed out whatever type was asked for, so rejecting a palette as a caption is left to the
      // code that reads the reference.
      if (path == "Contents/Palette.asset") return palette_;
      return nullptr;
    });
  }
  // The installed lambda holds this fixture's pointer, so it must be replaced before the fixture
  // is destroyed.
  void TearDown() override { engine::AssetPathResolver::Install({}); }

  // Pastes the given text in as the component's fields, so it must be a complete JSON object. The
  // child "Frame" gives the frame reference something to find. Returns null if no template could
  // be made.
  Poster* PosterOf(const std::string& fields) {
    engine::GameObject* made = engine::ObjectTemplate::FromJsonText(
        R"({"name": "Wall", "components": [{"type": "Poster", "fields": )" + fields + "}], " +
        R"("children": [{"name": "Frame"}]})");
    return made ? made->GetComponent<Poster>() : nullptr;
  }

  engine::testing::TestHost host_;
  engine::TextAsset* words_ = nullptr;
  Palette* palette_ = nullptr;
  std::map<std::string, std::type_index> asked_;
};

TEST_F(AssetRefJsonTest, AContentPathNamesTheAssetAndIsWrittenBack) {
  engine::LogCapture log;
  Poster* poster = PosterOf(R"({"caption": "Contents/Words.txt", "frame": "Frame"})");
  ASSERT_TRUE(poster);
  EXPECT_EQ(poster->caption.Get(), words_);
  EXPECT_EQ(asked_.at("Contents/Words.txt"), std::type_index(typeid(engine::TextAsset)));
  ASSERT_TRUE(poster->frame) << "references inside the template are still paths of names";
  EXPECT_EQ(poster->frame->Name(), "Frame");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  engine::Json written;
  {
    // The scope names the object from which tree references are written, which is why the frame
    // comes back as "Frame".
    engine::RefJsonScope scope(poster->gameObject());
    written = engine::ToJson(*poster);
  }
  EXPECT_EQ(written["caption"], "Contents/Words.txt");
  EXPECT_EQ(written["frame"], "Frame");

  engine::Object::DestroyImmediate(words_);
  EXPECT_FALSE(poster->caption);
  EXPECT_TRUE(engine::ToJson(*poster)["caption"].is_null()) << "a destroyed asset is written as none";
}

TEST_F(AssetRefJsonTest, AnAssetThatCannotBeServedIsLoggedWithItsPathAndLeftEmpty) {
  struct Case {
    const char* fields;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"caption": "Contents/Missing.txt"})", "Contents/Missing.txt"},
      {R"({"caption": "Contents/Palette.asset"})", "Contents/Palette.asset"},  // not a text asset
      {R"({"caption": ""})", "no content path"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one error belongs to that case alone.
    engine::LogCapture log;
    Poster* poster = PosterOf(c.fields);
    ASSERT_TRUE(poster) << c.fields;
    EXPECT_FALSE(poster->caption) << c.fields;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.fields;
    EXPECT_TRUE(log.Contains(c.logged)) << c.fields;
  }

  // Takes away the fixture's resolver, so the same path that was served in the test above now
  // fails and is logged.
  engine::AssetPathResolver::Install({});
  engine::LogCapture log;
  Poster* poster = PosterOf(R"({"caption": "Contents/Words.txt"})");
  ASSERT_TRUE(poster);
  EXPECT_FALSE(poster->caption) << "without a resolver no path is served";
  EXPECT_TRUE(log.Contains("Contents/Words.txt"));
}

}  // namespace
