#pragma once
// The salon's hair machines, drawn and built from plain shapes: the ordinary machine "P154" and
// the special one "P154Sp", each a hood on an arm over a chair, with its preview head, its arrows
// and execute button and the six salon cards on a one-slot skeleton; the hair cart with its
// curtain and container, and a trolley that rolls on a rail with two wheels; the head model, the
// machines' particles and the bedroom's and village's cards they ask for. One of the salon's toy
// sets.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentHairMachines {
 public:
  static constexpr const char* kMachineName = "Obj_P154_HairMachine001";
  static constexpr const char* kSpMachineName = "Obj_P154_HairMachine002";
  static constexpr const char* kChairName = "Obj_P154_HairChair001";
  static constexpr const char* kSpChairName = "Obj_P154_HairChair002";
  static constexpr const char* kCartName = "Obj_P154_HairCart";
  static constexpr const char* kTrolleyName = "Obj_P154_Trolley";
  static constexpr const char* kCardSkeletonPath = "Spines/Hairdressing/P154HairCard_SkeletonData.asset";
  static constexpr const char* kMachineAnimatorPath = "Spines/Hairdressing/HairMachine.controller";

  static std::vector<nlohmann::json> SceneToys(const std::string& scenePath);
  static std::vector<nlohmann::json> DesignerObjects(const std::string& scenePath, const std::string& groundId);
  static std::vector<std::pair<std::string, std::string>> Files();
};
