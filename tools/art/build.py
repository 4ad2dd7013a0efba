#!/usr/bin/python3
"""Redraws data/art. Usage: tools/art/build.py [family ...]

A family is a module in this folder with a draw() function.
"""
import importlib
import sys
from pathlib import Path

if __name__ == "__main__":
    for name in sys.argv[1:] or sorted(file.stem for file in Path(__file__).parent.glob("*.py")):
        family = importlib.import_module(name)
        if hasattr(family, "draw"):
            family.draw()
