#pragma once
// Dolls and wearable items built in code on a fresh engine run: a sandbox object whose main slot
// "Main" carries the deployers generator, with the children a doll template has ("AllItems",
// "SpineLayers", the hand slots), and outfit rows loaded into the outfit table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/dress_outfit_template.h"
#include "dolls/animator_manager.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/core/log.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/tests/sandbox_fixture.h"

namespace dolls_test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// A deployer that notes its construction and its ticks.
class RecordingDeployer : public Deployer {
 public:
  RecordingDeployer(DeployersGenerator* generator, std::string kind) : Deployer(generator), kind(std::move(kind)) {
    Journal().push_back("built:" + this->kind);
  }
  std::string logTag() const override { return kind; }
  void OnUpdate() override { Journal().push_back("tick:" + kind); }
  std::string kind;
};

class DollTest : public SandboxTest {
 protected:
  using Kind = DeployersGenerator::Kind;

  DollTest() {
    Journal().clear();
    Sandbox::SandboxObjectBehaviours::RegisterClasses();
    DeployersGenerator::RegisterDollKinds();
    AnimatorManager::emojiAniOffAction = {};
    SetOutfitRows({});
  }
  ~DollTest() override {
    for (int k = 0; k <= static_cast<int>(Kind::Animator); ++k) DeployersGenerator::RegisterKind(static_cast<Kind>(k), {});
    DeployersGenerator::RegisterDollKinds();
  }

  // Every kind builds a recording deployer named after it.
  static void RecordAllKinds() {
    static const char* const kNames[] = {"HairMachine", "HairMachineP154", "HairCart", "Suit", "Shoes", "Wings",
                                         "FaceWear", "FacePainting", "HeadWear", "Cloth", "Animator"};
    for (int k = 0; k <= static_cast<int>(Kind::Animator); ++k) {
      std::string name = kNames[k];
      DeployersGenerator::RegisterKind(static_cast<Kind>(k), [name](DeployersGenerator& g) {
        return std::make_unique<RecordingDeployer>(&g, name);
      });
    }
  }

  static DressOutfitTemplate Row(const std::string& key, const std::string& body, int suit, int shoes) {
    DressOutfitTemplate row;
    row.key = key;
    row.Body = body;
    row.Suit = suit;
    row.Shoes = shoes;
    row.HairColor = "0";
    return row;
  }
  static void SetOutfitRows(const std::vector<DressOutfitTemplate>& rows) {
    DressOutfitTemplateByte::ReloadByBytes(DressOutfitTemplateByte::ToBytes(rows), "");
  }

  struct Built {
    SandboxObject* obj = nullptr;
    DeployersGenerator* generator = nullptr;
  };
  // An object `name` of the variety with the main slot "Main" and its generator, left inactive
  // when `activate` is false.
  Built MakeObject(const std::string& name, const std::string& variety, const std::string& subvariety = "",
                   bool activate = true, int npcIndex = -1) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", variety}, {"_subvariety", subvariety}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    GameObject::Create("SpineLayers", main->transform());
    GameObject::Create("AllItems", obj->transform());
    NewSlot(obj, "HandL", {-0.5f, 0, 0}, {0.2f, 0.2f});
    NewSlot(obj, "HandR", {0.5f, 0, 0}, {0.2f, 0.2f});
    auto* generator = main->gameObject()->AddComponent<DeployersGenerator>();
    generator->npcIndex = npcIndex;
    if (activate) Activate(obj);
    return {obj, generator};
  }

  static std::vector<std::string> TakeJournal() {
    std::vector<std::string> lines;
    lines.swap(Journal());
    return lines;
  }
};

}  // namespace dolls_test
