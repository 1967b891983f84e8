#!/usr/bin/env python3
"""Pictures of the arena client's pop-ups and windows: the warning, error and success icons, the
pop-up and window frames, the buttons and the loading bar. Run it again after a change; unchanged
files are left alone."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402

ICON = 128
FOLDER = "Sprites/Arena/Shell/"


def warning():
    c = artlib.Canvas(ICON, ICON)
    c.polygon([(64, 6), (124, 118), (4, 118)], artlib.shade(artlib.colour("orange"), 0.6))
    c.polygon([(64, 20), (112, 110), (16, 110)], "yellow")
    c.rect(58, 44, 70, 86, "ink")
    c.rect(58, 94, 70, 104, "ink")
    return c


def error():
    c = artlib.Canvas(ICON, ICON)
    c.circle(64, 64, 60, artlib.shade(artlib.colour("red"), 0.6))
    c.circle(64, 64, 52, "red")
    c.line(40, 40, 88, 88, "white", 14)
    c.line(88, 40, 40, 88, "white", 14)
    return c


def success():
    c = artlib.Canvas(ICON, ICON)
    c.circle(64, 64, 60, artlib.shade(artlib.colour("green"), 0.6))
    c.circle(64, 64, 52, "green")
    c.line(34, 66, 56, 88, "white", 14)
    c.line(56, 88, 96, 42, "white", 14)
    return c


def frame(width, height, fill, rim, band=None):
    c = artlib.Canvas(width, height)
    c.rect(0, 0, width, height, rim)
    c.rect(6, 6, width - 6, height - 6, fill)
    if band:
        c.rect(6, 6, width - 6, 40, band)
    c.frame(12, 12, width - 12, height - 12, artlib.shade(artlib.colour(rim), 1.4), 2)
    return c


def button(fill):
    c = artlib.Canvas(256, 80)
    c.rect(0, 0, 256, 80, artlib.shade(artlib.colour(fill), 0.6))
    c.rect(4, 4, 252, 72, fill)
    c.rect(4, 60, 252, 72, artlib.shade(artlib.colour(fill), 0.8))
    return c


def bar(fill):
    c = artlib.Canvas(256, 32)
    c.rect(0, 0, 256, 32, fill)
    c.rect(0, 0, 256, 8, artlib.shade(artlib.colour(fill), 1.3))
    return c


def main():
    check = "--check" in sys.argv
    artlib.save(warning(), FOLDER + "WarningIcon", check)
    artlib.save(error(), FOLDER + "ErrorIcon", check)
    artlib.save(success(), FOLDER + "SuccessIcon", check)
    artlib.save(frame(480, 300, "dark", "ink", "blue"), FOLDER + "PopUpFrame", check)
    artlib.save(frame(480, 300, "dark", "ink", "teal"), FOLDER + "WindowFrame", check)
    artlib.save(frame(480, 120, "dark", "ink"), FOLDER + "QuickFrame", check)
    artlib.save(button("blue"), FOLDER + "ButtonYes", check)
    artlib.save(button("grey"), FOLDER + "ButtonNo", check)
    artlib.save(bar("dark"), FOLDER + "BarBack", check)
    artlib.save(bar("green"), FOLDER + "BarFill", check)


if __name__ == "__main__":
    main()
