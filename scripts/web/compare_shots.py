#!/usr/bin/python3
"""Compares the browser's screenshots with the desktop's headless ones of the same script.

    scripts/web/compare_shots.py DESKTOP_DIR BROWSER_DIR NAME... [--bound B]

Both are drawn at the game's canvas size (720 x 1280); the browser draws through WebGL, the desktop
headless run through SDL's software renderer, so edges and scaled pictures differ a little (about
2.9 of 255 per channel on average, 2.4 % of the pixels by more than 40). A pair passes when the mean
absolute difference per colour channel is at most B (default 4) and at most F of the pixels
(default 4 %) are off by more than 40 in a channel: the board before the session's buys and merge
against the board after them is 7.0 and 6.5 %. Writes NAME-diff.png (the largest channel
difference, four times brighter) into BROWSER_DIR.
"""

import argparse
import sys

import numpy as np
from PIL import Image


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("desktop")
    parser.add_argument("browser")
    parser.add_argument("names", nargs="+")
    parser.add_argument("--bound", type=float, default=4.0)
    parser.add_argument("--far", type=float, default=0.04)
    args = parser.parse_args()
    failed = False
    for name in args.names:
        desktop = np.asarray(Image.open(f"{args.desktop}/{name}.png").convert("RGB"), dtype=np.int16)
        browser = np.asarray(Image.open(f"{args.browser}/{name}.png").convert("RGB"), dtype=np.int16)
        if desktop.shape != browser.shape:
            print(f"{name}: the desktop's picture is {desktop.shape[1]}x{desktop.shape[0]}, "
                  f"the browser's {browser.shape[1]}x{browser.shape[0]}")
            failed = True
            continue
        difference = np.abs(desktop - browser)
        mean = difference.mean(axis=(0, 1))
        far = float((difference.max(axis=2) > 40).mean())
        Image.fromarray(np.clip(difference.max(axis=2) * 4, 0, 255).astype(np.uint8)).save(
            f"{args.browser}/{name}-diff.png")
        bad = mean.max() > args.bound or far > args.far
        verdict = "TOO DIFFERENT" if bad else "ok"
        print(f"{name}: mean difference per channel (R, G, B) {mean[0]:.2f} {mean[1]:.2f} {mean[2]:.2f} "
              f"(at most {args.bound}), {far * 100:.1f} % of the pixels off by more than 40 (at most "
              f"{args.far * 100:.0f} %): {verdict}")
        failed |= bad
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
