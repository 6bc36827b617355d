#pragma once
// The content of the magic room's toys on the snow village's magic-room right screen, drawn and
// built from plain shapes: the telescope and its starry sky, the hat with its sparkle, the letter
// with its ten pages, the music box with its two tunes' effects, the beauty box with its looks and
// its key, the magic carpet with its looks and sparkles, the magic paper with its three texts and
// the two pens, the broom on its stand and an elf. DrawAll writes them below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class ContentMagicToys {
 public:
  static constexpr const char* kFolder = "Contents/P102Snow/Prefabs/P007Magic/";
  static constexpr const char* kTelescopePath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Telescope.prefab";
  static constexpr const char* kHatPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Hat.prefab";
  static constexpr const char* kLetterPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Letter.prefab";
  static constexpr const char* kMusicBoxPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_MusicBox.prefab";
  static constexpr const char* kBoxPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_BeautyBox.prefab";
  static constexpr const char* kKeyPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_BeautyBoxKey.prefab";
  static constexpr const char* kCarpetPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_MagicCarpet.prefab";
  static constexpr const char* kPaperPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Paper.prefab";
  static constexpr const char* kSpecPenPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_SpecMagicPen.prefab";
  static constexpr const char* kPenPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Pen.prefab";
  static constexpr const char* kBroomPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Broom.prefab";
  static constexpr const char* kStandPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_BroomStand.prefab";
  static constexpr const char* kElfPath = "Contents/P102Snow/Prefabs/P007Magic/Obj_P007_Elf.prefab";

  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
