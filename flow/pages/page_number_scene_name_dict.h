#pragma once
// The page table: each page that has an engine scene, with the scene's name, in the one fixed
// order that the launch's warm-up scan and the debug page buttons follow; and which pages are
// sandbox pages.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/page_number.h"

class PageNumberSceneNameDict {
 public:
  using Entry = std::pair<PageNumber, std::string>;

  // The 16 pages with a scene, in table order.
  static const std::vector<Entry>& dict();
  static bool Contains(PageNumber page);
  // The page's scene name; empty (logged) for a page without a scene, which callers must not ask.
  static std::string GetSceneName(PageNumber page);
  // The first page of the table with that scene name; P000 when none has it.
  static PageNumber GetPageNumber(std::string_view sceneName);
  // A page of the table other than None, P008 (the doodling studio) and P100 (the welcome page).
  static bool IsSandboxScene(PageNumber page);
};
