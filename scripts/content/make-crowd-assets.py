#!/usr/bin/env python3
"""Writes the big arenas' crowd assets under content/Crowd/ (little-endian, float32):

- Sets/Crowd_<k>.bytes, one per combined block: the block's scale (float32), nine copy counts
  (one byte per source mesh "Crowd/Meshes/Fan <i>"), then each copy's offset (x, y, z), source
  mesh 0's copies first;
- Layout.bytes: N and M (one byte each), then the first M objects (x, y, z, y rotation), then the
  others (set index, mirror flag, x, y, z, y rotation).

Run it after changing the tables; `--check` compares the checked-in files instead of writing
(the tests run it so)."""
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Crowd")

# Each block: scale and the copies of each source mesh, laid out in rows that step up and back
# like stands.
BLOCKS = [
    (1.0, [3, 2, 2, 3, 2, 2, 3, 2, 1]),
    (1.0, [2, 3, 2, 2, 3, 2, 2, 2, 2]),
    (1.1, [2, 2, 3, 2, 2, 3, 1, 3, 2]),
]
ROW = 10          # figures per row
SPACING = 0.7     # between figures in a row
ROW_DEPTH = 0.9   # between rows
ROW_RISE = 0.45   # each row stands this much higher

# The first three objects show blocks 0, 1, 2 along three sides of the ring; the others repeat
# blocks, mirrored where they face the other way.
LEADING = [((-3.5, 0.0, 9.0), 0.0), ((9.0, 0.0, 3.5), 90.0), ((3.5, 0.0, -9.0), 180.0)]
INSTANCES = [(0, 0, (3.5, 0.0, 9.0), 0.0), (1, 1, (9.0, 0.0, -3.5), 90.0),
             (2, 1, (-3.5, 0.0, -9.0), 180.0), (1, 0, (-9.0, 0.0, 3.5), 270.0),
             (0, 1, (-9.0, 0.0, -3.5), 270.0)]


def character_set(scale, counts):
    out = struct.pack("<f", scale) + bytes(counts)
    n = 0
    for count in counts:
        for _ in range(count):
            row, col = divmod(n, ROW)
            out += struct.pack("<fff", (col - (ROW - 1) / 2.0) * SPACING, row * ROW_RISE, row * ROW_DEPTH)
            n += 1
    return out


def layout():
    out = bytes([len(LEADING) + len(INSTANCES), len(LEADING)])
    for (x, y, z), yaw in LEADING:
        out += struct.pack("<ffff", x, y, z, yaw)
    for block, mirror, (x, y, z), yaw in INSTANCES:
        out += bytes([block, mirror]) + struct.pack("<ffff", x, y, z, yaw)
    return out


def files():
    out = {os.path.join("Sets", "Crowd_%d.bytes" % k): character_set(s, c) for k, (s, c) in enumerate(BLOCKS)}
    out["Layout.bytes"] = layout()
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, data in files().items():
        path = os.path.join(ROOT, name)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("crowd assets differ from scripts/content/make-crowd-assets.py: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
