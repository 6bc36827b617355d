// The salon's hair machines as drawn: both machines of their subvarieties stand over their own
// chairs, each names its chair's seat to its saving component and has the steps its runs play, the
// cart and the trolley are there, the demo's doll sits under the ordinary machine, and the cards
// are the salon's six.

#include "tools/content_hair_machines.h"

#include <gtest/gtest.h>

#include "tools/content_salon.h"

namespace {

// Looks up drawn salon files and toys and checks the links between them by name. The machine tests
// take the toys straight from ContentHairMachines, find a machine by name and step down through
// its generator child to its parts and animator, then use FileOf to open the controller that the
// animator names. The last test reads the designer save and the cards through FileOf, which gives
// a null document for a path that was not drawn.
nlohmann::json FileOf(const std::string& wanted) {
  for (const auto& [path, bytes] : ContentSalon::AllFiles())
    if (path == wanted) return nlohmann::json::parse(bytes);
  return {};
}

// Looks at the node's own components and not at those of its children, and returns null when the
// type is absent. The pointer leads into the node passed in, so that node must stay alive while it
// is used.
const nlohmann::json* Component(const nlohmann::json& node, const std::string& type) {
  for (const nlohmann::json& c : node["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

TEST(ContentHairMachinesTest, EachMachineOfItsKindNamesTheSeatOfItsOwnChair) {
  struct Case {
    const char* machine;
    const char* subvariety;
    const char* chair;
  };
  // The list is kept in a local because the machine pointer below refers to one of its elements.
  const std::vector<nlohmann::json> toys = ContentHairMachines::SceneToys(ContentSalon::kScenePath);
  for (const Case& c : {Case{ContentHairMachines::kMachineName, "P154", ContentHairMachines::kChairName},
                        Case{ContentHairMachines::kSpMachineName, "P154Sp", ContentHairMachines::kSpChairName}}) {
    const nlohmann::json* machine = nullptr;
    bool chair = false;
    for (const nlohmann::json& toy : toys) {
      if (toy["name"] == c.machine) machine = &toy;
      if (toy["name"] == c.chair) chair = true;
    }
    ASSERT_NE(machine, nullptr) << c.machine;
    EXPECT_TRUE(chair) << c.chair;
    // The subvariety is what separates the two machines: "P154" for the ordinary one and "P154Sp"
    // for the other.
    EXPECT_EQ((*Component(*machine, "SandboxObject"))["fields"]["_subvariety"], c.subvariety);
    // The generator is reached by position, so it must stay the machine's first child.
    const nlohmann::json& generator = (*machine)["children"][0];
    ASSERT_NE(Component(generator, "DeployersGenerator"), nullptr);
    // The seat is a scene path built from the chair's name, so renaming a chair without its
    // machine, or crossing the two chairs, fails here.
    EXPECT_EQ((*Component(generator, "HairMachineSerialization"))["fields"]["humanContainer"], std::string("AnchorWorld/") + c.chair + "/Seat");
    EXPECT_EQ(generator["children"][0]["name"], "Card") << "the card's skeleton comes first";
  }
}

// A machine's run waits for the end of each step it plays, so each must be there, end, and not loop.
TEST(ContentHairMachinesTest, TheMachinesAnimatorBelowItsPartsHasEveryStepOfARun) {
  const std::vector<nlohmann::json> toys = ContentHairMachines::SceneToys(ContentSalon::kScenePath);
  const nlohmann::json* machine = nullptr;
  for (const nlohmann::json& toy : toys)
    if (toy["name"] == ContentHairMachines::kMachineName) machine = &toy;
  ASSERT_NE(machine, nullptr);
  const nlohmann::json* parts = nullptr;
  // "Parts" is looked for directly under the generator, whose first child is the card, so it is
  // found by name and not by position.
  for (const nlohmann::json& child : (*machine)["children"][0]["children"])
    if (child["name"] == "Parts") parts = &child;
  ASSERT_NE(parts, nullptr);
  const nlohmann::json* animator = Component(*parts, "Animator");
  ASSERT_NE(animator, nullptr) << "the machine takes the animator below its parts";
  // The animator holds a path to its controller, and the states and clips are read from the file
  // at that path.
  const std::string controllerPath = (*animator)["fields"]["runtimeAnimatorController"];
  const nlohmann::json controller = FileOf(controllerPath);
  ASSERT_TRUE(controller.contains("animationClips")) << controllerPath;
  for (const char* step : {"aniLeft", "aniRight", "aniStart", "aniIdle", "aniWorking", "aniEnd"}) {
    bool state = false;
    // A state and a clip are separate entries that share the step's name, so finding one does not
    // prove the other.
    for (const nlohmann::json& s : controller["layers"][0]["states"]) state = state || s["name"] == step;
    EXPECT_TRUE(state) << step;
    // Stays false when no clip has the step's name; a clip of zero length or one that loops also
    // fails.
    bool ends = false;
    for (const nlohmann::json& clip : controller["animationClips"])
      if (clip["name"] == step) ends = clip["length"].get<float>() > 0 && !clip["loop"].get<bool>();
    EXPECT_TRUE(ends) << step;
  }
}

TEST(ContentHairMachinesTest, TheDesignerSaveSeatsTheDemoDollUnderTheOrdinaryMachine) {
  const nlohmann::json save = FileOf(ContentSalon::kDesignerSavePath);
  bool doll = false, cart = false, trolley = false;
  for (const nlohmann::json& record : save["objects"]) {
    // Cart and trolley stay true once seen, but this result is assigned anew for each record of
    // the doll's template, so the last such record decides. Both the chair's id and the slot
    // "Seat" have to match.
    if (record["Path"] == "Contents/P102Snow/Prefabs/Npc/Npc012.prefab")
      doll = record["BelongSlot"]["ObjId"] == ContentSalon::SceneId(ContentHairMachines::kChairName) && record["BelongSlot"]["SlotId"] == "Seat";
    cart = cart || record["Variety"] == "HairCart";
    trolley = trolley || record["Variety"] == "Trolley";
  }
  EXPECT_TRUE(doll);
  EXPECT_TRUE(cart);
  EXPECT_TRUE(trolley);
  // The names run from "hp01" to "hp06", and the first sprite in each sheet must carry the name of
  // its file.
  for (int i = 1; i <= 6; ++i) {
    const nlohmann::json card = FileOf("Spines/Hairdressing/images/P154/hp0" + std::to_string(i) + ".dyn");
    EXPECT_EQ(card["spriteInfos"][0]["name"], "hp0" + std::to_string(i));
  }
}

}  // namespace
