// Object keys repeat: the records of a large document share a handful of
// names. The readers make one String node per distinct short key (recently
// seen) and let every member refer to it, which saves a node per member.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/lib/json/value.h"

namespace brambix::json {

class KeyCache {
 public:
  // The node of a key that is the input slice [offset, offset + length);
  // `plain` as Document::addInputString takes it.
  ValueId inputKey(Document& document, std::size_t offset, std::size_t length, bool plain = false) {
    if (length > kLongestCached) return document.addInputString(offset, length, plain);
    // Up to 16 bytes are known by their length and their first and last eight.
    const char* key = document.input().data() + offset;
    std::uint64_t head = 0, tail = 0;
    std::memcpy(&head, key, length < 8 ? length : 8);
    if (length > 8) std::memcpy(&tail, key + length - 8, 8);
    const std::uint64_t mixed = (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ length) * 0xFF51AFD7ED558CCDull;
    Slot& slot = slots_[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
    if (slot.idPlusOne != 0 && slot.length == length && slot.head == head && slot.tail == tail) {
      return slot.idPlusOne - 1;
    }
    const ValueId id = document.addInputString(offset, length, plain);
    slot = Slot{head, tail, static_cast<std::uint32_t>(length), id + 1};
    return id;
  }

 private:
  static constexpr std::size_t kLongestCached = 16;
  static constexpr unsigned kSlotBits = 10;

  struct Slot {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint32_t length;
    ValueId idPlusOne;  // 0: empty
  };

  std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};

}  // namespace brambix::json
