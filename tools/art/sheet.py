#!/usr/bin/python3
"""Puts pictures on a contact sheet, SVG files drawn by the same rasteriser as the game's.

Usage: tools/art/sheet.py OUT.png [--cell PIXELS] [--columns N] [--background COLOUR] FILE ...
"""
import argparse
import ctypes
from pathlib import Path


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def load(file, cell):
    from PIL import Image
    if file.suffix != ".svg":
        picture = Image.open(file).convert("RGBA")
        picture.thumbnail((cell, cell), Image.LANCZOS)
        return picture
    sdl, sdl_image = ctypes.CDLL("libSDL2-2.0.so.0"), ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl_image.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
    source = ctypes.c_void_p(sdl.SDL_RWFromFile(bytes(file), b"rb"))
    loaded = sdl_image.IMG_LoadSizedSVG_RW(source, cell, cell)
    sdl.SDL_RWclose(source)
    if not loaded:
        raise SystemExit(f"{file}: cannot be drawn")
    s = loaded.contents
    return Image.frombytes("RGBA", (s.w, s.h), ctypes.string_at(s.pixels, s.pitch * s.h), "raw", "RGBA", s.pitch)


def main():
    from PIL import Image, ImageDraw
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("files", nargs="+", type=Path)
    parser.add_argument("--cell", type=int, default=200)
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--background", default="#6d6796")
    args = parser.parse_intermixed_args()

    pictures = [load(file, args.cell) for file in args.files]
    width, height = max(p.width for p in pictures) + 8, max(p.height for p in pictures) + 20
    columns = min(args.columns, len(pictures))
    sheet = Image.new("RGBA", (width * columns, height * -(-len(pictures) // columns)), args.background)
    for i, (file, picture) in enumerate(zip(args.files, pictures)):
        x, y = i % columns * width + 4, i // columns * height + 4
        sheet.alpha_composite(picture, (x, y))
        ImageDraw.Draw(sheet).text((x, y + height - 18), file.stem)
    sheet.convert("RGB").save(args.out)


if __name__ == "__main__":
    main()
