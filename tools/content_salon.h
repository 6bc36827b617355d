#pragma once
// The hair salon (page P154, scene "P154Hair"), one screen behind the market street's fourth door,
// drawn and built from plain shapes: its wall and floor, the floor's ground, the camera and the
// designer save. The salon's toys come in sets, each from its own content file: a set names the
// toys it puts in the room, their designer records and its own files, and joins ToySets.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class ContentSalon {
 public:
  static constexpr const char* kScenePath = "Contents/P154Hair/Scenes/P154Hair.scene";
  static constexpr const char* kDesignerSavePath = "ObjectSerializeDatas/P154.json";
  static constexpr const char* kTextures = "Contents/P154Hair/Textures/";
  static constexpr const char* kPrefabs = "Contents/P154Hair/Prefabs/";
  static constexpr const char* kGroundName = "Ground_P154_001";

  using Files = std::vector<std::pair<std::string, std::string>>;
  // One set of the salon's toys.
  struct ToySet {
    // The toys placed in the room's world (children of its anchor), given the scene's path.
    std::vector<nlohmann::json> (*sceneToys)(const std::string& scenePath);
    // Their designer records, given the scene's path and the id of the room's ground.
    std::vector<nlohmann::json> (*designerObjects)(const std::string& scenePath, const std::string& groundId);
    // The set's own files (pictures, templates, skeletons), by path below "content/".
    Files (*files)();
  };
  static const std::vector<ToySet>& ToySets();

  // The id of a scene object of the room in the saved records.
  static std::string SceneId(const std::string& name);

  // Every file by its path below "content/", with its bytes: the room's and every set's.
  static Files AllFiles();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
