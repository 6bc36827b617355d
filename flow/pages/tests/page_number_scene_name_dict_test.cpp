/*
 * Pins the fixed table between page numbers and scene names in both directions, together with the
 * sandbox flag. The first test goes through every page, the second fixes the order of enumeration,
 * and the last covers lookups that fail. A log capture separates quiet lookups from those that
 * have to report something.
 */
#include "flow/pages/page_number_scene_name_dict.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

TEST(PageNumberSceneNameDict, EveryPageMapsToItsSceneAndBack) {
  struct Case {
    PageNumber page;
    const char* scene;  // empty: the page has no scene
    bool sandbox;
  };
  const Case cases[] = {
      {PageNumber::Human, "Human", true},        {PageNumber::Pet, "Pet", true},
      {PageNumber::None, "", false},             {PageNumber::P000, "", false},
      {PageNumber::P001, "P001Main", true},      {PageNumber::P002, "", false},
      {PageNumber::P006, "P006PetRoom", true},   {PageNumber::P008, "P008Doodling", false},
      {PageNumber::P009, "", false},             {PageNumber::P010, "", false},
      {PageNumber::P100, "P100Welcome", false},  {PageNumber::P101, "P101Main", true},
      {PageNumber::P102, "P102Snow", true},      {PageNumber::P103, "P103Planting", true},
      {PageNumber::P104, "P104Sweets", true},    {PageNumber::P105, "P105SnowPark", true},
      {PageNumber::P106, "P106Horse", true},     {PageNumber::P151, "P151Market", true},
      {PageNumber::P152, "P152Cloth", true},     {PageNumber::P153, "P153Gift", true},
      {PageNumber::P154, "P154Hair", true},
  };
  // Ties the table to the list of page numbers: a page added there fails here until it has a row
  // of its own.
  ASSERT_EQ(std::size(cases), PageNumberValues().size());
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(PageNumberName(c.page));
    std::string scene = c.scene;
    EXPECT_EQ(PageNumberSceneNameDict::Contains(c.page), !scene.empty());
    EXPECT_EQ(PageNumberSceneNameDict::IsSandboxScene(c.page), c.sandbox);
    // Asking for the scene of a page without one writes to the log, which would break the check
    // for an empty log after the loop.
    if (scene.empty()) continue;
    EXPECT_EQ(PageNumberSceneNameDict::GetSceneName(c.page), scene);
    EXPECT_EQ(PageNumberSceneNameDict::GetPageNumber(scene), c.page);
  }
  EXPECT_TRUE(log.Entries().empty());
}

TEST(PageNumberSceneNameDict, EnumeratesInTheFixedTableOrder) {
  std::vector<std::string> names;
  for (const auto& [page, scene] : PageNumberSceneNameDict::dict()) names.push_back(PageNumberName(page));
  EXPECT_EQ(names, (std::vector<std::string>{"Human", "Pet", "P001", "P006", "P008", "P100", "P101", "P102",
                                             "P103", "P104", "P105", "P106", "P151", "P152", "P153", "P154"}));
}

TEST(PageNumberSceneNameDict, UnknownSceneIsP000AndSceneOfPageWithoutOneIsLoggedEmpty) {
  // A failed lookup gives P000 and not None. P000 has no scene itself, so the answer cannot be
  // mistaken for a match.
  EXPECT_EQ(PageNumberSceneNameDict::GetPageNumber("P107Nowhere"), PageNumber::P000);
  EXPECT_EQ(PageNumberSceneNameDict::GetPageNumber(""), PageNumber::P000);
  // Opened after the two lookups above, so the single entry counted below belongs to the lookup of
  // P002.
  engine::LogCapture log;
  EXPECT_EQ(PageNumberSceneNameDict::GetSceneName(PageNumber::P002), "");
  EXPECT_EQ(log.Entries().size(), 1u);
}
