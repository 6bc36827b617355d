/*
 * Checks the row layout of the tables in AllConfigTables by visiting them as types: rows are
 * filled through VisitFields, written with ToBytes, read back and compared column by column.
 * MakeRow and ColumnTexts walk the same fields, so a new column joins the round trip by itself. A
 * round trip cannot notice a wrong column order, since writer and reader would agree on it, so
 * fixed lists of counts and positions check that separately.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <string>
#include <vector>

#include "config/config_tables.h"
#include "config_test_support.h"

namespace {

// A value for column `index` of a row, different for every column, row and type.
template <class F>
F ColumnValue(size_t index, int row) {
  // Column 5 of row 2 gives 205. Numbers stay distinct while a table has at most 100 columns; the
  // widest listed below has 39.
  const int n = static_cast<int>(index) + 100 * row;
  if constexpr (std::is_same_v<F, std::string>) {
    // One long text per row exercises the multi-byte length prefix.
    return index == 1 ? std::string(150 + row, 'L') : "c" + std::to_string(n) + "·汉";
  } else if constexpr (std::is_same_v<F, int32_t>) {
    // Even numbers land near the top of the int32 range, with 0 giving its maximum, and odd ones
    // are negative, so both the sign and all four bytes are exercised.
    return n % 2 == 0 ? 2147483647 - n : -1000003 * n;
  } else if constexpr (std::is_same_v<F, float>) {
    return (n % 2 == 0 ? 1.0f : -1.0f) * (static_cast<float>(n) + 0.1f);
  } else {
    return n % 2 == 0;
  }
}

template <class Row>
Row MakeRow(int rowIndex) {
  Row row;
  size_t index = 0;
  // The value depends on the position in the visit, because index moves on once per field.
  auto fill = [&]<class F>(const char*, F& field) { field = ColumnValue<F>(index++, rowIndex); };
  row.VisitFields(fill);
  return row;
}

// Every column as text, floats by their bits, so rows compare column by column.
template <class Row>
std::vector<std::string> ColumnTexts(const Row& row) {
  std::vector<std::string> texts;
  auto collect = [&]<class F>(const char* name, F& field) {
    std::string value;
    if constexpr (std::is_same_v<F, std::string>) {
      value = field;
    } else if constexpr (std::is_same_v<F, float>) {
      // std::to_string prints six decimals and would hide a small difference; the bits show any
      // change.
      value = "f" + std::to_string(std::bit_cast<uint32_t>(field));
    } else {
      value = std::to_string(field);
    }
    texts.push_back(std::string(name) + "=" + value);
  };
  // VisitFields hands out mutable references and so needs a non-const row. The cast is sound
  // because collect only reads.
  const_cast<Row&>(row).VisitFields(collect);
  return texts;
}

}  // namespace

using TableRowsTest = ConfigTablesTest;

TEST_F(TableRowsTest, EveryTableReadsBackEveryColumnItWrote) {
  // The type_identity argument carries the table type into the lambda without building a table.
  AllConfigTables::ForEach([]<class Table>(std::type_identity<Table>) {
    using Row = typename Table::Row;
    SCOPED_TRACE(Table::kClassName);
    std::vector<Row> rows = {MakeRow<Row>(0), MakeRow<Row>(1), MakeRow<Row>(2)};
    const std::string bytes = Table::ToBytes(rows);
    // A failed ASSERT leaves only this lambda, so the tables after it are still checked.
    ASSERT_TRUE(Table::ReloadByBytes(bytes, ""));
    const std::vector<const Row*> read = Table::Instance().Arr();
    ASSERT_EQ(read.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(ColumnTexts(*read[i]), ColumnTexts(rows[i]));
      // Tem has to return the very row that Arr lists. The keys differ by row, as column 0 gives
      // 0, 100 and 200 in its text.
      EXPECT_EQ(Table::Instance().Tem(rows[i].key), read[i]);
    }
  });
}

TEST_F(TableRowsTest, EveryTableHasItsColumnCountAndAKeyFirst) {
  const std::map<std::string_view, size_t> expected = {
      {"BodyConfigTemplateByte", 4},   {"CommonTemplateByte", 17},
      {"DoodlingTemplateByte", 12},    {"DressNowearForMermaidsTemplateByte", 3},
      {"DressOutfitTemplateByte", 39}, {"HairstyleTemplateByte", 2},
      {"HiddenSlotsTemplateByte", 2},  {"LoadingTemplateByte", 5},
      {"NpcEmojiTemplateByte", 13},    {"P004DrinkMixTemplateByte", 10},
      {"P007ColorMixTemplateByte", 3}, {"PenTemplateByte", 31},
      {"PenTypeTemplateByte", 26},     {"PetGrownDecoInfoTemplateByte", 22},
      {"PetInfoTemplateByte", 23},     {"PetKidDecoInfoTemplateByte", 22},
      {"SoundTemplateByte", 4},        {"StringsTemplateByte", 3},
  };
  size_t tables = 0;
  AllConfigTables::ForEach([&]<class Table>(std::type_identity<Table>) {
    SCOPED_TRACE(Table::kClassName);
    ++tables;
    const std::vector<ColumnInfo>& columns = Table::Row::Columns();
    // Asserted first because at() throws for a table that is not in the list.
    ASSERT_TRUE(expected.contains(Table::kClassName));
    EXPECT_EQ(columns.size(), expected.at(Table::kClassName));
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns[0].name, "key");
    EXPECT_EQ(columns[0].type, ColumnType::Text);
  });
  // Catches the opposite case, a table that is listed above but no longer visited.
  EXPECT_EQ(tables, expected.size());
}

TEST_F(TableRowsTest, ColumnsThatStandOutOfOrderKeepTheirFilePosition) {
  struct Case {
    // Names a column by its position in the file. A column that moved would shift the values of
    // existing files into the wrong fields.
    const std::vector<ColumnInfo>& columns;
    size_t number;  // 1-based, as in the file
    std::string_view name;
    ColumnType type;
  };
  const Case cases[] = {
      {P004DrinkMixTemplate::Columns(), 4, "remark", ColumnType::Text},
      {DressOutfitTemplate::Columns(), 16, "HairColor", ColumnType::Text},
      {DressOutfitTemplate::Columns(), 24, "RoleAudio", ColumnType::Text},
      {DressOutfitTemplate::Columns(), 39, "Sort", ColumnType::Int32},
      {PenTemplate::Columns(), 11, "drawParticle", ColumnType::Bool},
      {PenTemplate::Columns(), 31, "remark", ColumnType::Text},
      {PenTypeTemplate::Columns(), 12, "ParticleType", ColumnType::Int32},
      {PetInfoTemplate::Columns(), 23, "Sort", ColumnType::Int32},
      {CommonTemplate::Columns(), 16, "RATE_NEW_VERSION_RATE_AGAIN", ColumnType::Bool},
      {BodyConfigTemplate::Columns(), 3, "SaturationParm", ColumnType::Float32},
      {DoodlingTemplate::Columns(), 12, "remark", ColumnType::Text},
      {PetKidDecoInfoTemplate::Columns(), 22, "Rabbit", ColumnType::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.number));
    // Keeps the index below in range when a table has lost columns.
    ASSERT_GE(c.columns.size(), c.number);
    EXPECT_EQ(c.columns[c.number - 1].name, c.name);
    EXPECT_EQ(c.columns[c.number - 1].type, c.type);
  }
}

// A pet kind is looked up by the same name in either table, so the names must agree position by
// position.
TEST_F(TableRowsTest, TheTwoDecorationTablesShareTheirColumns) {
  const std::vector<ColumnInfo>& kid = PetKidDecoInfoTemplate::Columns();
  const std::vector<ColumnInfo>& grown = PetGrownDecoInfoTemplate::Columns();
  ASSERT_EQ(kid.size(), grown.size());
  for (size_t i = 0; i < kid.size(); ++i) EXPECT_EQ(kid[i].name, grown[i].name);
}
