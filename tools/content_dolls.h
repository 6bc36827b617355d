#pragma once
// The dolls' content, drawn from plain shapes: the parts atlas of the doll skeletons, the child
// and mermaid skeleton documents built on it (bones, every slot the dressing names with a setup
// attachment, meshes for body, skirt and hair, the arms' IK "ikL"/"ikR", the idle, show and face
// animations), the doll's animator controller, the transparent placeholder "alpha0" and the cleared
// slot picture "UI/Cloth/none". DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentDolls {
 public:
  // The skeleton document of the child doll (mermaid: with a tail in place of legs and shoes).
  static std::string SkeletonAsset(bool mermaid);
  // One part of the atlas drawn alone, at its atlas size ("face", "faH", "eyeballL", ...); empty
  // for a name the atlas does not hold.
  static std::string PartPng(const std::string& name);
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
