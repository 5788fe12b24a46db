#include "store/FlatIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// A key whose hash the test chooses, so that keys collide at will.
struct ChosenHashKey
{
    std::uint64_t hash = 0;
    int id = 0;

    bool operator==(const ChosenHashKey& other) const { return hash == other.hash && id == other.id; }
};

std::uint64_t IndexHash(const ChosenHashKey& key)
{
    return key.hash;
}

// The same, with a value that marks empty slots instead of a flag.
struct MarkedChosenHashKey : ChosenHashKey
{
    static const MarkedChosenHashKey none;
};
const MarkedChosenHashKey MarkedChosenHashKey::none = [] {
    MarkedChosenHashKey key;
    key.hash = UINT64_MAX;
    key.id = -1;
    return key;
}();

TEST(FlatIndex, EmptyFindsNothingAndClearForgetsAll)
{
    FlatIndex<std::uint64_t, int> index;
    EXPECT_EQ(index.Find(0), nullptr);
    EXPECT_EQ(index.size(), 0u);
    *index.Insert(7) = 70;
    index.Clear();
    EXPECT_EQ(index.Find(7), nullptr);
    EXPECT_EQ(index.size(), 0u);
}

// Emptied, an index forgets its keys, flagged or marked, and takes new ones
// (the old ones among them) as values of their own.
TEST(FlatIndex, EmptiedIndexForgetsEveryKeyAndTakesNewOnes)
{
    FlatIndex<std::uint64_t, int> flagged;
    FlatIndex<MarkedChosenHashKey, int> marked;
    for (int key = 0; key < 100; ++key)
    {
        *flagged.Insert(static_cast<std::uint64_t>(key)) = key;
        *marked.Insert(MarkedChosenHashKey{{static_cast<std::uint64_t>(key % 7), key}}) = key;
    }
    flagged.Empty();
    marked.Empty();
    EXPECT_EQ(flagged.size(), 0u);
    EXPECT_EQ(marked.size(), 0u);
    int visited = 0;
    flagged.ForEach([&](std::uint64_t, int&) { ++visited; });
    marked.ForEach([&](const MarkedChosenHashKey&, int&) { ++visited; });
    EXPECT_EQ(visited, 0);
    for (int key = 0; key < 100; ++key)
    {
        EXPECT_EQ(flagged.Find(static_cast<std::uint64_t>(key)), nullptr);
        EXPECT_EQ(marked.Find(MarkedChosenHashKey{{static_cast<std::uint64_t>(key % 7), key}}), nullptr);
    }
    bool added = false;
    *flagged.Insert(5, &added) = -5;
    EXPECT_TRUE(added);
    EXPECT_EQ(*flagged.Find(5), -5);
    EXPECT_EQ(flagged.size(), 1u);
}

TEST(FlatIndex, InsertAddsOnceAndKeepsTheFirstValue)
{
    FlatIndex<std::uint64_t, std::string> index;
    bool added = false;
    *index.Insert(42, &added) = "first";
    EXPECT_TRUE(added);
    std::string* again = index.Insert(42, &added);
    EXPECT_FALSE(added);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, "first");
    EXPECT_EQ(index.size(), 1u);
}

// Zero, the largest key and every byte value in every byte of a key (the
// keys of texts) are keys like any other: no value stands for "empty".
TEST(FlatIndex, EveryByteValueInEveryPlaceIsAKey)
{
    FlatIndex<std::uint64_t, std::uint64_t> index;
    std::vector<std::uint64_t> keys = {0, UINT64_MAX};
    for (int place = 0; place < 8; ++place)
    {
        for (std::uint64_t byte = 1; byte < 256; ++byte)
            keys.push_back(byte << (8 * place));
    }
    for (const std::uint64_t key : keys)
        *index.Insert(key) = ~key;
    EXPECT_EQ(index.size(), keys.size());
    for (const std::uint64_t key : keys)
    {
        const std::uint64_t* value = index.Find(key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(*value, ~key);
    }
    EXPECT_EQ(index.Find(0x0101), nullptr);
}

// Keys that all start at the same slot, up to the fill limit of the smallest
// table (12 of 16 slots) and one past it: each is found by probing on, a key
// that is not there ends its search at an empty slot, and growing keeps all.
template <class Key>
Key MakeKey(std::uint64_t hash, int id)
{
    Key key;
    key.hash = hash;
    key.id = id;
    return key;
}

template <class Key>
void CheckCollidingKeys()
{
    FlatIndex<Key, int> index;
    ASSERT_TRUE(index.Reserve(12));
    for (int id = 0; id < 13; ++id)
    {
        for (const std::uint64_t hash : {0ull, 0x8000000000000000ull})
            *index.Insert(MakeKey<Key>(hash, id)) = id;
        if (id == 5)
        {
            // 12 keys: the table is as full as it gets.
            EXPECT_EQ(index.Find(MakeKey<Key>(0, 99)), nullptr);
            EXPECT_EQ(index.Find(MakeKey<Key>(0x8000000000000000ull, 99)), nullptr);
        }
    }
    EXPECT_EQ(index.size(), 26u);
    for (int id = 0; id < 13; ++id)
    {
        for (const std::uint64_t hash : {0ull, 0x8000000000000000ull})
        {
            const int* value = index.Find(MakeKey<Key>(hash, id));
            ASSERT_NE(value, nullptr) << hash << " " << id;
            EXPECT_EQ(*value, id);
        }
    }
    EXPECT_EQ(index.Find(MakeKey<Key>(0, 13)), nullptr);
}

TEST(FlatIndex, CollidingKeysUpToTheFillLimitAndPast)
{
    CheckCollidingKeys<ChosenHashKey>();
    CheckCollidingKeys<MarkedChosenHashKey>();
}

TEST(FlatIndex, GrowsFromNothingToManyKeys)
{
    FlatIndex<std::uint64_t, std::uint32_t> index;
    const std::uint32_t count = 200000;
    for (std::uint32_t i = 0; i < count; ++i)
        *index.Insert(std::uint64_t{i} * 0x10001) = i;
    EXPECT_EQ(index.size(), count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint32_t* value = index.Find(std::uint64_t{i} * 0x10001);
        ASSERT_NE(value, nullptr) << i;
        ASSERT_EQ(*value, i);
    }
    EXPECT_EQ(index.Find(std::uint64_t{count} * 0x10001), nullptr);

    std::uint64_t sum = 0;
    index.ForEach([&](std::uint64_t, std::uint32_t& value) { sum += value; });
    EXPECT_EQ(sum, std::uint64_t{count} * (count - 1) / 2);
}

} // namespace
