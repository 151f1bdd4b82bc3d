"""The one PNG writer of the art scripts (textures, icons): 8-bit RGB or RGBA, unfiltered rows,
zlib level 9, no metadata, so the same pixels always give the same bytes. Standard library only."""
import struct
import zlib

COLOUR_TYPES = {3: 2, 4: 6}  # channels: PNG colour type (truecolour, truecolour with alpha)


def write_png(path, width, height, rows, channels):
    """Writes `rows` (top row first, each `width` * `channels` bytes) to `path` as a PNG."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, COLOUR_TYPES[channels], 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
