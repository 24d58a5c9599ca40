/*
 * Checks two small templates: enum lookup by position, including the error text for a position
 * outside the enum, and a two-level dictionary whose inner level appears on first indexing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameEnums.h"
#include "core/pool/EnumHelper.h"
#include "core/pool/MultiKeyDictionary.h"

using Orvane::EnumHelper;

TEST(EnumHelperTest, GivesValuesInDeclarationOrderAndRejectsIndicesOutside) {
  EXPECT_EQ(EnumHelper::GetEnumByIndex<MODE_TYPE>(0), MODE_TYPE::NONE);
  EXPECT_EQ(EnumHelper::GetEnumByIndex<MODE_TYPE>(5), MODE_TYPE::FREE_RIDE);

  // Valid positions run from 0 to 5, so these are the nearest bad ones on each side.
  for (int index : {-1, 6}) {
    try {
      EnumHelper::GetEnumByIndex<MODE_TYPE>(index);
      ADD_FAILURE() << "no error for index " << index;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()), "Index " + std::to_string(index) + " no MODE_TYPE.");
    }
  }
}

TEST(MultiKeyDictionaryTest, IndexerMakesTheInnerDictionaryAndContainsKeyNeedsBothKeys) {
  Orvane::MultiKeyDictionary<int, std::string, float> table;
  EXPECT_FALSE(table.ContainsKey(1, "a"));
  // Indexing alone creates the inner dictionary for key 1.
  EXPECT_TRUE(table[1].empty());
  table[1]["a"] = 2.5f;
  EXPECT_TRUE(table.ContainsKey(1, "a"));
  EXPECT_FALSE(table.ContainsKey(1, "b"));
  EXPECT_FALSE(table.ContainsKey(2, "a"));
}
