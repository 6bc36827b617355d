#pragma once
// The common popups' content, drawn from plain shapes: the settings panel (its board, button
// tiles, icons and close button) and the parental gate's keypad, with their templates
// "GameSettingPanel", "ParentControlL" and "ParentControlP" below "content/Resources/". The
// templates carry the object names the panels bind: "mask", "container", "closeBtn", the
// settings buttons by their names, the gate's titles, its entry slots "display0" to "display2" and
// its ten keys named by their digits. DrawAll writes them all below "content/".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/content_pictures.h"

class ContentPanels {
 public:
  static const std::vector<ContentPictures::Picture>& Pictures();
  // The settings panel's template, and the gate's for a landscape or a portrait screen.
  static std::string SettingPanelTemplate();
  static std::string GateTemplate(bool landscape);
  // Every file by its path below "content/", with its bytes.
  static std::vector<std::pair<std::string, std::string>> Files();
  static bool DrawAll(const std::filesystem::path& contentFolder);
};
