/*
 * Lends items out of a pool and takes them back, and counts the entries of a string-keyed
 * dictionary. The items are the addresses of three ints whose values play no part; a null result
 * means that nothing was found.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/ferrolis/collections/ArrayPicker.h"
#include "support/ferrolis/collections/LengthDictionary.h"

namespace voidhop {
namespace {

using testing::ElementsAre;

int a, b, c;

TEST(ArrayPicker, ReturnedItemsGoToTheEndOfThePool) {
    ArrayPicker<int*> picker;
    picker.init({&a, &b, &c});
    EXPECT_EQ(picker.getFromPool(&b), &b);
    EXPECT_EQ(picker.getFromPool(&b), nullptr);
    EXPECT_EQ(picker.getFromPoolAt(2), nullptr);
    EXPECT_TRUE(picker.isReservered(&b));

    picker.returnToPool(&b);
    // a is still in the pool and null is no item, so neither this call nor the next changes the
    // pool.
    picker.returnToPool(&a);
    picker.addToPool(nullptr);
    EXPECT_THAT(picker.getPool(), ElementsAre(&a, &c, &b));

    EXPECT_EQ(picker.getLastFromPool(), &b);
    EXPECT_EQ(picker.getFirstFromPool(), &a);
    // Items go back in the order they were taken, b before a.
    picker.returnAllToPool();
    EXPECT_THAT(picker.getPool(), ElementsAre(&c, &b, &a));
    EXPECT_EQ(picker.getItemsNum(), 3);
}

TEST(ArrayPicker, DrawsEveryOrderWithoutRepeats) {
    seedRandom(1);
    ArrayPicker<int*> picker;
    std::set<std::vector<int*>> orders;
    // Three items have 3! = 6 orders. The reserved list keeps the order of drawing, and the fixed
    // seed makes the rounds repeatable.
    for (int round = 0; round < 100; ++round) {
        picker.init({&a, &b, &c});
        while (picker.getRandomFromPool()) continue;
        ASSERT_THAT(picker.getReservedItems(), testing::UnorderedElementsAre(&a, &b, &c));
        orders.insert(picker.getReservedItems());
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST(LengthDictionary, CountsKeysAndOverwritesOnlyWhenAllowed) {
    LengthDictionary<int*> dictionary;
    dictionary.add("key", &a);
    dictionary.add("key", &b);
    dictionary.setOverwrite(false);
    dictionary.add("key", &c);
    // Keys differ by case, so this is a second entry.
    dictionary.add("KEY", &c);
    EXPECT_EQ(dictionary.get("key"), &b);
    EXPECT_EQ(dictionary.getLength(), 2);

    dictionary.remove("key");
    dictionary.remove("key");
    EXPECT_EQ(dictionary.get("key"), nullptr);
    EXPECT_EQ(dictionary.getLength(), 1);
}

}  // namespace
}  // namespace voidhop
