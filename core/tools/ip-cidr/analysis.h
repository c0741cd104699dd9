// What the calculator tells about a block: its addresses, counts, type, and the
// labelled rows the view and `brambix ip analyze` show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/ip-cidr/address_types.h"
#include "core/tools/ip-cidr/block.h"

namespace brambix::ip_cidr {

struct Analysis {
  int version = 4;
  int bits = 32;
  U128 address = 0;
  int prefix = 32;
  bool hostBitsSet = false;
  U128 network = 0;
  U128 last = 0;
  std::optional<U128> broadcast;  // IPv4 blocks of four addresses or more
  U128 firstHost = 0;
  U128 lastHost = 0;
  U128 netmask = 0;
  U128 wildcard = 0;
  Count total;
  Count usable;
  std::string hostNote;
  AddressType type;
  std::string ipv4Class;  // IPv4 only

  Range range() const { return {version, network, last}; }
};

Result<Analysis> analyzeBlock(std::u16string_view text);
Analysis analyze(const Block& block);

// One value row: what is shown, and what its copy button copies (empty: nothing).
// `binaryPrefix` is set on binary rows: the bits of each group up to it are network bits.
struct ValueRow {
  std::string label;
  std::string shown;
  std::string copied;
  int binaryPrefix = -1;
};

// "<address> is a host in the block <cidr>.", when the address is not the network's.
std::optional<std::string> hostInBlockLine(const Analysis& analysis);
// The first card's rows: CIDR block, network, broadcast or last address, hosts, masks, counts.
std::vector<ValueRow> blockRows(const Analysis& analysis);
// The entered address in other forms.
std::vector<ValueRow> representationRows(const Analysis& analysis);

enum class Containment { Inside, Partial, Outside };
Result<Containment> containsCheck(const Analysis& analysis, std::u16string_view text);
std::string containmentText(Containment verdict);

}  // namespace brambix::ip_cidr
