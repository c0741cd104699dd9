#!/usr/bin/env bash
# `brambix image-meta strip` of a 50 MB JPEG and `brambix video-meta strip` of a
# 50 MB MP4, side by side with cp of the same file: mean times (hyperfine), the
# ratio, and both peak memories. First checks that each clean copy keeps the
# original's image or media data byte for byte.
#
#   bash bench/metadata_strip.sh        (BRAMBIX picks the binary, BRAMBIX_BENCH_MB the size)
set -euo pipefail
cd "$(dirname "$0")/.."
BRAMBIX=${BRAMBIX:-build/native/brambix}
MB=${BRAMBIX_BENCH_MB:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$MB" <<'PY'
import os, random, struct, sys
work, mb = sys.argv[1], int(sys.argv[2])
random.seed(1)
body = bytes(random.randrange(255) for _ in range(1 << 16)) * (mb * 16)  # no FF: plain scan data
def seg(marker, data): return b'\xff' + bytes([marker]) + struct.pack('>H', len(data) + 2) + data
tiff = b'MM\x00\x2a\x00\x00\x00\x08\x00\x01' + struct.pack('>HHIHH', 274, 3, 1, 6, 0) + b'\0\0\0\0'
jpeg = (b'\xff\xd8' + seg(0xE0, b'JFIF\x00\x01\x02\x00\x00\x01\x00\x01\x00\x00') + seg(0xE1, b'Exif\0\0' + tiff)
        + seg(0xFE, b'a comment') + seg(0xDB, b'\x01' * 65) + seg(0xDA, b'\x01\x01\x00\x00\x3f\x00') + body + b'\xff\xd9')
open(os.path.join(work, 'photo.jpg'), 'wb').write(jpeg)
def box(kind, payload): return struct.pack('>I', len(payload) + 8) + kind + payload
mvhd = box(b'mvhd', b'\0' * 4 + struct.pack('>II', 3786825600, 3786825600) + b'\0' * 88)
udta = box(b'udta', box(b'\xa9xyz', struct.pack('>HH', 18, 0x15c7) + b'+48.8584+002.2945/'))
mp4 = box(b'ftyp', b'isom\0\0\0\0isom') + box(b'moov', mvhd + udta) + box(b'mdat', body)
open(os.path.join(work, 'clip.mp4'), 'wb').write(mp4)
PY

check() {
  local name=$1 input=$2 output=$3 tail=$4
  cmp -s <(tail -c "$tail" "$input") <(tail -c "$tail" "$output") || { echo "$name: the clean copy changed the data" >&2; exit 1; }
}
"$BRAMBIX" image-meta strip "$work/photo.jpg" -o "$work/photo-clean.jpg"
check image "$work/photo.jpg" "$work/photo-clean.jpg" $((MB * 1048576))
[ "$("$BRAMBIX" image-meta list "$work/photo-clean.jpg" | cut -f2 | tr '\n' ' ')" = "JFIF header Orientation " ] ||
  { echo "image: the clean copy still has metadata" >&2; exit 1; }
"$BRAMBIX" video-meta strip "$work/clip.mp4" -o "$work/clip-clean.mp4"
check video "$work/clip.mp4" "$work/clip-clean.mp4" $((MB * 1048576))
[ "$(stat -c %s "$work/clip.mp4")" = "$(stat -c %s "$work/clip-clean.mp4")" ] || { echo "video: size changed" >&2; exit 1; }

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1; }
run() {
  local name=$1 ours=$2 reference=$3 input=$4
  hyperfine -N --warmup 1 --runs 5 --export-json "$work/$name.json" "$ours" "$reference" >/dev/null
  python3 - "$work/$name.json" "$name" "$(stat -c %s "$input")" "$(peak $ours)" "$(peak $reference)" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))['results']
ours, ref = results[0]['mean'], results[1]['mean']
size = int(sys.argv[3]) / 1048576
print(f"{sys.argv[2]}: {size:.1f} MB file, brambix {ours * 1000:.1f} ms, cp {ref * 1000:.1f} ms, ratio {ours / ref:.2f}; "
      f"peak memory brambix {int(sys.argv[4]) / 1024:.1f} MB, cp {int(sys.argv[5]) / 1024:.1f} MB")
PY
}
run image "$BRAMBIX image-meta strip $work/photo.jpg -o $work/out.jpg" "cp $work/photo.jpg $work/copy.jpg" "$work/photo.jpg"
run video "$BRAMBIX video-meta strip $work/clip.mp4 -o $work/out.mp4" "cp $work/clip.mp4 $work/copy.mp4" "$work/clip.mp4"
