#!/usr/bin/python3
"""Measure Roadlet's encoded sounds and music: decode every OGG file and
print its length, size, peak, RMS, loudness and, for loops, how big the
step at the wrap point is compared with the signal's ordinary steps.

    /usr/bin/python3 tools/audio/check_sounds.py            # table only
    /usr/bin/python3 tools/audio/check_sounds.py --png DIR  # + spectrograms

Exits non-zero when a file fails to decode, clips, or a loop clicks.
"""

import argparse
import os
import subprocess
import sys
import tempfile

import numpy as np
from scipy.io import wavfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True   # keep the work tree free of __pycache__

import dsp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
PEAK_LIMIT_DB = -1.0
# A loop's wrap step may be no bigger than the larger steps found anywhere
# inside the loop (the 99.9th percentile of |x[i+1] - x[i]|).
WRAP_LIMIT = 1.0


def decode(path):
    """Decode an OGG Vorbis file with oggdec; returns (rate, float samples
    shaped (channels, n))."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "d.wav")
        subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
        rate, data = wavfile.read(out)
    x = data.astype(np.float64) / 32768.0
    x = x.T if x.ndim == 2 else x[np.newaxis, :]
    return rate, x


def wrap_step(x):
    """The step from the last sample back to the first, as a multiple of
    the 99.9th-percentile step between neighbouring samples inside the
    loop: up to 1 the wrap is no rougher than the sound itself."""
    worst = 0.0
    for ch in x:
        inner = np.percentile(np.abs(np.diff(ch)), 99.9)
        worst = max(worst, abs(ch[0] - ch[-1]) / max(inner, 1e-9))
    return worst


def measure(path, loop):
    rate, x = decode(path)
    mono = x[0] if x.shape[0] == 1 else x
    info = {
        "file": os.path.relpath(path, ROOT),
        "rate": rate,
        "channels": x.shape[0],
        "seconds": x.shape[1] / rate,
        "kb": os.path.getsize(path) / 1024.0,
        "peak": dsp.peak_db(x),
        "rms": dsp.rms_db(x),
        "lufs_i": dsp.integrated_lufs(mono),
        "lufs_m": dsp.momentary_max_lufs(mono),
        "loop": loop,
        "wrap": wrap_step(x) if loop else None,
        "ends": max(abs(float(x[:, 0].max())), abs(float(x[:, -1].max()))),
    }
    return info, x


def problems(info):
    out = []
    if info["rate"] != dsp.SR:
        out.append("sample rate %d" % info["rate"])
    if info["peak"] > PEAK_LIMIT_DB:
        out.append("peak %.2f dBFS" % info["peak"])
    if info["loop"] and info["wrap"] > WRAP_LIMIT:
        out.append("loop wrap step %.2f x the inner steps" % info["wrap"])
    if not info["loop"] and info["ends"] > 0.01:
        out.append("does not start/end near silence (%.3f)" % info["ends"])
    return out


def print_table(rows):
    print("%-30s %6s %3s %7s %8s %8s %8s %8s %8s %s" % (
        "file", "sec", "ch", "KB", "peak", "rms", "LUFS-I", "LUFS-M", "wrap", "notes"))
    for r in rows:
        wrap = "%.2f" % r["wrap"] if r["loop"] else "-"
        print("%-30s %6.3f %3d %7.1f %8.2f %8.2f %8.2f %8.2f %8s %s" % (
            r["file"], r["seconds"], r["channels"], r["kb"], r["peak"], r["rms"], r["lufs_i"],
            r["lufs_m"], wrap, "; ".join(problems(r)) or "ok"))


def spectrogram(path, png, title):
    subprocess.run(["sox", path, "-n", "remix", "-", "spectrogram", "-x", "900", "-y", "300",
                    "-z", "90", "-t", title, "-o", png], check=True)


def all_files():
    import effects
    import music
    files = []
    for name, meta in effects.EFFECTS.items():
        files.append((os.path.join(ROOT, "assets", "sounds", name + ".ogg"), meta["loop"]))
    for name in music.TRACKS:
        files.append((os.path.join(ROOT, "assets", "music", name + ".ogg"), True))
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--png", help="also write a spectrogram PNG of each file into this folder")
    args = ap.parse_args()
    rows = []
    bad = 0
    for path, loop in all_files():
        if not os.path.exists(path):
            print("missing: %s" % os.path.relpath(path, ROOT))
            bad += 1
            continue
        info, _ = measure(path, loop)
        rows.append(info)
        bad += bool(problems(info))
        if args.png:
            os.makedirs(args.png, exist_ok=True)
            base = os.path.splitext(os.path.basename(path))[0]
            spectrogram(path, os.path.join(args.png, base + ".png"), base)
    print_table(rows)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
