/*
 * Translates pages to names and back through one table, from which the sorted list of values is
 * built too, so a new enum member needs a row here.
 */
#include "state/page_number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// The size must match the rows: with one row too few, the last entry would be value 0 with an
// empty name.
constexpr std::array<std::pair<PageNumber, std::string_view>, 21> kNames = {{
    {PageNumber::Human, "Human"}, {PageNumber::Pet, "Pet"},   {PageNumber::None, "None"},
    {PageNumber::P000, "P000"},   {PageNumber::P001, "P001"}, {PageNumber::P002, "P002"},
    {PageNumber::P006, "P006"},   {PageNumber::P008, "P008"}, {PageNumber::P009, "P009"},
    {PageNumber::P010, "P010"},   {PageNumber::P100, "P100"}, {PageNumber::P101, "P101"},
    {PageNumber::P102, "P102"},   {PageNumber::P103, "P103"}, {PageNumber::P104, "P104"},
    {PageNumber::P105, "P105"},   {PageNumber::P106, "P106"}, {PageNumber::P151, "P151"},
    {PageNumber::P152, "P152"},   {PageNumber::P153, "P153"}, {PageNumber::P154, "P154"},
}};

}  // namespace

std::string PageNumberName(PageNumber page) {
  for (const auto& [value, name] : kNames)
    if (value == page) return std::string(name);
  // A number without a row, such as 7, gives "7", which ParsePageNumber does not turn back into a
  // page.
  return std::to_string(static_cast<int32_t>(page));
}

std::optional<PageNumber> ParsePageNumber(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

const std::vector<PageNumber>& PageNumberValues() {
  static const std::vector<PageNumber> values = [] {
    std::vector<PageNumber> all;
    for (const auto& [value, name] : kNames) all.push_back(value);
    // As unsigned numbers -10 becomes 4294967286 and -1 becomes 4294967295, so Human follows P154
    // and None comes last.
    std::sort(all.begin(), all.end(), [](PageNumber a, PageNumber b) {
      return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
    });
    return all;
  }();
  return values;
}
