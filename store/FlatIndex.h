#ifndef PELGATH_FLATINDEX_H
#define PELGATH_FLATINDEX_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// A number key's own mix.  A key of another type gives its own IndexHash
// beside it, found by argument-dependent lookup.
inline std::uint64_t IndexHash(std::uint64_t key)
{
    return key;
}

// A slot tells that it holds a key by a flag beside it, unless the key type
// names a value that no key takes (a static member `none`, never inserted):
// that value then marks an empty slot, and the slot is smaller by the flag
// and its padding.
template <class Key, class = void>
struct KeyMarksEmptySlots : std::false_type
{
};
template <class Key>
struct KeyMarksEmptySlots<Key, std::void_t<decltype(Key::none)>> : std::true_type
{
};

// Values by key in one flat array: open addressing with linear probing in a
// power of two of slots, at most three quarters of them taken.  The import
// looks something up for every record, and a key met for the first time then
// costs one look into memory, not a chain of them as in a node-based map.
// Nothing is ever removed but all at once.
template <class Key, class Value>
class FlatIndex
{
public:
    const Value* Find(const Key& key) const
    {
        if (slots.empty())
            return nullptr;
        const Slot& slot = slots[SlotOf(key)];
        return slot.Used() ? &slot.value : nullptr;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // The key's value, added as Value{} when the key is new (then `added` is
    // set); nullptr, with the index as it was, when there is no memory for a
    // larger one.
    Value* Insert(const Key& key, bool* added = nullptr)
    {
        if (added != nullptr)
            *added = false;
        if (!Reserve(taken + 1))
            return nullptr;
        Slot& slot = slots[SlotOf(key)];
        if (!slot.Used())
        {
            slot.Take(key);
            ++taken;
            if (added != nullptr)
                *added = true;
        }
        return &slot.value;
    }

    // Room for `count` keys in all without growing; false when there is no
    // memory for it.
    bool Reserve(std::size_t count)
    {
        if (count * 4 <= slots.size() * 3)
            return true;
        std::size_t size = minimumSlots;
        int sizeBits = minimumBits;
        while (size * 3 < count * 4)
        {
            size *= 2;
            ++sizeBits;
        }
        std::vector<Slot> grown;
        try
        {
            grown.resize(size);
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
        grown.swap(slots);
        bits = sizeBits;
        for (const Slot& kept : grown)
        {
            if (kept.Used())
                slots[SlotOf(kept.key)] = kept;
        }
        return true;
    }

    // Every key and its value, in no particular order.
    template <class Visit>
    void ForEach(Visit visit)
    {
        for (Slot& slot : slots)
        {
            if (slot.Used())
                visit(std::as_const(slot.key), slot.value);
        }
    }

    std::size_t size() const { return taken; }

    // Every key gone, the room kept for the next keys.
    void Empty()
    {
        std::fill(slots.begin(), slots.end(), Slot{});
        taken = 0;
    }

    void Clear()
    {
        std::vector<Slot>().swap(slots);
        taken = 0;
        bits = 0;
    }

private:
    struct FlaggedSlot
    {
        Key key{};
        Value value{};
        bool used = false;

        bool Used() const { return used; }
        void Take(const Key& taken) { *this = FlaggedSlot{taken, Value{}, true}; }
    };
    struct MarkedSlot
    {
        Key key = Key::none;
        Value value{};

        bool Used() const { return !(key == Key::none); }
        void Take(const Key& taken) { *this = MarkedSlot{taken, Value{}}; }
    };
    using Slot = std::conditional_t<KeyMarksEmptySlots<Key>::value, MarkedSlot, FlaggedSlot>;

    static constexpr std::size_t minimumSlots = 16;
    static constexpr int minimumBits = 4;

    // Fibonacci hashing: the product's top bits depend on every bit of the
    // mixed key, so keys that differ only in their last bytes (designations
    // of one declination, say) do not crowd together.
    std::size_t FirstSlot(const Key& key) const
    {
        return static_cast<std::size_t>((IndexHash(key) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    // The key's slot, or the empty one where it would go.  The mask from the
    // bits, not from the vector's size: that is a division by the slot's size.
    std::size_t SlotOf(const Key& key) const
    {
        const std::size_t mask = (std::size_t{1} << bits) - 1;
        std::size_t index = FirstSlot(key);
        while (slots[index].Used() && !(slots[index].key == key))
            index = (index + 1) & mask;
        return index;
    }

    std::vector<Slot> slots;
    std::size_t taken = 0;
    int bits = 0;
};

#endif
