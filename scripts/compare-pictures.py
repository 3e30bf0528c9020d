#!/usr/bin/env python3
"""Prints how many pixels of two PNG pictures differ (the larger picture's
pixel count when their sizes differ). Reads 8-bit, non-interlaced PNGs as Qt
writes them, with Python's standard library only."""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # grey, RGB, grey+alpha, RGBA


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in CHANNELS or interlace:
                sys.exit(f"{path}: only 8-bit non-interlaced grey/RGB(A) pictures are read")
        elif kind == b"IDAT":
            idat += body
        pos += length + 12
    bpp = CHANNELS[colour]
    stride = width * bpp
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - bpp] if x >= bpp else 0
            up = previous[x]
            upper_left = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                row[x] = (row[x] + nearest) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, bpp, rows


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: compare-pictures.py A.png B.png")
    a, b = read_png(sys.argv[1]), read_png(sys.argv[2])
    if a[:3] != b[:3]:
        print(max(a[0] * a[1], b[0] * b[1]))
        return
    width, _, bpp, _ = a
    differing = 0
    for row_a, row_b in zip(a[3], b[3]):
        if row_a != row_b:
            differing += sum(row_a[x:x + bpp] != row_b[x:x + bpp] for x in range(0, width * bpp, bpp))
    print(differing)


if __name__ == "__main__":
    main()
