#pragma once
// The content of the suit-painting station, drawn from plain shapes: the suit style "001", a skirt
// and a body without arms (each part's board in a pale rose, the mask of its paintable region and
// its line art, with their picture documents); the station on its easel with its painting panel,
// arrows and finish button; its cabinet of mannequins; a pen cup with a scribble pen and a glitter
// pen; the burst of a new panel. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentSuitStation {
 public:
  // The style's picture folder, the Doodling row's linePicPath.
  static constexpr const char* kStyleFolder = "Contents/P102Snow/Textures/SuitStation";
  static constexpr const char* kStyle = "001";
  static constexpr const char* kStation = "Contents/P102Snow/Prefabs/Buildings/SuitStation_P102.prefab";
  static constexpr const char* kCabinet = "Contents/P102Snow/Prefabs/Buildings/SandboxScrollList_P102_003.prefab";
  static constexpr const char* kPenCup = "Contents/P102Snow/Prefabs/Buildings/PenCup_P102.prefab";
  static constexpr const char* kScribblePen = "Contents/P102Snow/Prefabs/Objects/Pen_P102_Scribble.prefab";
  static constexpr const char* kGlitterPen = "Contents/P102Snow/Prefabs/Objects/Pen_P102_Glitter.prefab";
  static constexpr const char* kPanelParticle = "Particles/Prefabs/p105/P105_Colorblocking.prefab";
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
