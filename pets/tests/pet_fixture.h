/*
 * Sets up the world that the pet tests share and gives them short ways to drive and read a pet.
 * The constructor runs the start-ups, loads the tables and fills a map of assets, from which the
 * asset hooks answer. MakePet puts a pet together, writes a saved grade and experience if given,
 * and activates the object last, so the pet starts from its record. Tests then tap, feed or change
 * states, step the host, and read clips, states, saved values and sounds back. The hooks and
 * tables outlast a single fixture, so the destructor takes them down.
 */
#pragma once
// A pet built in code on the sandbox behaviour fixture: the pet table and decoration tables of a
// Dog001, egg, kid and grown skeleton templates whose controllers hold the clips the states play,
// the crack pictures, droppings templates, the pet's object with its "Main" grade nodes, mouth,
// experience bar, pet component and custom actions, and the hooks of higher folders faked.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/dynamic_texture.h"
#include "config/pet_grown_deco_info_template.h"
#include "config/pet_info_template.h"
#include "config/pet_kid_deco_info_template.h"
#include "dolls/dolls_start_up.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/random.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_animator.h"
#include "engine/ui/image.h"
#include "foundation/utilities.h"
#include "pets/custom_action_pet.h"
#include "pets/pet_base.h"
#include "pets/pet_exp_ui.h"
#include "pets/pet_food_item.h"
#include "pets/pet_services.h"
#include "pets/pet_shit.h"
#include "pets/pet_state.h"
#include "pets/pets_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "pets/pet_utils.h"
#include "sound/sound_gate.h"
#include "state/sandbox_extensions.h"

namespace pets_test {

using namespace sandbox_test;
using Clips = std::vector<std::pair<std::string, float>>;
using State = Sandbox::PetState;
using Grade = Sandbox::PetGrade;

// Writes "sound <event>" for every sound asked for.
class SoundJournal : public SoundGate {
 public:
  // Only the event's name is kept and nothing is played. The empty result tells the caller that
  // there is no playing sound to hold on to.
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  int Count(const std::string& name) const {
    int n = 0;
    // The comparison yields 0 or 1, so each exact match adds one.
    for (const std::string& p : played) n += p == name;
    return n;
  }
  std::vector<std::string> played;
};

// The clips every grade's controller has: one state per clip, named like it.
inline Clips PetClips() {
  // The tests' waits are built on these lengths: 0.6 s outlasts aniIn, and 1.4 s and 1.6 s lie on
  // either side of aniEat. Changing a length here shifts those tests.
  return {{"aniIdle", 1.0f},     {"aniIn", 0.5f},       {"aniIn001", 0.5f},    {"aniIn002", 0.5f},
          {"aniDrag", 1.0f},     {"aniSleep", 1.0f},    {"aniEat", 1.5f},      {"aniShit", 1.25f},
          {"aniShow001", 2.0f},  {"aniShow002", 2.0f},  {"aniShow003", 2.0f},  {"aniDance001", 1.0f},
          {"aniDance002", 1.0f}, {"aniJump001", 1.0f}};
}

class PetFixture : public BehaviourFixture {
 protected:
  PetFixture() {
    DollsStartUp::Run();
    PetsStartUp::Run();
    // The gate gets a pointer to a member of this fixture, so it must be uninstalled before the
    // fixture goes.
    SoundGate::Install([this] { return &sounds; });
    // A fixed seed makes the draws among shows and dances the same on each run.
    engine::Random::InitState(7);
    PetInfoTemplate info;
    info.key = "Dog001";
    // The threshold that most of the numbers in the tests turn on: 49 keeps a child, 50 makes an
    // adult.
    info.updateExp = 50;
    info.petSize = "0";
    info.poopShit = "shit_dog";
    // Three pairs split by bars, all different, so a test can tell from the drag offset which
    // grade was applied.
    info.offset = "0.1,0.2|0.3,0.4|0.5,0.6";
    // The rows are turned into bytes and loaded from them, so the tests also pass through the
    // table's own reading code.
    PetInfoTemplateByte::ReloadByBytes(PetInfoTemplateByte::ToBytes(std::vector{info}), "");
    PetGrownDecoInfoTemplate hat;
    hat.key = "Hat";
    // A cell is offset, rotation and scale, split by bars: half a unit right, 1.25 down, turned by
    // 15 degrees, scaled by 1.1 and 0.9.
    hat.Dog001 = "0.5,-1.25|15|1.1,0.9";
    PetGrownDecoInfoTemplateByte::ReloadByBytes(PetGrownDecoInfoTemplateByte::ToBytes(std::vector{hat}), "");
    PetKidDecoInfoTemplate kidHat;
    kidHat.key = "Hat";
    // Differs from the grown cell in each part, so a lookup in the wrong table cannot pass
    // unnoticed.
    kidHat.Dog001 = "0.2,0.1|5|0.8,0.8";
    PetKidDecoInfoTemplateByte::ReloadByBytes(PetKidDecoInfoTemplateByte::ToBytes(std::vector{kidHat}), "");

    // The keys are the full content paths the pets code asks for. A test can replace an entry
    // before it calls MakePet.
    assets[PetBase::kEggPrefab] = SkeletonTemplate("EggSkeleton", PetClips());
    assets["Contents/P006PetRoom/Prefabs/Pet/Dog001/Kid.prefab"] = SkeletonTemplate("KidSkeleton", PetClips());
    assets["Contents/P006PetRoom/Prefabs/Pet/Dog001/Grown.prefab"] = SkeletonTemplate("GrownSkeleton", PetClips());
    // There is deliberately no fourth picture here: the hatching tap asks for liewen4 and has to
    // cope without it.
    for (int i = 1; i <= 3; ++i) {
      auto* crack = engine::ScriptableObject::CreateInstance<QVLibraryUnityDynamicTexture::DynamicTexture>();
      crack->SetName("liewen" + std::to_string(i));
      assets["Contents/P006PetRoom/Textures/Egg/liewen" + std::to_string(i) + ".dyn"] = crack;
    }
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 // Loads by name alone and ignores the type asked for. An unknown
                                 // path gives null.
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second;
                               },
                               [this](std::string_view name) {
                                 // Only the existence check is noted, not the load, so a path that
                                 // is checked and then loaded counts once.
                                 asked.emplace_back(name);
                                 return assets.count(std::string(name)) > 0;
                               }});
    // A constant play time, so the analytics lines can be compared as whole texts.
    PetServices::totalPlayTime = [] { return 12.5f; };
  }
  // The asset and sound hooks point into this fixture and would dangle after it. The droppings
  // hooks are cleared as well, although the constructor does not set them, because a test may have
  // done so.
  ~PetFixture() override {
    PetServices::totalPlayTime = nullptr;
    PetServices::getRandomShitPos = nullptr;
    PetServices::horseTryToCreateShit = nullptr;
    PetServices::dogTryToCreateShit = nullptr;
    PetServices::dogShitting = nullptr;
    Utilities::SetAssetAccess({});
    SoundGate::Install(nullptr);
    PetInfoTemplateByte::ResetForTesting();
    PetGrownDecoInfoTemplateByte::ResetForTesting();
    PetKidDecoInfoTemplateByte::ResetForTesting();
  }

  // Makes a controller with a single layer. Clip and state share their name, so a state's name can
  // be compared with the clip name that Playing returns.
  static engine::AnimatorController* Controller(const Clips& clips) {
    auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    for (const auto& [name, length] : clips) {
      engine::AnimationClip clip;
      clip.name = name;
      clip.length = length;
      c->animationClips.push_back(clip);
      engine::AnimatorState state;
      state.name = name;
      // The state refers to its clip by name, so the name must match the clip added above.
      state.clip = name;
      layer.states.push_back(state);
    }
    c->layers.push_back(layer);
    return c;
  }

  // A template (active itself, below an inactive holder, so that only its copies run) with an
  // animator of the clips and a skeleton animator.
  GameObject* SkeletonTemplate(const std::string& name, const Clips& clips) {
    // The holder is made on first use and shared by later templates. Being inactive, it keeps the
    // templates below it from running.
    if (templates == nullptr) {
      templates = GameObject::Create("Templates");
      templates->SetActive(false);
    }
    GameObject* go = GameObject::Create(name, templates->transform());
    go->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller(clips));
    go->AddComponent<engine::SkeletonAnimator>();
    return go;
  }

  // A Dog001 pet at `at`, its record holding `entries` (grade, experience) when given.
  PetBase* MakePet(const std::string& name = "Dog001", Vector2 at = {0, 0},
                   std::optional<std::pair<int, int>> entries = std::nullopt) {
    // The path is that of Dog001 whatever name is passed. The name changes the object and its save
    // keys, so a pet called Pup is still a Dog001.
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0.0f}, world->transform(),
                                   {{"_variety", "Pet"}, {"_path", "Contents/P006PetRoom/Prefabs/Pet/Dog001/Dog001.prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // One node for each grade, named as the pet looks them up. The child's and the adult's boxes
    // differ in size and offset, so the main box shows which one was taken.
    GameObject::Create("egg", main->transform())->AddComponent<engine::BoxCollider2D>();
    auto* kidBox = GameObject::Create("child", main->transform())->AddComponent<engine::BoxCollider2D>();
    kidBox->SetSize({2, 2});
    kidBox->SetOffset({0, 1});
    auto* grownBox = GameObject::Create("adult", main->transform())->AddComponent<engine::BoxCollider2D>();
    grownBox->SetSize({3, 4});
    grownBox->SetOffset({0, 2});
    NewSlot(obj, "Mouth", {0.5f, 1.0f, 0.0f}, {0.4f, 0.4f}, {{"_slotTag", static_cast<int>(Tag::Mouth)}});
    GameObject::Create("Sounds", obj->transform());
    // Holds the slot of the pet made last. A test with two pets reaches only the second one's slot
    // through it.
    wearSlot = NewSlot(obj, "Head", {0, 1.5f, 0}, {0.5f, 0.5f});
    GameObject* ui = GameObject::Create("ExpUI", obj->transform());
    GameObject* holder = GameObject::Create("Holder", ui->transform());
    GameObject* content = GameObject::Create("Content", holder->transform());
    auto* bar = ui->AddComponent<PetExpUI>();
    // The bar reads the pet's facing from the main node, so this has to be the node that gets
    // flipped.
    bar->mainTF = main->transform();
    bar->contentRt = content->transform();
    bar->fill = GameObject::Create("Fill", content->transform())->AddComponent<engine::Image>();
    auto* pet = obj->gameObject()->AddComponent<PetBase>();
    pet->_petKey = "Dog001";
    pet->petExpUI = bar;
    pet->_podiumNames = {"Podium"};
    pet->dressSlot = {wearSlot};
    obj->gameObject()->AddComponent<Sandbox::CustomActionPet>();
    if (entries) {
      // The key is built from the object's name just as the pet builds it. The entries must be in
      // place before the activation below, or the pet would start without a record, as an egg.
      Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), name + "_PetBase_Dog001_petGrade", entries->first);
      Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), name + "_PetBase_Dog001_petExp", entries->second);
    }
    // Activation comes after all references and entries are set, because it lets the components
    // start. The two frames after it let the pet build its skeleton.
    Activate(obj);
    host.Step(2);
    return pet;
  }

  static engine::Animator* AnimatorOf(PetBase* pet) { return pet->PetAnimator(); }
  // The state the animator plays or fades to.
  static std::string Playing(PetBase* pet) {
    // A pet without an animator gives an empty name, which lets a comparison fail instead of
    // crashing.
    engine::Animator* a = pet->PetAnimator();
    if (a == nullptr) return "";
    // During a fade the clip being faded to is the one the tests mean. With no fade there is no
    // next clip, and the current one counts.
    const std::string next = a->GetNextClipName(0);
    return next.empty() ? a->GetCurrentClipName(0) : next;
  }
  static State StateOf(PetBase* pet) { return pet->PetCurrentState(); }
  // Taps the pet's main slot.
  static void Tap(PetBase* pet) { pet->sandboxObject()->mainSlot()->onClick().InvokeWithEventData(nullptr); }
  static int SavedInt(PetBase* pet, const std::string& key) {
    // Starts at -1, a value that none of the tests saves, so it cannot be mistaken for a stored
    // egg grade or an experience of 0.
    int32_t v = -1;
    Sandbox::Extensions::GetExtraData(pet->sandboxObject()->objectSerializeInfo(), key, v);
    return v;
  }
  // A food of `exp` (catmint when asked) at the pet's mouth.
  SandboxObject* Food(const std::string& name, int exp, bool catmint = false, bool bad = false) {
    // The position matches the Mouth slot of a pet standing at the origin. Tests with a pet
    // elsewhere hand the food to OnFoodEnter themselves.
    SandboxObject* food = MakeObject(name, {0.5f, 1.0f}, {0.3f, 0.3f},
                                     {{"_variety", "Food"}, {"_configs", {{"feed", {{"isGiver", true}, {"pEat", true}, {"isBadFood", bad}}}}}});
    auto* item = food->gameObject()->AddComponent<PetFoodItem>();
    item->exp = exp;
    item->isCatmint = catmint;
    return food;
  }

  // Only the map is searched, so each path a test needs must have an entry here.
  std::map<std::string, engine::Object*> assets;
  GameObject* templates = nullptr;
  // The content paths asked for by whether they exist.
  std::vector<std::string> asked;
  int Asked(const std::string& path) const { return static_cast<int>(std::count(asked.begin(), asked.end(), path)); }
  SoundJournal sounds;
  SandboxSlot* wearSlot = nullptr;
};

}  // namespace pets_test
