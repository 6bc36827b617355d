/*
 * Builds picture paths and row keys for the loading curtain, falls back to the welcome row when a
 * page has none, and gathers the pictures to preload.
 */
#include "config/loading_template.h"

#include <set>

std::string LoadingTemplate::IconPath(std::string_view pictureName) {
  return "Contents/Loading/Textures/Icons/" + std::string(pictureName) + ".dyn";
}

std::string LoadingTemplateByte::Key(std::string_view pageName, int32_t variant) {
  std::string key = std::string(pageName) + "_00" + std::to_string(variant);
  // This tests a prefix, not the whole page name, so "P1002" with variant 3 also gives the welcome
  // key.
  if (key.starts_with("P100")) return std::string(kWelcomeKey);
  return key;
}

const LoadingTemplate& LoadingTemplateByte::GetCurtainRow(std::string_view pageName, int32_t variant) {
  if (const LoadingTemplate* row = Instance().Tem(Key(pageName, variant))) return *row;
  return TemOrDefault(kWelcomeKey);
}

std::vector<std::string> LoadingTemplateByte::PreloadIconPaths(std::span<const std::string> pageNames) {
  std::vector<std::string> paths;
  std::set<std::string, std::less<>> seen;
  auto add = [&](std::string_view name) {
    // An empty name stands for no picture, so there is nothing to load.
    if (name.empty()) return;
    std::string path = LoadingTemplate::IconPath(name);
    // The set drops repeats while the vector keeps first-seen order; the path is copied into the
    // set before it is moved into the vector.
    if (seen.insert(path).second) paths.push_back(std::move(path));
  };
  LoadingTemplateByte& table = Instance();
  for (const std::string& page : pageNames) {
    for (int32_t variant = 1; variant <= 3; ++variant) {
      // A variant without a row is skipped, with no fallback to the welcome row as in
      // `GetCurtainRow`.
      const LoadingTemplate* row = table.Tem(page + "_00" + std::to_string(variant));
      if (!row) continue;
      add(row->LoadingIcon);
      add(row->Default);
      for (std::string_view icon : row->ElementIcons()) add(icon);
    }
  }
  return paths;
}
