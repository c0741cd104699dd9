# The reference for bench/checksum.sh: CRC-32/ISO-HDLC of a file with python3's
# zlib.crc32, read in 1 MiB pieces, printed as brambix prints it.
import sys
import zlib

crc = 0
with open(sys.argv[1], "rb") as f:
    while piece := f.read(1 << 20):
        crc = zlib.crc32(piece, crc)
print(f"{crc:08X}")
