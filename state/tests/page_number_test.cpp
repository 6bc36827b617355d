/*
 * Checks the conversion between page numbers and their names in both directions, and the order in
 * which the values are listed.
 */
#include "state/page_number.h"

#include <gtest/gtest.h>

TEST(PageNumber, NamesAreTheMemberNames) {
  struct Case {
    PageNumber page;
    const char* name;
  };
  const Case cases[] = {
      {PageNumber::Human, "Human"}, {PageNumber::Pet, "Pet"},   {PageNumber::None, "None"},
      {PageNumber::P000, "P000"},   {PageNumber::P102, "P102"}, {PageNumber::P154, "P154"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageNumberName(c.page), c.name);
    EXPECT_EQ(ParsePageNumber(c.name), c.page);
  }
  // A value without a member is named by its digits, but digits are not parsed back, and parsing
  // minds the case.
  EXPECT_EQ(PageNumberName(static_cast<PageNumber>(107)), "107");
  EXPECT_FALSE(ParsePageNumber("p102"));
  EXPECT_FALSE(ParsePageNumber("102"));
}

TEST(PageNumber, ValuesListTheNonNegativeMembersFirstThenTheNegativeOnes) {
  const std::vector<PageNumber>& values = PageNumberValues();
  // Indexes 0 to 17 hold the 18 non-negative members, 18 to 20 the three negative ones.
  ASSERT_EQ(values.size(), 21u);
  EXPECT_EQ(values.front(), PageNumber::P000);
  EXPECT_EQ(values[1], PageNumber::P001);
  EXPECT_EQ(values[17], PageNumber::P154);
  EXPECT_EQ(values[18], PageNumber::Human);
  EXPECT_EQ(values[19], PageNumber::Pet);
  EXPECT_EQ(values[20], PageNumber::None);
}
