/*
 * Checks that a manifest survives the trip through bytes and that its lookups answer as expected.
 * Most tests build a byte string, either with ManifestWriter or field by field with a ByteWriter,
 * hand it to MainManifest::FromBytes and then ask the manifest or its BundleFileTree for paths,
 * scenes, bundles and variants. A lookup first tries the path index exactly and then falls back to
 * a cached search by name without extension. The remaining tests drive the variant matching, file
 * names, TreeArena and NodePathIndex directly. Tests that expect a log line create their
 * LogCapture before the call that logs.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "assets/main_manifest.h"
#include "assets/manifest_writer.h"
#include "assets/variant_helper.h"
#include "engine/core/log.h"

using OSTREL::Addressable::GroupManifest;
using OSTREL::Addressable::GroupManifestCopy;
using OSTREL::Addressable::MainManifest;
using OSTREL::Addressable::ManifestWriter;
using VirtualTree::VariantItem;

namespace {

// Size and beforeGame follow from crc, so one number tells records apart: crc 11 gives size 1011
// and beforeGame false, crc 12 gives 1012 and true. The local record only views the argument
// texts; returning it converts it to a GroupManifestCopy, which takes its own texts while the
// arguments are still alive.
GroupManifestCopy Bundle(std::string_view name, uint32_t crc, std::vector<std::string_view> deps = {}) {
  GroupManifest m;
  m.name = name;
  m.crc = crc;
  m.size = 1000 + crc;
  m.variant = 0;
  m.beforeGame = crc % 2 == 0;
  m.dependencies = deps;
  return m;
}

// Builds a list with a single item under variant key 0, the key most lookups here ask for.
std::vector<VariantItem> One(std::string path, std::string bundle) {
  return {{0, {std::move(path), std::move(bundle)}}};
}

// assets/ holds ui/button.png, ui/logo.a.b.png, b/z.png, x.png, scenes/Farm.unity, empty.txt
// (no data) and a variant file; the bundles are ui_assets, ui_scenes, farm_scenes and shared.
std::string SampleBytes() {
  // Records come back in the order they are added here, and a test reads farm_scenes as
  // manifests[2], so a new bundle belongs at the end. The count of four is also checked.
  ManifestWriter w;
  w.resourceVersion = "1.0.7";
  w.unityVersion = "2021.3";
  w.appVersion = "2.1";
  w.AddBundle(*Bundle("ui_assets", 11, {"shared"}));
  w.AddBundle(*Bundle("ui_scenes", 12));
  w.AddBundle(*Bundle("farm_scenes", 13, {"shared", "ui_assets"}));
  w.AddBundle(*Bundle("shared", 14));
  // These are EXPECT and not ASSERT because gtest's ASSERT macros return without a value and
  // cannot be used in a function that returns a string.
  EXPECT_TRUE(w.AddFile("assets/ui/button.png", One("Assets/UI/button.png", "ui_assets")));
  EXPECT_TRUE(w.AddFile("assets/ui/logo.a.b.png", One("Assets/UI/logo.a.b.png", "ui_assets")));
  EXPECT_TRUE(w.AddFile("assets/b/z.png", One("Assets/b/z.png", "shared")));
  EXPECT_TRUE(w.AddFile("assets/x.png", One("Assets/x.png", "shared")));
  // The last argument makes this a scene node, which is what lets it be looked up by scene name as
  // "Farm".
  EXPECT_TRUE(w.AddFile("assets/scenes/Farm.unity", One("Assets/Scenes/Farm.unity", "farm_scenes"), true));
  EXPECT_TRUE(w.AddFile("assets/empty.txt", std::nullopt));
  // The writer accepts a bundle name that has no record. Lookups then find the path but no
  // manifest for it, unlike empty.txt, which has no data at all.
  EXPECT_TRUE(w.AddFile("assets/missing.png", One("Assets/missing.png", "not_a_bundle")));
  EXPECT_TRUE(w.AddFile("assets/v/item.png",
                        std::vector<VariantItem>{{0x00000000, {"v0", "shared"}},
                                                 {0x00000001, {"v1", "shared"}},
                                                 {0x00000021, {"v21", "shared"}}}));
  return w.ToBytes();
}

// The header and the tree's fields up to its bundle records, written by hand.
void WriteHeader(engine::ByteWriter& w, uint32_t activeVariant, int32_t bundles) {
  w.WriteString("1");
  w.WriteString("u");
  w.WriteString("a");
  w.WriteInt32(MainManifest::kMarker);
  w.WriteString("VirtualFileTree");
  w.WriteUInt32(activeVariant);
  w.WriteInt32(bundles);
}

}  // namespace

TEST(Manifest, RoundTripsThroughWriterAndReader) {
  std::string bytes = SampleBytes();
  auto manifest = MainManifest::FromBytes(bytes);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->resourceVersion, "1.0.7");
  EXPECT_EQ(manifest->unityVersion, "2021.3");
  EXPECT_EQ(manifest->appVersion, "2.1");
  ASSERT_EQ(manifest->ManifestTree()->manifests.size(), 4u);
  // Index 2 is the third bundle added. Comparing with a fresh Bundle covers the derived fields
  // too: size 1013 and beforeGame false.
  EXPECT_EQ(manifest->ManifestTree()->manifests[2], *Bundle("farm_scenes", 13, {"shared", "ui_assets"}));
  EXPECT_EQ(manifest->ManifestTree()->NodeName(), "assets");
  EXPECT_TRUE(manifest->IsTreeManifestValid());
  EXPECT_EQ(manifest->manifestMap.size(), 4u);
  // Writing what was read gives the same bytes.
  EXPECT_EQ(manifest->ToBytes(), bytes);
}

TEST(Manifest, FormsTheWriterNeverMakesReadAndWriteBackAsTheyWere) {
  // A file node with an empty children list, a node with data of no items, a directory of kind 1,
  // a name longer than one length byte and two nodes of one path: the tree keeps each as read.
  const std::string longName = std::string(200, 'n') + ".png";
  // A node is its name, a kind byte (0 or 1 directory, 2 file, 3 scene), its data and its
  // children. "ND" means no data; "NDS" is followed by an item count and, per item, a variant key,
  // an asset path and a bundle name. "NC" means no children list; "NCS" is followed by a child
  // count and the children themselves.
  auto node = [](engine::ByteWriter& w, std::string_view name, uint8_t kind) {
    w.WriteString(name);
    w.WriteByte(kind);
  };
  // The kind of the directory "d" is a parameter so that the same layout can be read with kind 1
  // and compared with the kind 0 form that is written back.
  auto bytes = [&](uint8_t directoryKind) {
    engine::ByteWriter w;
    WriteHeader(w, 7, 1);
    Bundle("b_assets", 3, {"shared_assets"})->ToBytes(w);
    node(w, "assets", 0);
    w.WriteString("ND");
    w.WriteString("NCS");
    // The four children are empty.png, the first long name, d and the second long name. The count
    // must match the nodes written below, or the reader would take the wrong bytes for nodes.
    w.WriteInt32(4);
    node(w, "empty.png", 2);  // no items, and an empty children list under a file
    w.WriteString("NDS");
    w.WriteInt32(0);
    w.WriteString("NCS");
    w.WriteInt32(0);
    node(w, longName, 2);
    w.WriteString("NDS");
    w.WriteInt32(1);
    w.WriteUInt32(0);
    w.WriteString("first");
    w.WriteString("b_assets");
    w.WriteString("NC");
    node(w, "d", directoryKind);
    w.WriteString("ND");
    w.WriteString("NC");
    node(w, longName, 2);
    w.WriteString("NDS");
    w.WriteInt32(1);
    w.WriteUInt32(0);
    w.WriteString("second");
    w.WriteString("b_assets");
    w.WriteString("NC");
    return w.TakeBytes();
  };
  // Read from a buffer that is gone before the lookups: the manifest keeps the bytes it was given.
  std::unique_ptr<MainManifest> manifest = MainManifest::FromBytes(std::string(bytes(1)));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->ToBytes(), bytes(0)) << "only kind 1 is written as the directory kind 0";

  VirtualTree::BundleFileTree* tree = manifest->ManifestTree();
  EXPECT_EQ(tree->treeName, "VirtualFileTree");
  EXPECT_EQ(tree->activeVariant, 7u);
  // Four children sit under the root, but the two long names share one path, which leaves three
  // entries. The root itself is not counted.
  EXPECT_EQ(tree->AllNodeDict().size(), 3u) << "the later node of a path replaces the earlier";
  MainManifest::VariantValue value;
  // The full path is in the index, so this takes the exact route and gets the node that replaced
  // the earlier one.
  ASSERT_TRUE(manifest->TryGetValueByAssetPathAndVariant("assets/" + longName, 0, value));
  EXPECT_EQ(value.assetPath, "second");
  // Cutting the name to 200 characters drops ".png", so no exact entry fits and the name search
  // answers instead. The backslash also shows that both separators are accepted.
  ASSERT_TRUE(manifest->TryGetValueByAssetPathAndVariant("assets\\" + longName.substr(0, 200), 0, value));
  EXPECT_EQ(value.assetPath, "first") << "the name search meets the earlier node first";
  VirtualTree::TreeNode* empty = nullptr;
  ASSERT_TRUE(tree->TryGetNode("assets/empty", empty));
  // The node remembers that a list was there even though it held nothing. Without that it would be
  // written back as "NC" and the bytes compared above would differ. The same goes for data with no
  // items as against no data.
  EXPECT_TRUE(empty->HasChildrenList());
  ASSERT_TRUE(empty->data);
  EXPECT_TRUE(empty->data->variants.empty());
  const GroupManifest* bundle = nullptr;
  ASSERT_TRUE(manifest->TryGetManifestByName("b_assets", bundle));
  EXPECT_EQ(std::vector<std::string_view>(bundle->dependencies.begin(), bundle->dependencies.end()),
            std::vector<std::string_view>{"shared_assets"});
}

TEST(Manifest, MalformedAndTruncatedBytesAreRefused) {
  engine::LogCapture capture;
  std::string bytes = SampleBytes();
  // Every cut of the file fails cleanly.
  for (size_t n = 0; n < bytes.size(); ++n) {
    ASSERT_EQ(MainManifest::FromBytes(bytes.substr(0, n)), nullptr) << "cut at " << n;
  }
  struct Case {
    const char* name;
    std::string bytes;
    const char* log;
  };
  std::string badKind = bytes, badMarker = bytes;
  // The root node follows the four bundle records; find its "NDS"/"ND" marker by the root name.
  size_t root = bytes.find("\x06" "assets");
  // The pattern is the length byte 6 followed by the name, which keeps it from matching inside
  // "ui_assets", whose length byte is 9. The literal is split in two because a hex escape would
  // otherwise swallow the "a" as another digit.
  ASSERT_NE(root, std::string::npos);
  // From the length byte, one byte plus six letters leads to the kind byte at +7. At +8 stands the
  // marker's own length and at +9 its first letter.
  badKind[root + 7] = 9;
  badMarker[root + 9] = 'X';  // "ND" -> "XD"
  const Case cases[] = {
      {"unknown node kind", badKind, "Error Bytes Parsing"},
      {"unknown data marker", badMarker, "Error Bytes Parsing"},
      {"random bytes", std::string("\x03" "abc\xff\xff\xff\xff\x7f", 9), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that a message left by the cuts above or by the previous case
    // cannot satisfy the check.
    capture.Clear();
    EXPECT_EQ(MainManifest::FromBytes(c.bytes), nullptr);
    // An empty log text means that only the refusal is checked, not what was logged.
    if (*c.log) {
      EXPECT_TRUE(capture.Contains(c.log));
    }
  }
}

// An empty children list under a file is accepted, as an earlier test shows. It is an actual child
// that makes the file node refuse and the whole parse fail.
TEST(Manifest, ChildrenUnderAFileFailTheParse) {
  engine::LogCapture capture;
  engine::ByteWriter w;
  WriteHeader(w, 0, 0);
  w.WriteString("assets");  // root directory with one file child that has a child
  w.WriteByte(0);
  w.WriteString("ND");
  w.WriteString("NCS");
  // One child under the root, and that child is a file which claims one child of its own below.
  w.WriteInt32(1);
  w.WriteString("f.png");
  w.WriteByte(2);
  w.WriteString("ND");
  w.WriteString("NCS");
  w.WriteInt32(1);
  w.WriteString("c");
  w.WriteByte(0);
  w.WriteString("ND");
  w.WriteString("NC");
  EXPECT_EQ(MainManifest::FromBytes(w.Bytes()), nullptr);
  EXPECT_TRUE(capture.Contains("f.png(FileNode) Adding c is Invalid"));
}

TEST(Manifest, WrongMarkerAndEndByteAreLoggedButRead) {
  engine::LogCapture capture;
  std::string bytes = SampleBytes();
  // 114514 is 0x0001BF52, hence the bytes 52 BF 01 00. The explicit length 4 is needed because the
  // pattern ends in a zero byte.
  size_t marker = bytes.find(std::string("\x52\xBF\x01\x00", 4));  // 114514 little-endian
  ASSERT_NE(marker, std::string::npos);
  bytes[marker] = 0;
  size_t end = bytes.find(std::string("\x06shared\x2B", 8));  // dependency "shared" then end byte 43
  ASSERT_NE(end, std::string::npos);
  // The pattern is one length byte, six letters and the end byte, so the end byte is at +7. The
  // first match lies in the ui_assets record, whose last dependency is "shared"; in farm_scenes
  // another dependency follows that name. This is why the message expected below names ui_assets.
  bytes[end + 7] = 44;
  auto manifest = MainManifest::FromBytes(bytes);
  ASSERT_TRUE(manifest);
  EXPECT_TRUE(capture.Contains("[Addressable]无效数据"));
  EXPECT_TRUE(capture.Contains("[Addressable]Error Format ui_assets"));
}

// The bytes are spelled out with their count of 38, since the zero bytes in the marker, the
// variant and the bundle count would end a plain C string early.
TEST(Manifest, ASceneAtTheRootIsNotKeptAsAScene) {
  // The tree object takes the root node's place, so a scene root leaves nothing to look up.
  const std::string bytes(
      "\x01"
      "1"
      "\x01"
      "2"
      "\x01"
      "3"
      "\x52\xbf\x01\x00"  // header, marker
      "\x01"
      "T"
      "\x00\x00\x00\x00"
      "\x00\x00\x00\x00"  // tree, no bundles
      "\x0a"
      "Farm.unity"
      "\x03"
      "\x02"
      "ND"
      "\x02"
      "NC",  // root scene node
      38);
  auto manifest = MainManifest::FromBytes(bytes);
  ASSERT_TRUE(manifest);
  // The parse itself succeeds, so a caller learns of the absent scene only from the lookup.
  EXPECT_FALSE(manifest->ContainsSceneName(0, "Farm"));
  EXPECT_TRUE(manifest->ManifestTree()->sceneNodeDict.empty());
}

// Reading succeeds and validity is a separate question: a tree with no bundle records parses but
// IsTreeManifestValid returns false, so a non-null result alone does not mean there are bundles to
// use.
TEST(Manifest, ManifestWithoutBundlesIsNotValid) {
  ManifestWriter w;
  w.resourceVersion = "1";
  ASSERT_TRUE(w.AddFile("assets/a.png", One("a", "x")));
  auto manifest = MainManifest::FromBytes(w.ToBytes());
  ASSERT_TRUE(manifest);
  EXPECT_FALSE(manifest->IsTreeManifestValid());
  EXPECT_TRUE(manifest->manifestMap.empty());
}

TEST(Manifest, LaterRecordOfANameWinsTheMap) {
  ManifestWriter w;
  w.AddBundle(*Bundle("a_assets", 1));
  w.AddBundle(*Bundle("a_assets", 2));
  ASSERT_TRUE(w.AddFile("assets/a.png", One("a", "a_assets")));
  auto manifest = MainManifest::FromBytes(w.ToBytes());
  ASSERT_TRUE(manifest);
  // The list keeps both records as read; only the map by name is reduced to one entry, the later
  // record with crc 2.
  EXPECT_EQ(manifest->ManifestTree()->manifests.size(), 2u);
  EXPECT_EQ(manifest->manifestMap.at("a_assets")->crc, 2u);

  // A tree that replaces this one takes its records' names with it: the map holds the new tree's.
  auto next = std::make_unique<VirtualTree::BundleFileTree>();
  // The temporary from Bundle is gone at the end of this statement, so the record's texts are
  // copied into the arena of the tree that will hold it.
  next->manifests.push_back(Bundle("b_assets", 3)->CopyInto(next->Arena()));
  // The tree is moved in, so next must not be used after this. The map is rebuilt by this call, as
  // the checks below rely on without any further step.
  manifest->SetManifestTree(std::move(next));
  EXPECT_FALSE(manifest->ContainsManifest("a_assets"));
  ASSERT_TRUE(manifest->ContainsManifest("b_assets"));
  EXPECT_EQ(manifest->manifestMap.at("b_assets")->crc, 3u);
  EXPECT_EQ(manifest->manifestMap.size(), 1u);
}

TEST(Manifest, PathLookupsWithAndWithoutExtension) {
  auto manifest = MainManifest::FromBytes(SampleBytes());
  ASSERT_TRUE(manifest);
  struct Case {
    std::string path;
    bool found;
    std::string bundle;  // empty: no bundle
  };
  // Only the last extension may be left out, so "logo.a.b" finds logo.a.b.png. The folder still
  // counts: x.png lies directly in assets, so "assets/b/x.png" is not found. Directories are not
  // assets, even when they exist.
  const Case cases[] = {
      {"assets/ui/button.png", true, "ui_assets"},
      {"assets\\ui\\button.png", true, "ui_assets"},
      {"assets/ui/button", true, "ui_assets"},
      {"assets/ui/logo.a.b", true, "ui_assets"},
      {"assets/ui/logo.a.b.png", true, "ui_assets"},
      {"assets/b/x.png", false, ""},
      {"assets/x", true, "shared"},
      {"assets", false, ""},
      {"assets/ui", false, ""},
      {"other/ui/button.png", false, ""},
      {"assets/empty.txt", true, ""},
      {"assets/missing.png", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(manifest->ContainsAssetPath(0, c.path), c.found);
    const GroupManifest* m = nullptr;
    // Being contained and having a manifest are different answers. The last two cases are
    // contained but give no manifest, one for lack of data and the other because its bundle has no
    // record, and m must then be null.
    EXPECT_EQ(manifest->TryGetManifestByAssetPathAndVariant(c.path, 0, m), !c.bundle.empty());
    EXPECT_EQ(m ? m->name : "", c.bundle);
  }
  // The name search result is cached per lookup path.
  auto* tree = manifest->ManifestTree();
  // Filled by the loop above, so the checks depend on it having run. The path without extension
  // needed the name search and was cached; the full path was found exactly and left no entry.
  EXPECT_TRUE(tree->cachedFileNodeDict.contains("assets/ui/button"));
  EXPECT_FALSE(tree->cachedFileNodeDict.contains("assets/ui/button.png"));
  MainManifest::VariantValue value;
  ASSERT_TRUE(manifest->TryGetValueByAssetPathAndVariant("assets/ui/button", 0, value));
  // The value carries the asset path as it was stored in the item, with its own capitals, and not
  // the path that was asked for.
  EXPECT_EQ(value.assetPath, "Assets/UI/button.png");
  EXPECT_EQ(value.manifest->name, "ui_assets");
}

TEST(Manifest, NodeWithoutDataIsFoundWithoutValue) {
  auto manifest = MainManifest::FromBytes(SampleBytes());
  ASSERT_TRUE(manifest);
  // Starts as a non-null pointer that is never read through, so the null check below proves that
  // the lookup sets the argument itself.
  const VirtualTree::VariantValue* value = reinterpret_cast<const VirtualTree::VariantValue*>(1);
  // True says only that the file node exists. A caller has to test value for null before using it.
  EXPECT_TRUE(manifest->ManifestTree()->TryGetFile("assets/empty.txt", value, 0));
  EXPECT_EQ(value, nullptr);
  engine::LogCapture capture;
  const GroupManifest* m = nullptr;
  // The tree does return a value here, but its bundle name is not in the map, so the call returns
  // false and logs it.
  EXPECT_FALSE(manifest->TryGetManifestByAssetPathAndVariant("assets/missing.png", 0, m));
  EXPECT_TRUE(capture.Contains("FileTree返回的AssetBundle不存在"));
}

TEST(Manifest, ScenesAndGroupNames) {
  auto manifest = MainManifest::FromBytes(SampleBytes());
  ASSERT_TRUE(manifest);
  // Scenes are keyed by the name without its extension, so the full file name does not match.
  EXPECT_TRUE(manifest->ContainsSceneName(0, "Farm"));
  EXPECT_FALSE(manifest->ContainsSceneName(0, "Farm.unity"));
  const GroupManifest* scene = nullptr;
  ASSERT_TRUE(manifest->TryGetManifestBySceneNameAndVariant("Farm", 0, scene));
  EXPECT_EQ(scene->name, "farm_scenes");

  const GroupManifest *assets = nullptr, *scenes = nullptr;
  // One group name can stand for two bundles: "ui" finds ui_assets and ui_scenes and fills both
  // results.
  EXPECT_TRUE(manifest->TryGetManifestByName("ui", assets, scenes));
  EXPECT_EQ(assets->name, "ui_assets");
  EXPECT_EQ(scenes->name, "ui_scenes");
  EXPECT_TRUE(manifest->TryGetManifestByName("ui_scenes", assets, scenes));
  // assets still pointed to ui_assets from the call before, so this shows that a result with no
  // match is set to null and not left as it was. One match out of two is enough for true.
  EXPECT_EQ(assets, nullptr);
  EXPECT_EQ(scenes->name, "ui_scenes");
  EXPECT_FALSE(manifest->TryGetManifestByName("nothing", assets, scenes));
  EXPECT_TRUE(manifest->ContainsManifest("shared"));
}

TEST(Manifest, VariantChoice) {
  auto manifest = MainManifest::FromBytes(SampleBytes());
  ASSERT_TRUE(manifest);
  struct Case {
    uint32_t global;
    const char* path;  // empty: none
  };
  // The file has items for 0, 1 and 0x21. Key 0x21 finds its own item. Key 0x31 has none, passes
  // over 0x21 and takes v1, although v0 stands first in the list. Key 2 is left with v0.
  const Case cases[] = {{0x00000000, "v0"}, {0x00000021, "v21"}, {0x00000031, "v1"},
                        {0x00000001, "v1"}, {0x00000002, "v0"},  {0x00000011, "v1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.global);
    const VirtualTree::VariantValue* value = nullptr;
    ASSERT_TRUE(manifest->ManifestTree()->TryGetFile("assets/v/item.png", value, c.global));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->assetPath, c.path);
  }
}

TEST(VariantHelper, ExactAndCompatibleKeys) {
  struct Case {
    uint32_t item;
    bool exact, compatible;
  };
  // The key asked for is 0x21. An equal item counts as both exact and compatible; items 1 and 0
  // are compatible only. Item 0x20 is refused even though its bits are all contained in 0x21, so a
  // plain mask test would not do here.
  const Case cases[] = {{0x00000021, true, true},  {0x00000001, false, true}, {0x00000000, false, true},
                        {0x00000020, false, false}, {0x00000011, false, false}, {0x10000001, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto m = VirtualTree::VariantHelper::IsMatch(0x00000021, c.item);
    EXPECT_EQ(m.exact, c.exact);
    EXPECT_EQ(m.compatible, c.compatible);
  }
  // Key 0 takes the first item even when a later item has key 0.
  const VariantItem items[] = {{5, {"first", "b"}}, {0, {"zero", "b"}}};
  VirtualTree::NodeData data{items};
  EXPECT_EQ(data.TryGetVariantResult(0)->assetPath, "first");
  // With no items there is nothing to take even for key 0, and the result is null.
  EXPECT_EQ(VirtualTree::NodeData{}.TryGetVariantResult(0), nullptr);
}

TEST(FileNode, NamesSplitIntoExtensionAndBareName) {
  struct Case {
    const char* name;
    const char* extension;
    const char* bare;
  };
  // The extension is what follows the last dot, and the bare name is the name with each ".png"
  // taken out, so "x.png.png" becomes "x" and not "x.png". A name without a dot serves as both its
  // extension and its bare name.
  const Case cases[] = {{"a.b.png", "png", "a.b"}, {"plain", "plain", "plain"}, {"x.png.png", "png", "x"}};
  VirtualTree::BundleFileTree tree;
  for (const Case& c : cases) {
    VirtualTree::FileNode* node = tree.NewNode<VirtualTree::FileNode>(c.name);
    EXPECT_EQ(node->fileExtension(), c.extension);
    EXPECT_EQ(node->fileNameWithOutExtension(), c.bare);
  }
}

TEST(Manifest, ExactPathLookupsNeedNoStoredPaths) {
  // Names with dots and repeated extensions, and a later node of the same path replacing the first.
  ManifestWriter w;
  w.resourceVersion = "1";
  w.AddBundle(*Bundle("a", 1));
  ASSERT_TRUE(w.AddFile("assets/x.png.png/b.png", One("first", "a")));
  ASSERT_TRUE(w.AddFile("assets/y/.p.pngng.png", One("odd", "a")));
  auto manifest = MainManifest::FromBytes(w.ToBytes());
  ASSERT_TRUE(manifest);
  VirtualTree::BundleFileTree* tree = manifest->ManifestTree();
  VirtualTree::TreeNode* node = nullptr;
  ASSERT_TRUE(tree->TryGetNode("assets/x.png.png/b.png", node));
  EXPECT_EQ(node->GetFullPath(), "assets/x.png.png/b.png");
  // Checked before the failing lookup below, which has no exact entry to stop at.
  EXPECT_TRUE(tree->cachedFileNodeDict.empty()) << "an exact path is found without the name search";
  // The path has a slash where the folder name has a dot. The two spellings must stay different
  // although the rest of the text is equal.
  EXPECT_FALSE(tree->TryGetNode("assets/x.png/png/b.png", node));
  // A text replace goes once over the name: ".p.pngng.png" keeps the ".png" its removals join.
  ASSERT_TRUE(tree->TryGetNode("assets/y/.p.pngng.png", node));
  // The name reads as ".p", ".png", "ng", ".png". Taking out the two ".png" parts leaves ".p" and
  // "ng", which join to ".png". Repeating the replace until nothing matched would leave an empty
  // name.
  EXPECT_EQ(static_cast<VirtualTree::FileNode*>(node)->fileNameWithOutExtension(), ".png");
  EXPECT_EQ(tree->allFileNodeDict.size(), 2u);
}

TEST(Manifest, PathHashesFollowThePathAcrossSlashesInNamesEmptyNamesAndWordEdges) {
  // A node's hash continues its parent's; it must be the hash of its full path whatever its name
  // holds, or the exact lookup misses it.
  VirtualTree::BundleFileTree tree;
  // The root is named before any node is added, because the hashes of its children continue its
  // own.
  tree.SetNodeName("assets");
  VirtualTree::TreeNode* parent = &tree;
  std::vector<VirtualTree::TreeNode*> nodes;
  // Each directory goes under the one before, so the path grows to "assets/a/b", then
  // "assets/a/b/" for the empty name, and so on. Names of 7, 8 and 16 characters end just before
  // or on a multiple of eight.
  for (const char* name : {"a/b", "", "1234567", "12345678", "123456789abcdefg", "/", "x//y"}) {
    VirtualTree::TreeNode* directory = tree.NewNode<VirtualTree::DirectoryNode>(name);
    // Nodes are attached from the root downwards, so the directory already has its whole path when
    // its file is added.
    ASSERT_TRUE(parent->AddChild(directory));
    VirtualTree::TreeNode* file = tree.NewNode<VirtualTree::FileNode>(std::string(name) + ".png");
    ASSERT_TRUE(directory->AddChild(file));
    nodes.insert(nodes.end(), {directory, file});
    parent = directory;
  }
  for (VirtualTree::TreeNode* node : nodes) {
    const std::string path = node->GetFullPath();
    EXPECT_EQ(node->PathHash(), VirtualTree::TreeNode::HashPath(path)) << path;
    if (node->IsFileNode()) {
      EXPECT_EQ(tree.allFileNodeDict.Find(path), node) << path;
    }
  }
  // "assets/a/b" spelled by one name and by a folder and its child: the later node wins.
  VirtualTree::TreeNode* folder = tree.NewNode<VirtualTree::DirectoryNode>("a");
  ASSERT_TRUE(tree.AddChild(folder));
  VirtualTree::TreeNode* child = tree.NewNode<VirtualTree::DirectoryNode>("b");
  ASSERT_TRUE(folder->AddChild(child));
  // The directory named "a/b" from the loop has this same path, and child was added after it.
  EXPECT_EQ(tree.AllNodeDict().Find("assets/a/b"), child);
  // The separator takes part in the hash, so joining names without it gives another value.
  EXPECT_NE(VirtualTree::TreeNode::HashPath("assets/ab"), VirtualTree::TreeNode::HashPath("assets/a/b"));
}

TEST(Manifest, ANodeAddedToAReadTreeComesAfterTheNodesRead) {
  ManifestWriter w;
  w.resourceVersion = "1";
  w.AddBundle(*Bundle("a", 1));
  ASSERT_TRUE(w.AddFile("assets/ui/a.png", One("first", "a")));
  auto manifest = MainManifest::FromBytes(w.ToBytes());
  ASSERT_TRUE(manifest);
  VirtualTree::BundleFileTree* tree = manifest->ManifestTree();
  VirtualTree::TreeNode* ui = (*tree)[0];
  ASSERT_TRUE(ui);
  VirtualTree::FileNode* later = tree->NewNode<VirtualTree::FileNode>("a.png");
  // This file has the path of one that was read. Were the nodes from the bytes entered in the
  // index after this one, the old node would win the path.
  ASSERT_TRUE(ui->AddChild(later));
  // The folder ui and one entry for a.png: the new node replaces the entry and does not add a
  // second.
  EXPECT_EQ(tree->AllNodeDict().size(), 2u);
  EXPECT_EQ(tree->AllNodeDict().Find("assets/ui/a.png"), later);
  EXPECT_EQ(tree->AllNodeDict().Find("assets/ui"), ui);
  EXPECT_EQ(tree->allFileNodeDict.Find("assets/ui/a.png"), later);
}

TEST(Manifest, RecordsViewTheManifestAndACopyOutlivesIt) {
  ManifestWriter w;
  w.resourceVersion = "1";
  w.AddBundle(*Bundle("p102snow_scenes", 5, {"shared_assets", "p102snow_assets"}));
  ASSERT_TRUE(w.AddFile("assets/scenes/Snow.unity", One("assets/scenes/Snow.unity", "p102snow_scenes"), true));
  const std::string bytes = w.ToBytes();
  auto manifest = MainManifest::FromBytes(bytes);
  ASSERT_TRUE(manifest);
  const GroupManifest* record = nullptr;
  ASSERT_TRUE(manifest->TryGetManifestByName("p102snow_scenes", record));
  EXPECT_EQ(record->name, "p102snow_scenes");
  EXPECT_EQ(manifest->ToBytes(), bytes);

  // Copies are taken while the manifest is alive, since the record only views its bytes. The
  // second is assigned from the first, so both construction and assignment are covered.
  GroupManifestCopy copy = *record;
  GroupManifestCopy assigned;
  assigned = copy;
  // From here record points to nothing valid and only the copies may be read.
  manifest.reset();
  for (const GroupManifestCopy* held : {&copy, &assigned}) {
    EXPECT_EQ((*held)->name, "p102snow_scenes");
    EXPECT_EQ((*held)->crc, 5u);
    EXPECT_EQ(std::vector<std::string_view>((*held)->dependencies.begin(), (*held)->dependencies.end()),
              (std::vector<std::string_view>{"shared_assets", "p102snow_assets"}));
  }
  EXPECT_EQ(*copy, *assigned);
  EXPECT_NE((*copy).name.data(), (*assigned).name.data()) << "each copy holds its own texts";
}

TEST(TreeArena, RoomIsAlignedAndNeverShared) {
  // Small and odd sizes, every alignment, and lists larger than a whole block, interleaved: each
  // piece keeps what was written to it.
  VirtualTree::TreeArena arena;
  struct Piece {
    unsigned char* at;
    size_t size;
  };
  std::vector<Piece> pieces;
  const size_t sizes[] = {1, 3, 8, 17, 4096, 5000, (size_t{1} << 20) + 7, 2};
  for (int round = 0; round < 40; ++round) {
    for (size_t size : sizes) {
      unsigned char* at = nullptr;
      switch (round % 3) {
        case 0: at = arena.Allocate<unsigned char>(size); break;
        // The size is rounded up to whole words, so 17 bytes ask for three words, or 24 bytes.
        // Only the first 17 are filled and checked.
        case 1: at = reinterpret_cast<unsigned char*>(arena.Allocate<uint64_t>((size + 7) / 8)); break;
        // size is the loop's own copy, so setting it changes the fill and the check below but not
        // the table of sizes.
        default: at = reinterpret_cast<unsigned char*>(arena.Allocate<std::max_align_t>(1)); size = sizeof(std::max_align_t);
      }
      ASSERT_NE(at, nullptr);
      const size_t align = round % 3 == 0 ? 1 : round % 3 == 1 ? alignof(uint64_t) : alignof(std::max_align_t);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % align, 0u);
      // The fill value is the piece's index modulo 251, which fits in a byte. It is taken before
      // the push, so it equals the index used in the final check. The 320 pieces go past 251 and
      // the values start over.
      std::memset(at, static_cast<int>(pieces.size() % 251), size);
      pieces.push_back({at, size});
    }
  }
  // Checked only after all pieces are written, so that a later piece overlapping an earlier one
  // shows up. Every 997th byte is sampled: 4096 bytes give five probes, and the small pieces are
  // checked at their first byte.
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t b = 0; b < pieces[i].size; b += 997) ASSERT_EQ(pieces[i].at[b], i % 251) << "piece " << i;
}

TEST(TreeArena, KeptBytesAreViewedInPlaceAndOtherTextsCopied) {
  VirtualTree::TreeArena arena;
  const std::string_view kept = arena.KeepBytes(std::string(64, 'k') + "name");
  const std::string_view inside = kept.substr(64);
  // What counts is where the text lies, not what it says. This view points into the kept bytes and
  // comes back unchanged, while the equal text "name" in outside is copied.
  EXPECT_EQ(arena.KeepText(inside).data(), inside.data());
  EXPECT_EQ(arena.KeepText(kept).data(), kept.data());
  std::string outside = "name";
  const std::string_view copied = arena.KeepText(outside);
  EXPECT_NE(copied.data(), outside.data());
  // Overwriting the source with a text of the same length would show through if the arena had only
  // viewed it.
  outside = "gone";
  EXPECT_EQ(copied, "name");
  EXPECT_TRUE(arena.KeepText({}).empty());
}

TEST(Manifest, TheNodeIndexFindsEveryNodeAcrossItsGrowth) {
  // Enough files to make the index grow several times; every path is still found exactly.
  ManifestWriter w;
  w.resourceVersion = "1";
  w.AddBundle(*Bundle("a", 1));
  constexpr int kFiles = 1500;
  for (int i = 0; i < kFiles; ++i)
    ASSERT_TRUE(w.AddFile("assets/f" + std::to_string(i % 37) + "/item" + std::to_string(i) + ".png", One("x", "a")));
  auto manifest = MainManifest::FromBytes(w.ToBytes());
  ASSERT_TRUE(manifest);
  VirtualTree::BundleFileTree* tree = manifest->ManifestTree();
  EXPECT_EQ(tree->allFileNodeDict.size(), static_cast<size_t>(kFiles));
  // The files are spread over 37 folders by i % 37, and each folder has an entry of its own, which
  // makes 1537.
  EXPECT_EQ(tree->AllNodeDict().size(), static_cast<size_t>(kFiles + 37));
  for (int i = 0; i < kFiles; ++i) {
    VirtualTree::TreeNode* node = nullptr;
    std::string path = "assets/f" + std::to_string(i % 37) + "/item" + std::to_string(i) + ".png";
    ASSERT_TRUE(tree->TryGetNode(path, node)) << path;
    EXPECT_EQ(node->GetFullPath(), path);
  }
  EXPECT_TRUE(tree->cachedFileNodeDict.empty()) << "all found by the index, none by the name search";
}

TEST(NodePathIndex, EntriesInsertedSoonKeepTheirOrderAndWaitForFlush) {
  // A later node of a path replaces the earlier one however many entries lie between the two, and
  // nothing still waiting is found before the flush.
  VirtualTree::BundleFileTree tree;
  tree.SetNodeName("assets");
  std::vector<VirtualTree::TreeNode*> firsts;
  VirtualTree::NodePathIndex index;
  for (int i = 0; i < 40; ++i) {
    // Passing the tree as parent gives the node its full path, such as "assets/n0", and so its
    // hash, without a call to AddChild. Only the separate index is filled by hand here.
    firsts.push_back(tree.NewNode<VirtualTree::FileNode>("n" + std::to_string(i), &tree));
    index.InsertSoon({firsts.back()->PathHash(), firsts.back()});
  }
  EXPECT_LT(index.size(), 40u) << "the last entries still wait";
  std::vector<std::pair<int, VirtualTree::TreeNode*>> laters;
  // Names of entries from just behind these to far behind them, on either side of the waiting run.
  for (int i : {39, 25, 24, 23, 1}) {
    // The new entries take positions 40 to 44, so they lie 1, 16, 18, 20 and 43 places behind the
    // ones they replace.
    laters.emplace_back(i, tree.NewNode<VirtualTree::FileNode>("n" + std::to_string(i), &tree));
    index.InsertSoon({laters.back().second->PathHash(), laters.back().second});
  }
  // Needed before any Find, since entries still waiting are not found.
  index.Flush();
  // Forty-five entries went in and five of them replaced an earlier one.
  EXPECT_EQ(index.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    VirtualTree::TreeNode* expected = firsts[static_cast<size_t>(i)];
    for (const auto& [at, node] : laters)
      if (at == i) expected = node;
    EXPECT_EQ(index.Find("assets/n" + std::to_string(i)), expected) << i;
  }
}
