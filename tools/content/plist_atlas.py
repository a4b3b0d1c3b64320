"""Writes a sprite-frame atlas as a format-2 XML plist, the layout texture packers
write: one frame dict per picture (names keep their ".png"), trimmed and rotated
frames recorded with their offset and original size."""

import plistlib

PLIST_FORMAT = 2


def frame_offset(frame):
    """Trimmed box centre minus original centre, x right, y up (may be halves)."""
    offset_x = frame.trim_x + frame.width / 2 - frame.source_width / 2
    offset_y = frame.source_height / 2 - (frame.trim_y + frame.height / 2)
    return offset_x, offset_y


def atlas_plist(page, texture_file_name):
    """The plist bytes for an AtlasPage whose picture is saved as texture_file_name
    (relative to the plist's folder)."""
    frames = {frame.name: _frame_dict(frame) for frame in page.frames}
    metadata = {
        "format": PLIST_FORMAT,
        "premultiplyAlpha": False,
        "realTextureFileName": texture_file_name,
        "size": _size(page.width, page.height),
        "textureFileName": texture_file_name,
    }
    return plistlib.dumps({"frames": frames, "metadata": metadata}, fmt=plistlib.FMT_XML, sort_keys=True)


def _frame_dict(frame):
    return {
        "frame": _rect(frame.x, frame.y, frame.width, frame.height),
        "offset": "{%s,%s}" % tuple(_number(value) for value in frame_offset(frame)),
        "rotated": frame.rotated,
        "sourceColorRect": _rect(frame.trim_x, frame.trim_y, frame.width, frame.height),
        "sourceSize": _size(frame.source_width, frame.source_height),
    }


def _rect(x, y, width, height):
    return "{{%d,%d},{%d,%d}}" % (x, y, width, height)


def _size(width, height):
    return "{%d,%d}" % (width, height)


def _number(value):
    return str(int(value)) if float(value).is_integer() else repr(float(value))
