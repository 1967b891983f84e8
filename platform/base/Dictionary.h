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
#include <unordered_map>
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
  Dictionary(std::initializer_list<value_type> items) {
    for (auto& it : items) Add(it.first, it.second);
  }

  size_t size() const { return _index.size(); }
  size_t Count() const { return _index.size(); }
  bool empty() const { return _index.empty(); }

  bool ContainsKey(const K& key) const { return _index.count(key) != 0; }

  // Room for n entries without regrowing; the order and contents stay as they are.
  void Reserve(size_t n) {
    _slots.reserve(n);
    _index.reserve(n);
  }

  // Adds a new key; false (nothing changed) when the key is present.
  bool Add(const K& key, V value) {
    // One hashing finds the key or makes its index entry.
    auto [it, added] = _index.try_emplace(key, size_t{0});
    if (!added) return false;
    it->second = Place(key, std::move(value));
    return true;
  }

  // Sets or adds.
  V& operator[](const K& key) {
    auto [it, added] = _index.try_emplace(key, size_t{0});
    if (added) it->second = Place(key, V{});
    return _slots[it->second].entry->second;
  }

  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  V* Find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_slots[it->second].entry->second;
  }
  const V* Find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_slots[it->second].entry->second;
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
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    size_t slot = it->second;
    _index.erase(it);
    _slots[slot].entry.reset();
    _slots[slot].nextFree = _freeHead;
    _freeHead = static_cast<int32_t>(slot);
    return true;
  }

  void Clear() {
    _slots.clear();
    _index.clear();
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
  // The slot a new entry goes to; its index entry is the caller's.
  size_t Place(const K& key, V value) {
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
    return slot;
  }

  std::vector<Slot> _slots;
  std::unordered_map<K, size_t, Hash> _index;
  int32_t _freeHead = -1;
};

}  // namespace platform
