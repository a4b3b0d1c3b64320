"""PNG files to and from RGBA8 Images (zlib only). Reads 8-bit grey, grey+alpha, RGB,
RGBA and palette pictures, not interlaced; writes RGBA8 with no metadata, so the same
pixels always give the same bytes."""

import struct
import zlib

from image import BYTES_PER_PIXEL, Image

SIGNATURE = b"\x89PNG\r\n\x1a\n"
COLOUR_GREY, COLOUR_RGB, COLOUR_PALETTE, COLOUR_GREY_ALPHA, COLOUR_RGBA = 0, 2, 3, 4, 6
CHANNELS = {COLOUR_GREY: 1, COLOUR_RGB: 3, COLOUR_PALETTE: 1, COLOUR_GREY_ALPHA: 2, COLOUR_RGBA: 4}
FILTER_NONE, FILTER_SUB, FILTER_UP, FILTER_AVERAGE, FILTER_PAETH = range(5)
COMPRESSION_LEVEL = 6
MAX_SIDE = 16384


class PngError(ValueError):
    """A file that is not a PNG this reader understands."""


def read_png(data, name="<png>"):
    """Decodes PNG bytes into an RGBA8 Image; PngError names the file and the fault."""
    if not data.startswith(SIGNATURE):
        raise PngError(f"{name}: not a PNG file")
    header, palette, transparency, compressed = _read_chunks(data, name)
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise PngError(f"{name}: IHDR: only 8-bit, non-interlaced pictures are read "
                       f"(depth {depth}, colour type {colour}, interlace {interlace})")
    if not 0 < width <= MAX_SIDE or not 0 < height <= MAX_SIDE:
        raise PngError(f"{name}: IHDR: size {width}x{height} is out of range")
    try:
        raw = zlib.decompress(compressed)
    except zlib.error as error:
        raise PngError(f"{name}: IDAT: {error}") from None
    channels = CHANNELS[colour]
    samples = _unfilter(raw, width * channels, height, channels, name)
    return Image(width, height, _to_rgba(samples, colour, palette, transparency, name))


def write_png(image):
    """Encodes an RGBA8 Image as PNG bytes."""
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, COLOUR_RGBA, 0, 0, 0)
    filtered = bytearray()
    previous = 0
    for y in range(image.height):
        row = bytes(image.row(y))
        kind, encoded = _best_filter(row, previous, image.stride)
        filtered.append(kind)
        filtered += encoded
        previous = int.from_bytes(row, "big")
    compressed = zlib.compress(bytes(filtered), COMPRESSION_LEVEL)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", compressed) + _chunk(b"IEND", b"")


def _chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def _read_chunks(data, name):
    header = None
    palette = b""
    transparency = b""
    compressed = bytearray()
    offset = len(SIGNATURE)
    while offset + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[offset : offset + 8])
        payload = data[offset + 8 : offset + 8 + length]
        crc = data[offset + 8 + length : offset + 12 + length]
        if len(payload) != length or len(crc) != 4:
            raise PngError(f"{name}: {kind.decode('latin-1')}: chunk is truncated")
        if struct.unpack(">I", crc)[0] != zlib.crc32(kind + payload):
            raise PngError(f"{name}: {kind.decode('latin-1')}: CRC mismatch")
        if kind == b"IHDR":
            if length != 13:
                raise PngError(f"{name}: IHDR: length {length}")
            header = struct.unpack(">IIBBBBB", payload)
        elif kind == b"PLTE":
            palette = payload
        elif kind == b"tRNS":
            transparency = payload
        elif kind == b"IDAT":
            compressed += payload
        elif kind == b"IEND":
            break
        offset += 12 + length
    else:
        raise PngError(f"{name}: IEND: missing (file truncated)")
    if header is None or not compressed:
        raise PngError(f"{name}: IHDR/IDAT: missing")
    return header, palette, transparency, bytes(compressed)


def _unfilter(raw, row_bytes, height, bpp, name):
    if len(raw) < (row_bytes + 1) * height:
        raise PngError(f"{name}: IDAT: {len(raw)} bytes of pixel data, {(row_bytes + 1) * height} expected")
    out = bytearray()
    prior = bytes(row_bytes)
    for y in range(height):
        start = y * (row_bytes + 1)
        kind = raw[start]
        line = raw[start + 1 : start + 1 + row_bytes]
        if kind == FILTER_NONE:
            current = bytes(line)
        elif kind == FILTER_UP:
            current = _bytewise_add(line, prior)
        elif kind == FILTER_SUB:
            current = _unfilter_sub(line, bpp)
        elif kind == FILTER_AVERAGE:
            current = _unfilter_average(line, prior, bpp)
        elif kind == FILTER_PAETH:
            current = _unfilter_paeth(line, prior, bpp)
        else:
            raise PngError(f"{name}: IDAT: row {y} has filter type {kind}")
        out += current
        prior = current
    return bytes(out)


def _high_bits(size):
    return int.from_bytes(b"\x80" * size, "big")


def _bytewise_add(a, b):
    # Adds two byte strings byte by byte (mod 256) in one big-integer operation.
    high = _high_bits(len(a))
    x, y = int.from_bytes(a, "big"), int.from_bytes(b, "big")
    low = ~high
    total = ((x & low) + (y & low)) ^ ((x ^ y) & high)
    return total.to_bytes(len(a), "big")


def _bytewise_subtract(x, y, size):
    high = _high_bits(size)
    low = ~high
    difference = ((x | high) - (y & low)) ^ ((x ^ y ^ high) & high)
    return (difference & ((1 << (8 * size)) - 1)).to_bytes(size, "big")


def _unfilter_sub(line, bpp):
    current = bytearray(line)
    for i in range(bpp, len(current)):
        current[i] = (current[i] + current[i - bpp]) & 0xFF
    return bytes(current)


def _unfilter_average(line, prior, bpp):
    current = bytearray(line)
    for i in range(len(current)):
        left = current[i - bpp] if i >= bpp else 0
        current[i] = (current[i] + ((left + prior[i]) >> 1)) & 0xFF
    return bytes(current)


def _unfilter_paeth(line, prior, bpp):
    current = bytearray(line)
    for i in range(len(current)):
        if i >= bpp:
            left, upper_left = current[i - bpp], prior[i - bpp]
        else:
            left = upper_left = 0
        up = prior[i]
        estimate = left + up - upper_left
        distance_left = abs(estimate - left)
        distance_up = abs(estimate - up)
        distance_corner = abs(estimate - upper_left)
        if distance_left <= distance_up and distance_left <= distance_corner:
            predictor = left
        elif distance_up <= distance_corner:
            predictor = up
        else:
            predictor = upper_left
        current[i] = (current[i] + predictor) & 0xFF
    return bytes(current)


def _best_filter(row, previous, stride):
    # Tries None, Sub and Up (each one big-integer operation) and keeps the one with the
    # most zero bytes: a cheap stand-in for "compresses best".
    value = int.from_bytes(row, "big")
    candidates = [
        (FILTER_NONE, row),
        (FILTER_SUB, _bytewise_subtract(value, value >> (8 * BYTES_PER_PIXEL), stride)),
        (FILTER_UP, _bytewise_subtract(value, previous, stride)),
    ]
    return max(candidates, key=lambda candidate: candidate[1].count(0))


def _to_rgba(samples, colour, palette, transparency, name):
    if colour == COLOUR_RGBA:
        return samples
    count = len(samples) // CHANNELS[colour]
    rgba = bytearray(count * BYTES_PER_PIXEL)
    if colour == COLOUR_RGB:
        for channel in range(3):
            rgba[channel::4] = samples[channel::3]
        rgba[3::4] = b"\xff" * count
    elif colour == COLOUR_GREY:
        for channel in range(3):
            rgba[channel::4] = samples
        rgba[3::4] = b"\xff" * count
    elif colour == COLOUR_GREY_ALPHA:
        for channel in range(3):
            rgba[channel::4] = samples[0::2]
        rgba[3::4] = samples[1::2]
    else:
        table = _palette_table(palette, transparency, name)
        if max(samples) >= len(table):
            raise PngError(f"{name}: PLTE: index {max(samples)} beyond {len(table)} entries")
        rgba = bytearray(b"".join(table[index] for index in samples))
    return bytes(rgba)


def _palette_table(palette, transparency, name):
    if not palette or len(palette) % 3:
        raise PngError(f"{name}: PLTE: missing or malformed")
    entries = len(palette) // 3
    alphas = transparency + b"\xff" * max(0, entries - len(transparency))
    return [palette[3 * i : 3 * i + 3] + alphas[i : i + 1] for i in range(entries)]
