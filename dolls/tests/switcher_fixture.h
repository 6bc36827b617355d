/*
 * Sets up the switcher tests in two stages. The constructor builds the objects and the skeleton
 * data but leaves the renderer without that data, so a test can act while there is no skeleton
 * yet. Start() then hands the data over, activates the doll and runs one frame. The lookups by
 * slot name go through the renderer's skeleton and therefore need an initialised renderer, while
 * the picture makers work at any time.
 */
#pragma once
// A small skeleton built in code for the attachment switcher: a root bone, a mesh slot "skirt",
// region slots "legL", "legR" and "hat", on one atlas page, drawn by a skeleton renderer on "Main"
// under the doll object "Npc001"; and pictures made in code, as textures or packed pictures.

#include <string>

#include "assets/dynamic_texture.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "dolls/tests/doll_fixture.h"
#include "engine/core/asset_store.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace dolls_test {

class SwitcherTest : public DollTest {
 protected:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

  // Each attachment bears the name of its slot, and Setup depends on that. The skirt is the one
  // mesh, so tests can set mesh and region handling side by side.
  static engine::Json Document() {
    // A rectangle centred on the bone: x runs from -128 to 128 and y from -64 to 64, which matches
    // the stated 256 by 128.
    engine::Json mesh = {{"type", "mesh"},    {"width", 256},       {"height", 128},
                         {"uvs", {0, 0, 1, 0, 1, 1, 0, 1}},       {"triangles", {0, 1, 2, 0, 2, 3}},
                         {"hull", 4},         {"vertices", {-128, 64, 128, 64, 128, -64, -128, -64}}};
    auto region = [](int w, int h) { return engine::Json{{"type", "region"}, {"width", w}, {"height", h}}; };
    return {{"bones", {{{"name", "root"}}}},
            {"slots",
             {{{"name", "skirt"}, {"bone", "root"}, {"attachment", "skirt"}},
              {{"name", "legL"}, {"bone", "root"}, {"attachment", "legL"}},
              {{"name", "legR"}, {"bone", "root"}, {"attachment", "legR"}},
              {{"name", "hat"}, {"bone", "root"}, {"attachment", "hat"}}}},
            {"skins",
             {{{"name", "default"},
               {"attachments",
                {{"skirt", {{"skirt", mesh}}},
                 {"legL", {{"legL", region(20, 60)}}},
                 {"legR", {{"legR", region(20, 60)}}},
                 {"hat", {{"hat", region(40, 20)}}}}}}}}};
  }
  // The regions lie side by side on the page without overlap: the skirt ends at 256, legL covers
  // 260 to 280, legR 290 to 310 and hat 320 to 360, all within the width of 512. Their sizes
  // repeat those in Document().
  static engine::Json Atlas() {
    auto r = [](const char* name, int x, int w, int h) {
      return engine::Json{{"name", name}, {"page", "p"}, {"x", x}, {"y", 0}, {"width", w}, {"height", h}};
    };
    return {{"pages", {{{"name", "p"}, {"texture", "Test/page.png"}, {"width", 512}, {"height", 256}}}},
            {"regions", {r("skirt", 0, 256, 128), r("legL", 260, 20, 60), r("legR", 290, 20, 60), r("hat", 320, 40, 20)}}};
  }

  SwitcherTest() {
    // The resource of a cleared slot that never had a picture.
    host.WriteResource("UI/Cloth/none.png", engine::AssetStore::Create<engine::Texture2D>(2, 2)->EncodeToPNG());
    data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
    data->skeletonJson = Document();
    data->atlases = {Atlas()};
    root = NewObject("Npc001", {0, 0, 0}, nullptr, {{"_variety", "Adult"}});
    main = GameObject::Create("Main", root->transform());
    renderer = main->AddComponent<engine::SkeletonRenderer>();
    switcher = main->AddComponent<SpineAttachmentSwitchEx>();
  }

  // Gives the renderer its data and lets the switcher start.
  void Start() {
    // The data goes in before Initialize, and both come before Activate, so the switcher meets a
    // valid renderer in its first frame and has nothing to defer.
    renderer->skeletonDataAsset = data;
    renderer->Initialize(true);
    Activate(root);
    host.Step(1);
  }

  // The name matters as much as the size, because slot materials are shared by texture name.
  static engine::Texture2D* Picture(const std::string& name, int w, int h) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h);
    t->SetName(name);
    return t;
  }
  // w and h are the size of the trimmed picture, originW and originH its size before trimming.
  // Equal pairs, such as 4, 4, 4, 4, mean that nothing was cut off.
  static DynamicTexture* Packed(const std::string& name, int w, int h, int originW, int originH) {
    auto* d = engine::AssetStore::Create<DynamicTexture>();
    d->texture = Picture(name, w, h);
    d->width = static_cast<float>(w);
    d->height = static_cast<float>(h);
    d->originWidth = static_cast<float>(originW);
    d->originHeight = static_cast<float>(originH);
    return d;
  }

  engine::Slot* Slot(const char* name) const { return renderer->skeleton()->FindSlot(name); }
  engine::Attachment* Shown(const char* name) const { return Slot(name)->attachment(); }
  // Reads the default skin, not the slot, so the result stays the same whatever the slot shows at
  // the moment.
  engine::Attachment* Setup(const char* name) const {
    const engine::Skeleton& s = *renderer->skeleton();
    return s.data().defaultSkin->GetAttachment(s.FindSlotIndex(name), name);
  }
  // The page material the slot's attachment draws with.
  static engine::Material* MaterialOf(engine::Attachment* a) {
    // Region and mesh attachments each hold a region of their own, hence the two casts. A null
    // attachment fails both and gives null, as does a region without a page.
    std::shared_ptr<engine::AtlasRegion> region;
    if (auto* r = dynamic_cast<engine::RegionAttachment*>(a)) region = r->region;
    if (auto* m = dynamic_cast<engine::MeshAttachment*>(a)) region = m->region;
    return region && region->page ? region->page->material.Get() : nullptr;
  }
  engine::Material* SlotMaterial(const char* name) const {
    // Starts as null so that a slot without an entry reads as null, which the tests use to tell
    // that its material was let go.
    engine::Material* m = nullptr;
    switcher->TryGetMaterialBySlotName(name, m);
    return m;
  }

  engine::SkeletonDataAsset* data = nullptr;
  SandboxObject* root = nullptr;
  GameObject* main = nullptr;
  engine::SkeletonRenderer* renderer = nullptr;
  SpineAttachmentSwitchEx* switcher = nullptr;
};

}  // namespace dolls_test
