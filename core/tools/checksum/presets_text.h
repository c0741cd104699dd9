// How the Checksum tool describes a CRC preset's parameters.
#pragma once

#include <string>

#include "core/lib/checksum/crc.h"

namespace brambix::checksum {

// "Polynomial 0x4c11db7; initial value 0xffffffff; final XOR 0xffffffff; input/output reflected: true."
std::string presetParameters(const CrcPreset& preset);

}  // namespace brambix::checksum
