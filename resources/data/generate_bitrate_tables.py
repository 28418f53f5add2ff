#!/usr/bin/env python3
"""Writes the bit-rate tables, their XML defaults and the scene table.

Run by hand from this folder after changing the model; the output is committed.
The model is described in README.md.
"""

import math
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Per-pixel cost of one frame of 1080P at 25 fps, in bits.
BPP_1080P = {
    "H.264": 0.08,
    "H.265": 0.04,
    # One smart codec under the two names that the two interface languages use.
    "Smart H.264": 0.048,
    "H.264+": 0.048,
    "Smart H.265": 0.024,
}

REFERENCE_FPS = 25
REFERENCE_PIXELS = 1920 * 1080
# Larger frames cost fewer bits per pixel: the rate grows with pixels**0.75.
SIZE_EXPONENT = 0.75
BITS_PER_KBIT = 1024

# Main-stream resolutions fill rows 0 to 17, sub-stream resolutions follow.
IPC_RESOLUTIONS = [
    ("12MP", 4000, 3000),
    ("4K", 3840, 2160),
    ("8MP", 3264, 2448),
    ("6MP", 3072, 2048),
    ("5MP", 2592, 1944),
    ("5MP", 2880, 1620),
    ("4MP", 2688, 1520),
    ("4MP", 2560, 1440),
    ("3MP", 2048, 1536),
    ("3MP", 2304, 1296),
    ("1080P", 1920, 1080),
    ("UXGA", 1600, 1200),
    ("1.3MP", 1280, 960),
    ("720P", 1280, 720),
    ("XGA", 1024, 768),
    ("960H", 960, 576),
    ("SVGA", 800, 600),
    ("VGA", 640, 480),
    ("D1", 704, 576),
    ("nHD", 640, 360),
    ("2CIF", 704, 288),
    ("CIF", 352, 288),
    ("QVGA", 320, 240),
    ("QCIF", 176, 144),
]

# Recording resolutions from row 0, sub-stream resolutions from row 6.
DVR_RESOLUTIONS = [
    ("4K", 3840, 2160),
    ("5MP", 2592, 1944),
    ("4MP", 2560, 1440),
    ("3MP", 2048, 1536),
    ("1080P", 1920, 1080),
    ("720P", 1280, 720),
    ("960H", 960, 576),
    ("D1", 704, 576),
    ("2CIF", 704, 288),
    ("CIF", 352, 288),
    ("QCIF", 176, 144),
]

SCENE_ENCODINGS = ["H.264", "H.265", "Smart H.265"]

# Scene: (share of the table rate, picture, resolutions offered).
SCENES = [
    ("Office", 0.8, "office.png", ["4MP(2560x1440)", "1080P(1920x1080)", "720P(1280x720)", "D1(704x576)"]),
    ("Corridor", 0.6, "corridor.png", ["4MP(2560x1440)", "3MP(2304x1296)", "1080P(1920x1080)", "720P(1280x720)"]),
    ("Parking", 1.1, "parking.png", ["4K(3840x2160)", "5MP(2592x1944)", "4MP(2688x1520)", "1080P(1920x1080)"]),
    ("Street", 1.3, "street.png", ["4K(3840x2160)", "4MP(2688x1520)", "1080P(1920x1080)", "720P(1280x720)"]),
    ("Shop", 1.0, "shop.png", ["4MP(2560x1440)", "3MP(2304x1296)", "1080P(1920x1080)", "720P(1280x720)"]),
    ("Warehouse", 0.7, "warehouse.png", ["4K(3840x2160)", "4MP(2560x1440)", "1080P(1920x1080)", "720P(1280x720)"]),
]


def name(resolution):
    label, width, height = resolution
    return f"{label}({width}x{height})"


def tidy(kbps):
    """Rounds to a multiple of the largest power of two not above a sixteenth
    of the value (at least 16), so every figure keeps about 6 % precision."""
    step = 16
    while step * 2 <= kbps / 16:
        step *= 2
    return max(step, round(kbps / step) * step)


def model_rate(encoding, width, height):
    pixels = width * height
    bits_per_pixel = BPP_1080P[encoding] * (pixels / REFERENCE_PIXELS) ** (SIZE_EXPONENT - 1)
    return pixels * REFERENCE_FPS * bits_per_pixel / BITS_PER_KBIT


def table(encoding, resolutions):
    return [(name(r), tidy(model_rate(encoding, r[1], r[2]))) for r in resolutions]


def write_csv(path, rows):
    path.parent.mkdir(exist_ok=True)
    path.write_text("".join(f"{resolution},{rate}\n" for resolution, rate in rows), newline="\n")


def write_xml_defaults(path, rows):
    items = "".join(
        f"    <ConfigItem>\n        <Resolution>{resolution}</Resolution>\n"
        f"        <Bitrate>{rate}</Bitrate>\n    </ConfigItem>\n"
        for resolution, rate in rows
    )
    path.write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n<ConfigList>\n{items}</ConfigList>\n', newline="\n")


def write_scenes(path):
    sizes = {name(r): (r[1], r[2]) for r in IPC_RESOLUTIONS}
    lines = ["Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"]
    for scene, share, picture, resolutions in SCENES:
        for resolution in resolutions:
            for encoding in SCENE_ENCODINGS:
                rate = tidy(tidy(model_rate(encoding, *sizes[resolution])) * share)
                lines.append(f"{scene},{encoding},{resolution},{rate},ScenePicture/{picture}\n")
    path.write_text("".join(lines), newline="\n")


def main():
    for encoding in BPP_1080P:
        write_csv(HERE / "IPCBitrate" / f"{encoding}.csv", table(encoding, IPC_RESOLUTIONS))
        write_csv(HERE / "DVRBitrate" / f"{encoding}.csv", table(encoding, DVR_RESOLUTIONS))
    write_xml_defaults(HERE / "IPCBitrateConfig.xml", table("H.264", IPC_RESOLUTIONS))
    write_xml_defaults(HERE / "DVRBitrateConfig.xml", table("H.264", DVR_RESOLUTIONS))
    write_scenes(HERE / "Scene.csv")


if __name__ == "__main__":
    main()
