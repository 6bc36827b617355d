// The salon's dog corner as the drawing program makes it: the dog can be fed and has droppings to
// leave, its shower's hose can be drawn, and every toy the designer save puts into a holder names a
// template and a slot that exist.

#include "tools/content_salon_toys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "tools/content_salon.h"

namespace {

using nlohmann::json;

// Keys what AllFiles returns by path, so the tests below look templates up among the generated
// files, not on disk. Should a path come twice, the later bytes win.
std::map<std::string, std::string> FilesByPath() {
  std::map<std::string, std::string> files;
  for (const auto& [path, bytes] : ContentSalon::AllFiles()) files[path] = bytes;
  return files;
}

// The node reached from `root` by child names, or null.
const json* Child(const json& node, const std::string& name) {
  // A leaf node may have no children key, and operator[] on a const json must not be given a
  // missing key, so that case is answered with null first.
  if (!node.contains("children")) return nullptr;
  for (const json& child : node["children"])
    if (child["name"] == name) return &child;
  return nullptr;
}

// Gives the first component of the type, or null. The pointer leads into node, which must outlive
// it and must have a components array.
const json* Component(const json& node, const std::string& type) {
  for (const json& component : node["components"])
    if (component["type"] == type) return &component;
  return nullptr;
}

// world points into roots. Moving a Scene keeps it valid, because the array's elements stay where
// they are; a copy's world would still point into the original's roots.
struct Scene {
  json roots;
  const json* world = nullptr;
  const json* Toy(const std::string& name) const { return world ? Child(*world, name) : nullptr; }
};

Scene SalonScene(const std::map<std::string, std::string>& files) {
  Scene scene;
  scene.roots = json::parse(files.at(ContentSalon::kScenePath))["roots"];
  // The search runs over scene.roots and not over the parsed document, which is gone after the
  // statement above. With no Game root, world stays null and Toy answers null for every name.
  for (const json& root : scene.roots)
    if (root["name"] == "Game") scene.world = Child(root, "AnchorWorld");
  return scene;
}

float LocalY(const json& node) { return node["transform"]["localPosition"]["y"].get<float>(); }

TEST(ContentSalonToysTest, TheDogIsAnAnimalThatEatsAtItsMuzzleAndHasDroppingsToLeave) {
  const auto files = FilesByPath();
  const Scene scene = SalonScene(files);
  const json* dog = scene.Toy(ContentSalonToys::kDogName);
  ASSERT_NE(dog, nullptr);
  EXPECT_NE(Component(*dog, "CustomActionAnimal"), nullptr) << "the animals' feeding serves the dog";
  const json* body = Child(*dog, "Body");
  ASSERT_NE(body, nullptr);
  EXPECT_NE(Component(*body, "AnimalState"), nullptr) << "the main slot carries the animal's states";
  const json* mouth = Child(*dog, "Mouth");
  ASSERT_NE(mouth, nullptr);
  EXPECT_EQ((*Component(*mouth, "SandboxSlot"))["fields"]["_slotTag"], 5) << "food brought to the muzzle is a meal";
  for (const char* slot : {"ContainerTail001", "ContainerTail002", "ContainerHead", "ContainerEye", "ContainerNeck"})
    EXPECT_NE(Child(*dog, slot), nullptr) << slot;

  const json& grooming = (*Component(*dog, "CustomActionAfterOperateDog"))["fields"];
  // The path comes from the dog's own component, so renaming the template without changing this
  // field fails the next check.
  const std::string droppings = grooming["shitPath"];
  EXPECT_TRUE(files.count(droppings)) << droppings << " is a template the dog can leave";
  EXPECT_TRUE(files.count(ContentSalonToys::kBiscuitPath));
  const json biscuit = json::parse(files.at(ContentSalonToys::kBiscuitPath));
  // The component is read by position, so the biscuit's first component has to be the one that
  // carries _configs.
  EXPECT_TRUE(biscuit["components"][0]["fields"]["_configs"]["feed"]["isGiver"].get<bool>()) << "a biscuit is food";
}

// The hose's curve divides by the height of its start less the reach of the head: the start is
// to lie where that is not zero.
TEST(ContentSalonToysTest, TheShowerHeadWashesDogsAndItsHoseCanBeDrawn) {
  // The file map may be a temporary here, as the scene keeps its own copy of the roots.
  const Scene scene = SalonScene(FilesByPath());
  const json* shower = scene.Toy(ContentSalonToys::kShowerName);
  ASSERT_NE(shower, nullptr);
  const json* holder = Child(*shower, "Holder");
  ASSERT_NE(holder, nullptr);
  const json* head = Child(*holder, "Obj_P154_ShowerHead");
  ASSERT_NE(head, nullptr);
  const json& object = (*Component(*head, "SandboxObject"))["fields"];
  EXPECT_EQ(object["_variety"], "DogTool");
  EXPECT_EQ(object["_subvariety"], "TelescopicShower");
  const json& fields = (*Component(*head, "CustomActionAfterDragTelescopicShower1"))["fields"];
  const json* outlet = Child(*shower, "Outlet");
  ASSERT_NE(outlet, nullptr);
  // A localPosition counts from the node's parent, so the start's height is the sum down the chain
  // from world to shower to outlet.
  const float startY = LocalY(*scene.world) + LocalY(*shower) + LocalY(*outlet);
  // The distance counts on both sides: with a limitDis of 2, a start at 2.6 or 1.4 passes and one
  // at 2.3 fails.
  EXPECT_GT(std::abs(startY - fields["limitDis"].get<float>()), 0.5f);
}

TEST(ContentSalonToysTest, EveryToyPutInAHolderNamesATemplateAndASlotOfIt) {
  const auto files = FilesByPath();
  const Scene scene = SalonScene(files);
  const json save = json::parse(files.at(ContentSalon::kDesignerSavePath));
  std::set<std::string> ids;
  int held = 0;
  for (const json& record : save["objects"]) {
    // Path and number together make the id, so a template may be listed many times as long as each
    // record has its own number.
    const std::string id = record["Path"].get<std::string>() + "_" + std::to_string(record["Number"].get<int>());
    EXPECT_TRUE(ids.insert(id).second) << id << " is listed twice: one of them would be lost";
    // contains has to be asked before BelongSlot is read. Records skipped here have still had
    // their id checked above.
    if (!record.contains("BelongSlot") || record["BelongSlot"]["BehaviourType"] != "Sandbox.SandboxBehaviourPlace") continue;
    ++held;
    EXPECT_TRUE(files.count(record["Path"])) << record["Path"];
    const std::string holderId = record["BelongSlot"]["ObjId"];
    const std::string prefix = std::string(ContentSalon::kScenePath) + "/";
    // rfind cuts at the last "_P154_", because a toy's name may contain that text itself: after
    // the prefix, "Ground_P154_001_P154_-1" gives "Ground_P154_001", where find would give just
    // "Ground".
    const std::string holderName = holderId.substr(prefix.size(), holderId.rfind("_P154_") - prefix.size());
    const json* holder = scene.Toy(holderName);
    ASSERT_NE(holder, nullptr) << holderId;
    EXPECT_NE(Child(*holder, record["BelongSlot"]["SlotId"]), nullptr) << holderName << " has no slot " << record["BelongSlot"]["SlotId"];
  }
  // A save with nothing in a holder would pass the loop without one check, so a least count is
  // asked for.
  EXPECT_GE(held, 10) << "the blower, the soap, the accessories and the biscuits wait in their holders";
}

}  // namespace
