// A doll put into a suit of all 66 dress pictures (46 slots, 20 of them with a sitting picture too)
// by its dressing deployer, against loading the same 66 pictures alone, in the same run. Each
// round decodes the pictures from PNG anew, as a freshly loaded bundle would give them. The target:
// the dressing at most 1.3 times the loading alone. The assets alive (materials, textures and
// packed pictures) after one suit change and after 100 are reported: they must not grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "config/dress_outfit_template.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/dolls_start_up.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace {

using QVLibraryUnityDynamicTexture::DynamicTexture;
// The number goes into the paths built by Pictures and into ChangeCloth; the two must agree, or
// the doll would ask for paths that the list does not hold.
constexpr int kSuit = 7;
constexpr int kPictureSize = 128;

// The 66 paths of suit kSuit and one PNG for them all.
struct Pictures {
  // Also the list of what exists: the second asset hook in the benchmark answers from it.
  std::vector<std::string> paths;
  std::string png;
  std::map<std::string, engine::Ref<engine::Object>> loaded;

  Pictures() {
    // Every slot gives one path, and those from kFirstSitSlotIndex on give a second with the
    // "sit_" prefix: 46 + 20 = 66.
    for (int i = 0; i < ClothManager::kDressSlotCount; ++i) {
      const std::string_view slot = ClothManager::dressSlots[static_cast<size_t>(i)];
      paths.push_back(ClothDeployer::DressPath(slot, kSuit));
      if (i >= ClothManager::kFirstSitSlotIndex) paths.push_back(ClothDeployer::DressPath(slot, kSuit, "sit_"));
    }
    auto* t = engine::AssetStore::Create<engine::Texture2D>(kPictureSize, kPictureSize, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels(kPictureSize * kPictureSize);
    // The cast wraps at 256, so red runs 0 to 127 along one row and 128 to 255 along the next,
    // then repeats; the picture is not one flat colour.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = engine::Color32(static_cast<uint8_t>(i), 120, 200, 255);
    t->SetPixels32(pixels);
    png = t->EncodeToPNG();
    // Only the PNG bytes are kept. The texture they came from is destroyed at once, so it is not
    // among the assets counted later.
    engine::Object::DestroyImmediate(t);
  }
  // The picture at the path, decoded once until Unload.
  engine::Object* Load(const std::string& path) {
    // An entry whose ref is empty counts as not loaded: the picture is decoded again and replaces
    // it.
    if (auto it = loaded.find(path); it != loaded.end() && it->second) return it->second.Get();
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
    texture->LoadImage(png);
    texture->SetName(path);
    auto* picture = engine::AssetStore::Create<DynamicTexture>();
    picture->SetName(path);
    picture->texture = texture;
    // The sizes are set by hand from the constant the PNG was made with, so a change to one must
    // reach the other.
    picture->width = picture->originWidth = picture->height = picture->originHeight = kPictureSize;
    loaded[path] = picture;
    return picture;
  }
  // Frees what was decoded, as a bundle unloaded.
  void Unload() {
    for (auto& [path, ref] : loaded) {
      // An entry that is empty or of another type gives null here and is passed over.
      auto* picture = dynamic_cast<DynamicTexture*>(ref.Get());
      if (picture == nullptr) continue;
      // The texture is reached through the picture, so it has to be destroyed before the picture
      // is.
      engine::Object::DestroyImmediate(picture->texture.Get());
      engine::Object::DestroyImmediate(picture);
    }
    // Dropping the entries makes the next Load of each path decode the PNG again, which both timed
    // parts depend on.
    loaded.clear();
  }
};

// A doll whose skeleton has every dress slot.
struct Doll {
  DeployersGenerator* generator = nullptr;
  SpineAttachmentSwitchEx* switcher = nullptr;

  // The root is kept inactive while the parts are put together and is activated only when the
  // skeleton data and npcIndex are set, so that the components start with their fields filled in.
  explicit Doll(engine::testing::TestHost& host) {
    DressOutfitTemplate row;
    row.key = "Npc001";
    row.HairColor = "0";
    DressOutfitTemplateByte::ReloadByBytes(DressOutfitTemplateByte::ToBytes(std::vector<DressOutfitTemplate>{row}), "");
    engine::GameObject* root = engine::GameObject::Create("Npc001");
    root->SetActive(false);
    engine::RefJsonScope scope(root);
    auto* obj = root->AddComponent<Sandbox::SandboxObject>();
    engine::OverwriteFromJson(engine::Json{{"_variety", "Adult"}}, *obj);
    engine::GameObject* main = engine::GameObject::Create("Main", root->transform());
    main->AddComponent<engine::BoxCollider2D>();
    engine::OverwriteFromJson(engine::Json{{"_isMain", true}}, *main->AddComponent<Sandbox::SandboxSlot>());
    engine::GameObject::Create("SpineLayers", main->transform());
    engine::Json slots = engine::Json::array();
    engine::Json attachments = engine::Json::object();
    // Each dress slot gets a slot and an attachment of the same name, so the slot's attachment is
    // found in the default skin. They all draw the one region "r", a 100 x 100 piece of a 128 x
    // 128 page.
    for (std::string_view s : ClothManager::dressSlots) {
      const std::string name(s);
      slots.push_back({{"name", name}, {"bone", "root"}, {"attachment", name}});
      attachments[name][name] = {{"type", "region"}, {"path", "r"}, {"width", 100}, {"height", 100}};
    }
    auto* data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
    data->skeletonJson = {{"bones", {{{"name", "root"}}}}, {"slots", slots},
                          {"skins", {{{"name", "default"}, {"attachments", attachments}}}}};
    data->atlases = {{{"pages", {{{"name", "p"}, {"texture", "Bench/page.png"}, {"width", 128}, {"height", 128}}}},
                      {"regions", {{{"name", "r"}, {"page", "p"}, {"x", 0}, {"y", 0}, {"width", 100}, {"height", 100}}}}}};
    auto* renderer = main->AddComponent<engine::SkeletonRenderer>();
    renderer->skeletonDataAsset = data;
    renderer->Initialize(true);
    switcher = main->AddComponent<SpineAttachmentSwitchEx>();
    generator = main->AddComponent<DeployersGenerator>();
    generator->npcIndex = 1;
    root->SetActive(true);
    // Gives the doll ten frames to start. The constructor does not check the result; the benchmark
    // does, through clothDeployer() and skeletonRenderer().
    for (int i = 0; i < 10; ++i) host.Step(1);
  }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each round times two things separately: loading the pictures alone, then a suit change that
// loads them itself. The benchmark's own time covers the whole round, with the unloading and the
// frame step, so the result to read is in the counters.
void BM_SuitChangeAgainstLoadingItsPictures(benchmark::State& state) {
  engine::testing::TestHost host("dressing_bench");
  DollsStartUp::Run();
  Pictures pictures;
  // Both hooks hold a reference to pictures, so they must not be used after it is gone. The first
  // makes a picture for any name it is asked for; only the second checks the name against the
  // list. They are set before the doll is built, so its start already goes through them.
  Utilities::SetAssetAccess({[&pictures](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                               return pictures.Load(std::string(name));
                             },
                             [&pictures](std::string_view name) {
                               return std::find(pictures.paths.begin(), pictures.paths.end(), name) != pictures.paths.end();
                             }});
  Doll doll(host);
  ClothDeployer* cloth = doll.generator->clothDeployer();
  if (cloth == nullptr || doll.switcher->skeletonRenderer() == nullptr) {
    state.SkipWithError("the doll did not start");
    return;
  }
  double changeSeconds = 0, loadSeconds = 0;
  int rounds = 0;
  size_t assetsAfterOne = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& path : pictures.paths) benchmark::DoNotOptimize(pictures.Load(path));
    auto t1 = std::chrono::steady_clock::now();
    // Without this the suit change would find the pictures already decoded, and the ratio would
    // come out too low. It lies between t1 and t2, so neither side pays for it.
    pictures.Unload();
    auto t2 = std::chrono::steady_clock::now();
    cloth->ChangeCloth(kSuit, false);
    auto t3 = std::chrono::steady_clock::now();
    // The next round's loading must decode anew as well. It comes after t3, so freeing the
    // pictures is not charged to the change.
    pictures.Unload();
    host.Step(1);
    loadSeconds += Seconds(t1 - t0);
    changeSeconds += Seconds(t3 - t2);
    // Taken once, after the first round's pictures are freed and a frame has run, the same state
    // in which the final count is taken.
    if (++rounds == 1) assetsAfterOne = engine::AssetStore::Count();
  }
  // Runs outside the timed loop, so it affects only the asset count. One asset left behind by each
  // change would show clearly: after 5 timed rounds the final count would be 104 higher than the
  // first.
  for (int i = 0; i < 100; ++i) {
    cloth->ChangeCloth(kSuit, false);
    pictures.Unload();
    host.Step(1);
  }
  // The average of one change in milliseconds: 0.6 seconds over 5 rounds gives 120.
  state.counters["change_ms"] = changeSeconds / rounds * 1000.0;
  state.counters["load_ms"] = loadSeconds / rounds * 1000.0;
  // Both sums cover the same rounds, so the totals can be divided directly: 0.6 s against 0.5 s
  // gives 1.2, within the target of 1.3.
  state.counters["ratio"] = changeSeconds / loadSeconds;
  state.counters["slot_materials"] = static_cast<double>(doll.switcher->slotDict().size());
  state.counters["assets_after_1"] = static_cast<double>(assetsAfterOne);
  state.counters["assets_after_100_more"] = static_cast<double>(engine::AssetStore::Count());
  // Replaces the hooks before pictures, which they refer to, is destroyed at the end of the
  // function.
  Utilities::SetAssetAccess({});
}
BENCHMARK(BM_SuitChangeAgainstLoadingItsPictures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
