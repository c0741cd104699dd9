// The kind of address space a range of addresses belongs to, from the tables of
// special-purpose ranges.
#pragma once

#include <string>

#include "core/tools/ip-cidr/block.h"

namespace brambix::ip_cidr {

struct AddressType {
  std::string label;
  std::string detail;
};

// The first table range that holds the whole range, when no other one overlaps
// it only in part; "Mixed" when tables overlap it otherwise; else public space
// (IPv4) or reserved space (IPv6).
AddressType addressTypeOf(const Range& range);

// "A" to "E (reserved)", from the first octet.
std::string ipv4Class(std::uint32_t address);

}  // namespace brambix::ip_cidr
