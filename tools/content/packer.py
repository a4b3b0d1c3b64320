"""Rectangle packing onto one power-of-two page (maximal rectangles, best short side
fit), with padding between boxes and from the page edge, and optional quarter turns."""

from dataclasses import dataclass


class PackError(ValueError):
    """The boxes do not fit on the largest page allowed."""


@dataclass(frozen=True)
class Placement:
    """Where one box went: top-left corner in the page (pixels, y down) and whether it is
    stored turned a quarter (its footprint is then height wide, width tall)."""

    name: str
    x: int
    y: int
    width: int
    height: int
    rotated: bool

    @property
    def footprint(self):
        return (self.height, self.width) if self.rotated else (self.width, self.height)


def pack(boxes, padding, max_side, allow_rotation, upright=frozenset()):
    """Packs (name, width, height) boxes; returns ((page width, page height), [Placement]).
    The page is the smallest power-of-two size (width >= height / 2) that holds them all.
    Boxes named in upright are never turned."""
    if not boxes:
        return (1, 1), []
    names = [name for name, _, _ in boxes]
    if len(set(names)) != len(names):
        raise PackError("box names repeat")
    ordered = sorted(boxes, key=lambda box: (-max(box[1], box[2]), -box[1] * box[2], box[0]))
    for page in _page_sizes(ordered, padding, max_side):
        placements = _try_page(ordered, page, padding, allow_rotation, upright)
        if placements is not None:
            return page, sorted(placements, key=lambda placement: placement.name)
    raise PackError(f"{len(boxes)} pictures do not fit on a {max_side}x{max_side} page; split the atlas")


def _page_sizes(boxes, padding, max_side):
    area = sum((width + padding) * (height + padding) for _, width, height in boxes)
    widest = max(min(width, height) for _, width, height in boxes) + 2 * padding
    sides = [1 << power for power in range(0, 15) if (1 << power) <= max_side]
    pages = [(w, h) for w in sides for h in sides
             if w * h >= area and min(w, h) >= widest and h <= 2 * w and w <= 2 * h]
    return sorted(pages, key=lambda page: (page[0] * page[1], page[1], page[0]))


def _try_page(boxes, page, padding, allow_rotation, upright):
    # Every box claims padding extra pixels right and below; the bin is shrunk to match so
    # that the page keeps a padding-wide border on all sides.
    free = [(0, 0, page[0] - padding, page[1] - padding)]
    placements = []
    for name, width, height in boxes:
        spot = _best_spot(free, width + padding, height + padding, allow_rotation and name not in upright)
        if spot is None:
            return None
        x, y, rotated = spot
        used = (x, y, height + padding, width + padding) if rotated else (x, y, width + padding, height + padding)
        free = _split_free(free, used)
        placements.append(Placement(name, x + padding, y + padding, width, height, rotated))
    return placements


def _best_spot(free, width, height, allow_rotation):
    best = None
    best_score = None
    orientations = [(width, height, False)] + ([(height, width, True)] if allow_rotation and width != height else [])
    for fx, fy, fw, fh in free:
        for w, h, rotated in orientations:
            if w <= fw and h <= fh:
                score = (min(fw - w, fh - h), max(fw - w, fh - h), fy, fx, rotated)
                if best_score is None or score < best_score:
                    best_score = score
                    best = (fx, fy, rotated)
    return best


def _split_free(free, used):
    ux, uy, uw, uh = used
    result = []
    for fx, fy, fw, fh in free:
        if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
            result.append((fx, fy, fw, fh))
            continue
        if ux > fx:
            result.append((fx, fy, ux - fx, fh))
        if ux + uw < fx + fw:
            result.append((ux + uw, fy, fx + fw - ux - uw, fh))
        if uy > fy:
            result.append((fx, fy, fw, uy - fy))
        if uy + uh < fy + fh:
            result.append((fx, uy + uh, fw, fy + fh - uy - uh))
    unique = sorted(set(result))
    return [rect for rect in unique if not any(other != rect and _contains(other, rect) for other in unique)]


def _contains(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])

