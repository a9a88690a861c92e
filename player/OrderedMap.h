#pragma once
// A small map that keeps its entries in the order they were added, as the stored dictionaries do:
// a database read back lists its entries in the order they were written.
#include <algorithm>
#include <utility>
#include <vector>

namespace ravenmark {

template <typename K, typename V>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            (*this)[entry.first] = entry.second;
    }

    // The value of `key`, added with a default value at the end when missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    V* Find(const K& key) {
        for (Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    bool Erase(const K& key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    // Adds an entry without looking for an earlier one of the same key (reading stored data, where
    // a duplicate key is refused before this is called).
    void Append(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace ravenmark
