/*
 * Checks the full names produced from types and the shortening of names given as plain strings.
 */
#include "engine/arch/type_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace naming {
// These types sit in a named namespace so that their full names have a predictable prefix.
struct Item {};
template <class T>
struct Box {};
struct Outer {
  struct Inner {};
};
}  // namespace naming

namespace {

TEST(TypeName, FullNamesKeepTheirNamespaces) {
  EXPECT_EQ(engine::arch::TypeName<naming::Item>(), "naming::Item");
  EXPECT_EQ(engine::arch::TypeName<naming::Outer::Inner>(), "naming::Outer::Inner");
  EXPECT_EQ(engine::arch::TypeName<naming::Box<naming::Item>>(), "naming::Box<naming::Item>");
  EXPECT_EQ(engine::arch::TypeName<int>(), "int");
}

TEST(TypeName, ShortNamesDropNamespacesButNotTemplateArguments) {
  struct Case {
    std::string full;
    std::string bare;
  };
  // In the Map case the separators all lie inside brackets except the one after "a", so only "a::"
  // is cut off.
  const std::vector<Case> cases = {
      {"Item", "Item"},
      {"naming::Item", "Item"},
      {"naming::Outer::Inner", "Inner"},
      {"naming::Box<naming::Item>", "Box<naming::Item>"},
      {"(anonymous namespace)::Local", "Local"},
      {"a::Map<a::K, b::V<c::W> >", "Map<a::K, b::V<c::W> >"},
  };
  // The full name is added to the failure message to show which case broke.
  for (const Case& c : cases) EXPECT_EQ(engine::arch::ShortTypeName(c.full), c.bare) << c.full;
}

}  // namespace
