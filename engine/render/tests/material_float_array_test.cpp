/*
 * Checks that a material keeps float arrays by name, reads an unset one as empty and hands them on
 * in CopyPropertiesFromMaterial.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/material.h"

namespace {

TEST(MaterialFloatArrays, AreKeptByNameAndCopiedWithTheOtherProperties) {
  engine::Material a(nullptr);
  EXPECT_TRUE(a.GetFloatArray("_Waves").empty());
  EXPECT_FALSE(a.HasProperty("_Waves"));
  a.SetFloatArray("_Waves", std::vector<float>{0.25f, 0.75f});
  engine::Material b(nullptr);
  b.CopyPropertiesFromMaterial(a);
  EXPECT_EQ(b.GetFloatArray("_Waves"), (std::vector<float>{0.25f, 0.75f}));
  EXPECT_TRUE(b.HasProperty("_Waves"));
}

}  // namespace
