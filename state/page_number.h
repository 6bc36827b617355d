#pragma once
// The pages of the game. The member names are the texts of preference keys, analytics and the
// scene ids of the save files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PageNumber : int32_t {
  Human = -10,
  Pet = -9,
  None = -1,
  P000 = 0,
  P001 = 1,
  P002 = 2,
  P006 = 6,
  P008 = 8,
  P009 = 9,
  P010 = 10,
  P100 = 100,
  P101 = 101,
  P102 = 102,
  P103 = 103,
  P104 = 104,
  P105 = 105,
  P106 = 106,
  P151 = 151,
  P152 = 152,
  P153 = 153,
  P154 = 154,
};

// The member name ("P102"); a value without a member gives its number in decimal.
std::string PageNumberName(PageNumber page);
// The member of that exact name, or none.
std::optional<PageNumber> ParsePageNumber(std::string_view name);
// Every member in the order enumerations list their values: the non-negative ones in ascending
// order, then the negative ones (they sort as unsigned numbers).
const std::vector<PageNumber>& PageNumberValues();
