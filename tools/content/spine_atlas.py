"""Writes the text atlas that skeletons read: one page, regions named by picture
name without extension, rotated regions stored a quarter turn counter-clockwise."""

NO_INDEX = -1


def skeleton_atlas_text(page, page_file_name, frames=None):
    """The .atlas text for an AtlasPage saved as page_file_name (beside the atlas), listing
    the frames given (by default all of the page's). Names keep any "_N" suffix (index -1),
    so that attachments find them by full name."""
    lines = ["", page_file_name, f"size: {page.width},{page.height}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for frame in page.frames if frames is None else frames:
        lines += [
            frame.name,
            f"  rotate: {'true' if frame.rotated else 'false'}",
            f"  xy: {frame.x}, {frame.y}",
            f"  size: {frame.width}, {frame.height}",
            f"  orig: {frame.source_width}, {frame.source_height}",
            f"  offset: {frame.trim_x}, {frame.source_height - frame.trim_y - frame.height}",
            f"  index: {NO_INDEX}",
        ]
    return "\n".join(lines) + "\n"
