"""An RGBA8 picture in memory (rows top to bottom, straight alpha) and the pixel
operations the atlas builders need: crop, blit, quarter turns, edge extrusion and
the box of visible pixels."""

BYTES_PER_PIXEL = 4


class Image:
    """width x height pixels, 4 bytes each (R, G, B, A), row-major from the top row."""

    def __init__(self, width, height, pixels=None):
        if width < 0 or height < 0:
            raise ValueError(f"image size {width}x{height} is negative")
        self.width = width
        self.height = height
        size = width * height * BYTES_PER_PIXEL
        if pixels is None:
            pixels = bytearray(size)
        elif len(pixels) != size:
            raise ValueError(f"{len(pixels)} bytes do not make a {width}x{height} RGBA image")
        self.pixels = bytearray(pixels)

    @property
    def stride(self):
        return self.width * BYTES_PER_PIXEL

    def row(self, y):
        start = y * self.stride
        return self.pixels[start : start + self.stride]

    def pixel(self, x, y):
        start = (y * self.width + x) * BYTES_PER_PIXEL
        return tuple(self.pixels[start : start + BYTES_PER_PIXEL])

    def crop(self, x, y, width, height):
        """The width x height part whose top-left corner is (x, y); it must lie inside."""
        if x < 0 or y < 0 or x + width > self.width or y + height > self.height:
            raise ValueError(f"crop {x},{y} {width}x{height} leaves the {self.width}x{self.height} image")
        out = bytearray()
        left = x * BYTES_PER_PIXEL
        for row_index in range(y, y + height):
            start = row_index * self.stride + left
            out += self.pixels[start : start + width * BYTES_PER_PIXEL]
        return Image(width, height, out)

    def blit(self, source, x, y):
        """Copies source with its top-left corner at (x, y), replacing pixels; it must fit."""
        if x < 0 or y < 0 or x + source.width > self.width or y + source.height > self.height:
            raise ValueError(f"blit at {x},{y} of {source.width}x{source.height} leaves the image")
        left = x * BYTES_PER_PIXEL
        for row_index in range(source.height):
            start = (y + row_index) * self.stride + left
            self.pixels[start : start + source.stride] = source.row(row_index)

    def rotated_clockwise(self):
        """The picture turned 90 degrees clockwise (height x width)."""
        # Column x read bottom to top becomes row x.
        return Image(self.height, self.width, b"".join(self._column(x, upwards=True) for x in range(self.width)))

    def rotated_counter_clockwise(self):
        """The picture turned 90 degrees counter-clockwise (height x width)."""
        # Column x read top to bottom becomes row (width - 1 - x).
        columns = (self._column(x, upwards=False) for x in reversed(range(self.width)))
        return Image(self.height, self.width, b"".join(columns))

    def _column(self, x, upwards):
        column = bytearray(self.height * BYTES_PER_PIXEL)
        for channel in range(BYTES_PER_PIXEL):
            values = self.pixels[x * BYTES_PER_PIXEL + channel :: self.stride]
            column[channel::BYTES_PER_PIXEL] = values[::-1] if upwards else values
        return bytes(column)

    def visible_bounds(self):
        """(x, y, width, height) of the smallest box holding every pixel with alpha > 0;
        None for a fully transparent picture."""
        alpha = bytes(self.pixels[3::BYTES_PER_PIXEL])
        rows = [alpha[y * self.width : (y + 1) * self.width] for y in range(self.height)]
        visible = [y for y, row in enumerate(rows) if row.strip(b"\0")]
        if not visible:
            return None
        top, bottom = visible[0], visible[-1]
        left = min(self.width - len(rows[y].lstrip(b"\0")) for y in visible)
        right = max(len(rows[y].rstrip(b"\0")) for y in visible)
        return left, top, right - left, bottom - top + 1

    def extruded(self, border):
        """The picture grown by border pixels on each side, each new pixel a copy of the
        nearest edge pixel, so that filtering at the edge samples the edge colour."""
        if border == 0:
            return Image(self.width, self.height, self.pixels)
        width = self.width + 2 * border
        out = bytearray()
        for y in range(-border, self.height + border):
            source_row = bytes(self.row(min(max(y, 0), self.height - 1)))
            first = source_row[:BYTES_PER_PIXEL]
            last = source_row[-BYTES_PER_PIXEL:]
            out += first * border + source_row + last * border
        return Image(width, self.height + 2 * border, out)


    def bleed_into_transparent(self):
        """Gives each fully transparent pixel next to a visible one (4-neighbourhood) the
        colour of that neighbour, keeping alpha 0, so that linear filtering with straight
        alpha does not pull in a dark fringe."""
        alpha = bytes(self.pixels[3::BYTES_PER_PIXEL])
        visible = alpha.translate(_VISIBLE_MASK)
        width = self.width
        rows = [int.from_bytes(visible[y * width : (y + 1) * width], "big") for y in range(self.height)]
        full = (1 << (8 * width)) - 1
        updates = []
        for y, row in enumerate(rows):
            neighbours = ((row << 8) | (row >> 8)) & full
            if y > 0:
                neighbours |= rows[y - 1]
            if y + 1 < len(rows):
                neighbours |= rows[y + 1]
            targets = (neighbours & ~row).to_bytes(width, "big")
            x = targets.find(1)
            while x >= 0:
                updates.append((x, y, self._visible_neighbour(x, y, alpha)))
                x = targets.find(1, x + 1)
        for x, y, (nx, ny) in updates:
            target = (y * width + x) * BYTES_PER_PIXEL
            source = (ny * width + nx) * BYTES_PER_PIXEL
            self.pixels[target : target + 3] = self.pixels[source : source + 3]

    def _visible_neighbour(self, x, y, alpha):
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if 0 <= nx < self.width and 0 <= ny < self.height and alpha[ny * self.width + nx]:
                return nx, ny
        raise AssertionError("a bleed target has no visible neighbour")


_VISIBLE_MASK = bytes([0] + [1] * 255)
