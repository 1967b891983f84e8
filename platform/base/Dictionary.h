#pragma once
// A hash map whose iteration order is its slot order: insertion order, except that an insertion
// after a removal takes the most recently freed slot. Turn order and effect order depend on it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Short text keys hash as std::hash does, but a table with this hash always looks them up by
// hash: with std::hash<std::string> the standard library walks and compares every key of a table
// of up to 20 entries instead.
struct TextKeyHash {
  size_t operator()(const std::string& key) const { return std::hash<std::string_view>{}(key); }
};

template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
  struct Slot {
    std::optional<std::pair<K, V>> entry;
    size_t hash = 0;
    int32_t nextFree = -1;
  };

 public:
  using value_type = std::pair<K, V>;
  using key_type = K;
  using mapped_type = V;

  template <bool Const>
  class Iter {
    using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;
    using Ref = std::conditional_t<Const, const value_type&, value_type&>;
    using Ptr = std::conditional_t<Const, const value_type*, value_type*>;

   public:
    Iter(Owner* d, size_t i) : _d(d), _i(i) { Skip(); }
    Ref operator*() const { return *_d->_slots[_i].entry; }
    Ptr operator->() const { return &*_d->_slots[_i].entry; }
    Iter& operator++() {
      ++_i;
      Skip();
      return *this;
    }
    bool operator==(const Iter& o) const { return _i == o._i; }
    bool operator!=(const Iter& o) const { return _i != o._i; }

   private:
    void Skip() {
      while (_i < _d->_slots.size() && !_d->_slots[_i].entry) ++_i;
    }
    Owner* _d;
    size_t _i;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  Dictionary() = default;
  Dictionary(const Dictionary&) = default;
  Dictionary& operator=(const Dictionary&) = default;
  // A dictionary moved from is left empty and ready for use, its count and freed slots included.
  Dictionary(Dictionary&& o) noexcept
      : _slots(std::move(o._slots)), _table(std::move(o._table)), _count(o._count), _freeHead(o._freeHead) {
    o.Clear();
  }
  Dictionary& operator=(Dictionary&& o) noexcept {
    if (this != &o) {
      _slots = std::move(o._slots);
      _table = std::move(o._table);
      _count = o._count;
      _freeHead = o._freeHead;
      o.Clear();
    }
    return *this;
  }
  Dictionary(std::initializer_list<value_type> items) {
    for (auto& it : items) Add(it.first, it.second);
  }

  size_t size() const { return _count; }
  size_t Count() const { return _count; }
  bool empty() const { return _count == 0; }

  bool ContainsKey(const K& key) const { return Locate(key, Hash{}(key)) >= 0; }

  // Room for n entries without regrowing; the order and contents stay as they are.
  void Reserve(size_t n) {
    _slots.reserve(n);
    if (TableSizeFor(n) > _table.size()) Rehash(TableSizeFor(n));
  }

  // Adds a new key; false (nothing changed) when the key is present.
  bool Add(const K& key, V value) {
    const size_t hash = Hash{}(key);
    if (Locate(key, hash) >= 0) return false;
    Insert(key, hash, std::move(value));
    return true;
  }

  // Sets or adds.
  V& operator[](const K& key) {
    const size_t hash = Hash{}(key);
    if (const int64_t at = Locate(key, hash); at >= 0) return _slots[static_cast<size_t>(_table[static_cast<size_t>(at)])].entry->second;
    return Insert(key, hash, V{});
  }

  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  V* Find(const K& key) {
    const int64_t at = Locate(key, Hash{}(key));
    return at < 0 ? nullptr : &_slots[static_cast<size_t>(_table[static_cast<size_t>(at)])].entry->second;
  }
  const V* Find(const K& key) const {
    const int64_t at = Locate(key, Hash{}(key));
    return at < 0 ? nullptr : &_slots[static_cast<size_t>(_table[static_cast<size_t>(at)])].entry->second;
  }

  bool TryGetValue(const K& key, V& out) const {
    const V* v = Find(key);
    if (!v) return false;
    out = *v;
    return true;
  }

  const V& at(const K& key) const {
    const V* v = Find(key);
    if (!v) throw std::out_of_range("Dictionary key not found");
    return *v;
  }

  bool Remove(const K& key) {
    const int64_t at = Locate(key, Hash{}(key));
    if (at < 0) return false;
    const size_t slot = static_cast<size_t>(_table[static_cast<size_t>(at)]);
    Unlink(static_cast<size_t>(at));
    --_count;
    _slots[slot].entry.reset();
    _slots[slot].nextFree = _freeHead;
    _freeHead = static_cast<int32_t>(slot);
    return true;
  }

  void Clear() {
    _slots.clear();
    _table.clear();
    _count = 0;
    _freeHead = -1;
  }
  void clear() { Clear(); }

  std::vector<K> Keys() const {
    std::vector<K> out;
    for (auto& kv : *this) out.push_back(kv.first);
    return out;
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    for (auto& kv : *this) out.push_back(kv.second);
    return out;
  }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, _slots.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, _slots.size()); }

  bool operator==(const Dictionary& o) const {
    if (size() != o.size()) return false;
    for (auto& kv : *this) {
      const V* v = o.Find(kv.first);
      if (!v || !(*v == kv.second)) return false;
    }
    return true;
  }

 private:
  // The index is an open-addressed table of slot numbers (linear probing, -1 empty, at most
  // three quarters full), so an entry costs no allocation of its own and its key is held once.
  static size_t TableSizeFor(size_t n) {
    size_t size = 8;
    while (size * 3 < n * 4) size *= 2;
    return size;
  }
  // The table position a hash starts probing from; the multiply spreads hashes that differ only
  // in their high bits (whole numbers, enumerations).
  size_t Home(size_t hash) const { return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32) & (_table.size() - 1); }

  // The table position holding the key; -1 when absent.
  int64_t Locate(const K& key, size_t hash) const {
    if (_table.empty()) return -1;
    const size_t mask = _table.size() - 1;
    for (size_t i = Home(hash);; i = (i + 1) & mask) {
      const int32_t slot = _table[i];
      if (slot < 0) return -1;
      const Slot& s = _slots[static_cast<size_t>(slot)];
      if (s.hash == hash && s.entry->first == key) return static_cast<int64_t>(i);
    }
  }

  void Link(int32_t slot) {
    const size_t mask = _table.size() - 1;
    size_t i = Home(_slots[static_cast<size_t>(slot)].hash);
    while (_table[i] >= 0) i = (i + 1) & mask;
    _table[i] = slot;
  }

  // Empties a table position, moving back the entries after it that would no longer be found.
  void Unlink(size_t at) {
    const size_t mask = _table.size() - 1;
    size_t hole = at;
    _table[hole] = -1;
    for (size_t i = (hole + 1) & mask; _table[i] >= 0; i = (i + 1) & mask) {
      const size_t home = Home(_slots[static_cast<size_t>(_table[i])].hash);
      // The entry stays when its home lies cyclically after the hole, up to where it is.
      const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (stays) continue;
      _table[hole] = _table[i];
      _table[i] = -1;
      hole = i;
    }
  }

  void Rehash(size_t size) {
    _table.assign(size, -1);
    for (size_t k = 0; k < _slots.size(); ++k)
      if (_slots[k].entry) Link(static_cast<int32_t>(k));
  }

  V& Insert(const K& key, size_t hash, V value) {
    if (TableSizeFor(_count + 1) > _table.size()) Rehash(TableSizeFor(_count + 1));
    size_t slot;
    if (_freeHead >= 0) {
      slot = static_cast<size_t>(_freeHead);
      _freeHead = _slots[slot].nextFree;
      _slots[slot].nextFree = -1;
    } else {
      slot = _slots.size();
      _slots.emplace_back();
    }
    _slots[slot].entry.emplace(key, std::move(value));
    _slots[slot].hash = hash;
    Link(static_cast<int32_t>(slot));
    ++_count;
    return _slots[slot].entry->second;
  }

  std::vector<Slot> _slots;
  std::vector<int32_t> _table;
  size_t _count = 0;
  int32_t _freeHead = -1;
};

}  // namespace platform
