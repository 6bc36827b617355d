/*
 * Fills the config tables, serves pictures from a map and counts save notices, so that dressing
 * and face tests can run on a complete doll. The constructor prepares all of this first; a test
 * then adds its pictures or replaces rows, and calls MakeDoll, which builds the doll, activates it
 * and steps the host until the face deployer reports its start-up done. After that, Shown reads
 * back from the switcher what a slot was given. The asset access and the save notice are static
 * and capture the fixture, so the destructor clears both.
 */
#pragma once
// A doll built in code for the dressing and face deployers: "Npc001" of variety "Adult" whose main
// slot "Main" draws a skeleton with every slot the dressing names, with the switcher, the
// generator, the transform holder and the children a doll template has ("SpineLayers", "face",
// "body", "mouthX", "nose"); the doll's outfit row and face rows; and content pictures made in
// code, each a packed picture named by its content path, served by the asset access.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/body_config_template.h"
#include "config/hidden_slots_template.h"
#include "config/npc_emoji_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/npc_tf_mgr.h"
#include "dolls/painted_suit_source.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "dolls/tests/doll_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/asset_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_parts_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/utilities.h"

namespace dolls_test {

// Painted suits as the doodling studio would keep them.
class FakePaintedSuits : public IPaintedSuitSource {
 public:
  // A number without a record gives an empty result; otherwise the caller gets a copy, so changing
  // it leaves the record alone.
  std::optional<DoodlingDataInfo> GetDoodlingDataInfo(const std::string& suitNumber) const override {
    auto it = records.find(suitNumber);
    if (it == records.end()) return std::nullopt;
    return it->second;
  }
  // Each path loads unless it is listed as missing. A new 8 by 6 texture is made per call and
  // named after the path, so a test can tell which file was asked for.
  engine::Texture2D* LoadTexture2DByIO(const std::string& path) const override {
    if (missing.count(path)) return nullptr;
    auto* t = engine::AssetStore::Create<engine::Texture2D>(8, 6, engine::TextureFormat::RGBA32, false);
    t->SetName(path);
    return t;
  }
  std::map<std::string, DoodlingDataInfo> records;
  std::set<std::string> missing;
};

class DressingTest : public DollTest {
 protected:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

  // Built once and shared by all tests. The order is the slot order of the skeleton, and the lists
  // are joined without removing duplicates, so a name standing in two of them would become two
  // slots.
  static const std::vector<std::string>& SlotNames() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> all;
      for (auto s : ClothManager::dressSlots) all.emplace_back(s);
      for (auto s : ClothManager::faSlots) all.emplace_back(s);
      for (auto s : ClothManager::spFaSlots) all.emplace_back(s);
      for (auto s : ClothManager::shoesSlots) all.emplace_back(s);
      for (auto s : AnimatorManager::faceSlots) all.emplace_back(s);
      for (const char* s : {"fasDQ", "face", "beard", "necklace", "deer", "deer2", "bling", "bling2", "weiY", "weiZ"})
        all.emplace_back(s);
      return all;
    }();
    return names;
  }

  DressingTest() {
    // Both functions look in the map when called, so a picture added after this point is found as
    // well. The match is on the exact path, and an unknown path gives null.
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second.Get();
                               },
                               [this](std::string_view name) { return assets.count(std::string(name)) > 0; }});
    // This picture goes in as PNG bytes through the host's resources, not through the map, so the
    // asset access does not know it.
    host.WriteResource("UI/Cloth/none.png", engine::AssetStore::Create<engine::Texture2D>(2, 2)->EncodeToPNG());
    Add(ClothManager::kAlpha0Path);
    Add(ClothManager::kEyeSocketClosedPath);
    SetOutfitRows({OutfitRow("Npc001")});
    BodyConfigTemplate skin;
    skin.key = "skin001";
    // The key must equal the BodyColor of the outfit row, or the doll's row would point at no
    // skin.
    skin.skinColor = "255,200,180,255";
    skin.SaturationParm = 0.5f;
    // Rows pass through the table's own byte form, so the tests read them the way loaded data is
    // read.
    BodyConfigTemplateByte::ReloadByBytes(BodyConfigTemplateByte::ToBytes(std::vector<BodyConfigTemplate>{skin}), "");
    SetEmojiRows(DefaultEmojiRows());
    SetHiddenRows({});
    // Emptied before adding, so listeners left from elsewhere are dropped and each notice counts
    // once.
    Deployer::saved = {};
    Deployer::saved.Add([this](Sandbox::SandboxObject&) { ++saves; });
  }
  ~DressingTest() override {
    Deployer::saved = {};
    Utilities::SetAssetAccess({});
  }

  // A human row with every face part set to 1 except the lipstick, and hair 7. Tests can change a
  // field of the returned copy before passing it to SetOutfitRows.
  static DressOutfitTemplate OutfitRow(const std::string& key) {
    DressOutfitTemplate row = Row(key, "child", 12, 12);
    row.Type = "human";
    row.BodyColor = "skin001";
    row.Face = 1;
    row.Eyes = 1;
    row.Eyebrow = 1;
    row.Nose = 1;
    row.Mouth = 1;
    row.Lipstick = -1;
    row.Hair = 7;
    return row;
  }

  // Takes the elements by position. A short list is filled up with "keep" and a long one is cut to
  // 11: one element given sets Element0 and leaves Element1 to Element10 at "keep".
  static NpcEmojiTemplate Emoji(const std::string& key, std::vector<std::string> elements) {
    NpcEmojiTemplate row;
    row.key = key;
    elements.resize(11, "keep");
    std::string* fields[] = {&row.Element0, &row.Element1, &row.Element2, &row.Element3, &row.Element4, &row.Element5,
                             &row.Element6, &row.Element7, &row.Element8, &row.Element9, &row.Element10};
    for (size_t i = 0; i < 11; ++i) *fields[i] = elements[i];
    return row;
  }
  static std::vector<NpcEmojiTemplate> DefaultEmojiRows() {
    std::vector<NpcEmojiTemplate> rows;
    for (std::string_view key : AnimatorManager::fxKeys) {
      const std::string k(key);
      // Angry alone gets names starting with b, so a change to or from it shows: Element0 is
      // "b_eyeballL" there and "a_eyeballL" in the other rows.
      const std::string mood = k == "Angry" ? "b" : "a";
      // All 11 elements are given, so nothing is filled in. The last is the text "false", not a
      // boolean.
      rows.push_back(Emoji(k, {mood + "_eyeballL", mood + "_eyeballR", "keep", mood + "_eyebrow", "", mood + "_mouthS",
                               mood + "_mouthX", "", "", "keep", "false"}));
    }
    return rows;
  }
  static void SetEmojiRows(const std::vector<NpcEmojiTemplate>& rows) {
    NpcEmojiTemplateByte::ReloadByBytes(NpcEmojiTemplateByte::ToBytes(rows), "");
  }
  // Each pair is a row key and its mermaid flag; the other fields keep their defaults.
  static void SetHiddenRows(const std::vector<std::pair<std::string, bool>>& rows) {
    std::vector<HiddenSlotsTemplate> table;
    for (const auto& [key, mermaid] : rows) {
      HiddenSlotsTemplate row;
      row.key = key;
      row.IsMermaid = mermaid;
      table.push_back(row);
    }
    HiddenSlotsTemplateByte::ReloadByBytes(HiddenSlotsTemplateByte::ToBytes(table), "");
  }

  // A packed picture at the content path, of one opaque sprite named like the file.
  DynamicTexture* Add(const std::string& path, int w = 4, int h = 4) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    texture->SetPixels(std::vector<engine::Color>(static_cast<size_t>(w * h), engine::Color::White()));
    texture->Apply();
    // The path is set as the name of both texture and picture; Shown returns the picture's name,
    // so tests compare against paths.
    texture->SetName(path);
    auto* picture = engine::AssetStore::Create<DynamicTexture>();
    picture->SetName(path);
    picture->texture = texture;
    picture->width = picture->originWidth = static_cast<float>(w);
    picture->height = picture->originHeight = static_cast<float>(h);
    // Cuts the folder and then the extension: "Spines/Npc/images/dress/legL/cloth002_legL.dyn"
    // gives "cloth002_legL". Without a slash, npos + 1 wraps to 0 and the name is kept whole.
    std::string stem = path.substr(path.rfind('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    picture->Add(stem, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), texture);
    // Adding the same path again replaces the earlier picture for later lookups.
    assets[path] = picture;
    return picture;
  }

  static engine::Json SkeletonDocument() {
    engine::Json slots = engine::Json::array();
    engine::Json attachments = engine::Json::object();
    for (const std::string& s : SlotNames()) {
      slots.push_back({{"name", s}, {"bone", "root"}, {"attachment", s}});
      // Each slot has an attachment of its own name, but all of them point at the one region "r",
      // so the atlas needs a single entry however many slots there are.
      attachments[s][s] = {{"type", "region"}, {"path", "r"}, {"width", 10}, {"height", 10}};
    }
    // The arms have IK constraints towards ikL and ikR with mix 0, so these do not move the arms
    // until something raises the mix.
    return {{"bones", {{{"name", "root"}}, {{"name", "ikL"}, {"parent", "root"}}, {{"name", "ikR"}, {"parent", "root"}},
                       {{"name", "armL"}, {"parent", "root"}}, {{"name", "armR"}, {"parent", "root"}}}},
            {"slots", slots},
            {"ik", {{{"name", "ikL"}, {"bones", {"armL"}}, {"target", "ikL"}, {"mix", 0}},
                    {{"name", "ikR"}, {"bones", {"armR"}}, {"target", "ikR"}, {"mix", 0}}}},
            {"skins", {{{"name", "default"}, {"attachments", attachments}}}}};
  }

  // Plain pointers into the scene; the struct owns nothing. The two deployers are asked of the
  // generator at each call, since they may not exist until start-up has run.
  struct Doll {
    Sandbox::SandboxObject* obj = nullptr;
    DeployersGenerator* generator = nullptr;
    engine::SkeletonRenderer* renderer = nullptr;
    SpineAttachmentSwitchEx* switcher = nullptr;
    engine::Animator* animator = nullptr;
    ClothDeployer* cloth() const { return generator->clothDeployer(); }
    AnimatorDeployer* face() const { return generator->animatorDeployer(); }
  };

  // The doll, its start-up run to the end.
  Doll MakeDoll(const std::string& name = "Npc001", int npcIndex = 1, bool start = true) {
    // The default name matches the outfit row set by the constructor; a doll of another name needs
    // its own row first. With start false the doll is activated but no frame is stepped.
    Doll d;
    d.obj = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", "Adult"}});
    SandboxSlot* main = NewSlot(d.obj, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    GameObject* layers = GameObject::Create("SpineLayers", main->transform());
    GameObject::Create("hairPart", layers->transform())->AddComponent<engine::SkeletonPartsRenderer>();
    for (const char* child : {"face", "body", "mouthX"}) {
      auto* r = GameObject::Create(child, main->transform())->AddComponent<engine::MeshRenderer>();
      // Each child gets a material of its own, so a change to one cannot show on another.
      r->SetSharedMaterials({engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr))});
    }
    GameObject::Create("nose", main->transform())->transform()->SetLocalPosition({0, 0.5f, 0});
    GameObject::Create("AllItems", d.obj->transform());
    NewSlot(d.obj, "HandL", {-0.5f, 0, 0}, {0.2f, 0.2f});
    NewSlot(d.obj, "HandR", {0.5f, 0, 0}, {0.2f, 0.2f});
    auto* data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
    data->skeletonJson = SkeletonDocument();
    data->atlases = {{{"pages", {{{"name", "p"}, {"texture", "Test/page.png"}, {"width", 16}, {"height", 16}}}},
                      {"regions", {{{"name", "r"}, {"page", "p"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}}}}}};
    d.renderer = main->gameObject()->AddComponent<engine::SkeletonRenderer>();
    // The data must be set before Initialize, which builds the skeleton from it.
    d.renderer->skeletonDataAsset = data;
    d.renderer->Initialize(true);
    d.animator = main->gameObject()->AddComponent<engine::Animator>();
    auto* controller = engine::AssetStore::Create<engine::AnimatorController>();
    using T = engine::AnimatorControllerParameterType;
    // The parameters are there to be set and read, but the single layer has no states, so nothing
    // plays. GiveBodyStates supplies a controller that does.
    for (auto [param, type] : {std::pair{"isSitting", T::Bool}, {"isEyesMini", T::Bool}, {"mouthEnumInt", T::Int},
                               {"aniBodyNum", T::Int}}) {
      engine::AnimatorControllerParameter p;
      p.name = param;
      p.type = type;
      controller->parameters.push_back(p);
    }
    controller->layers.resize(1);
    controller->layers[0].name = "Base Layer";
    d.animator->SetRuntimeAnimatorController(controller);
    d.switcher = main->gameObject()->AddComponent<SpineAttachmentSwitchEx>();
    d.generator = main->gameObject()->AddComponent<DeployersGenerator>();
    d.generator->npcIndex = npcIndex;
    auto* tf = main->gameObject()->AddComponent<NpcTFMgr>();
    tf->mouthX = main->transform()->Find("mouthX");
    // Comes after every component and child is in place, so whatever wakes here finds the whole
    // doll.
    Activate(d.obj);
    // On screen: the idle rule and the blinks count only shown dolls.
    d.obj->Cull(engine::Rect(), true);
    if (start) Start(d);
    return d;
  }
  void Start(const Doll& d) {
    // Steps at most 20 frames and stops as soon as the start-up is done. The face deployer may
    // still be null in the first frames, hence the check before asking it.
    for (int i = 0; i < 20 && !(d.face() && d.face()->IsAniInitCompleted()); ++i) host.Step(1);
    // A failed assertion leaves just this function: MakeDoll still returns the doll, and the test
    // goes on with the failure recorded.
    ASSERT_TRUE(d.face() != nullptr && d.face()->IsAniInitCompleted()) << "the doll's start-up ends";
  }

  // The doll's body layer: it idles, and a body number above 30 plays its 0.5 s show once.
  void GiveBodyStates(Doll& d) {
    // Replaces the whole controller, so the isEyesMini and mouthEnumInt parameters from MakeDoll
    // are gone afterwards.
    auto* controller = engine::AssetStore::Create<engine::AnimatorController>();
    using T = engine::AnimatorControllerParameterType;
    for (auto [param, type] : {std::pair{"isSitting", T::Bool}, {"aniBodyNum", T::Int}}) {
      engine::AnimatorControllerParameter p;
      p.name = param;
      p.type = type;
      controller->parameters.push_back(p);
    }
    controller->animationClips = {{"idle", 2.0f, true, {}}, {"show", 0.5f, false, {}}};
    engine::AnimatorControllerLayer body;
    body.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "aniIdle";
    idle.clip = "idle";
    engine::AnimatorStateTransition toShow;
    toShow.destinationState = "aniShow001";
    // The comparison is strict: 30 keeps the doll idle, 31 starts the show.
    toShow.conditions = {{engine::AnimatorConditionMode::Greater, "aniBodyNum", 30}};
    idle.transitions = {toShow};
    engine::AnimatorState show;
    show.name = "aniShow001";
    show.clip = "show";
    engine::AnimatorStateTransition back;
    back.destinationState = "aniIdle";
    // There is no condition on the way back; the end of the clip alone leads to idle.
    back.hasExitTime = true;
    show.transitions = {back};
    // The states are copied in here, and the layer is copied on the next line, so the transitions
    // have to be complete before this point.
    body.states = {idle, show};
    controller->layers = {body};
    d.animator->SetRuntimeAnimatorController(controller);
  }

  // What the slot was last given: the picture's content path, "none" for no picture, "-" when
  // the slot was never given one.
  static std::string Shown(const Doll& d, const std::string& slot) {
    // A missing entry and an entry holding null are different answers: the first means untouched,
    // the second that the picture was taken off.
    auto it = d.switcher->slotDynDict.find(slot);
    if (it == d.switcher->slotDynDict.end()) return "-";
    return it->second ? it->second->Name() : "none";
  }

  // Holds the references that keep the added pictures alive for the length of the test.
  std::map<std::string, engine::Ref<engine::Object>> assets;
  // Counts from the constructor on, including any notice raised during start-up, so a test of one
  // action should compare with the value just before it.
  int saves = 0;
};

}  // namespace dolls_test
