#!/usr/bin/python3
"""Synthesise all of Roadlet's sound effects and music and write them as
OGG Vorbis files:

    assets/sounds/<name>.ogg   mono effects (effects.py)
    assets/music/<name>.ogg    stereo music loops (music.py)

    /usr/bin/python3 tools/audio/make_sounds.py              # everything
    /usr/bin/python3 tools/audio/make_sounds.py click Warn   # just these
    /usr/bin/python3 tools/audio/make_sounds.py --wav DIR    # keep the WAVs too

Needs Debian's python3-numpy, python3-scipy and vorbis-tools (oggenc,
oggdec). The output is the same on every run: all randomness is seeded.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import zlib

import numpy as np
from scipy.io import wavfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True   # keep the work tree free of __pycache__

import check_sounds  # noqa: E402
import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
CEILING_DB = -1.8          # limiter ceiling before encoding
DECODED_MAX_DB = -1.1      # what the decoded file must stay under
EFFECT_QUALITY = 4
MUSIC_QUALITY = 4


MAX_LIMITING_DB = 3.0      # never squash peaks harder than this to get loud
LEAD_IN = 0.004            # silence before a one-shot, see finish_effect


def master(x, target, loop, measure):
    """Bring a signal to `target` LUFS with its peaks under the ceiling.
    The limiter may take at most MAX_LIMITING_DB off the peaks; a very
    spiky sound (a short tap, a crash) stays a little under the target
    rather than being flattened. Limiting lowers the loudness a little, so
    this repeats a few times."""
    x = np.array(x, dtype=float)
    for _ in range(4):
        gain = target - measure(x)
        gain = min(gain, CEILING_DB + MAX_LIMITING_DB - dsp.peak_db(x))
        x = x * dsp.db(gain)
        x = dsp.limit(x, CEILING_DB, loop=loop)
    return x


def finish_effect(x, loop):
    """One-shots start and end in silence. A few milliseconds of lead-in
    give the codec room for the first transient: without it the decoded
    file starts on a small step instead of on zero. The length stays the
    same (the lead-in comes off the faded end)."""
    if loop:
        return x
    x = dsp.dc_block(x)
    x = dsp.fade(x, 0.0005, 0.004)
    lead = dsp.n_of(LEAD_IN)
    x = np.concatenate([np.zeros(lead), x[:len(x) - lead]])
    return dsp.fade(x, 0.0, 0.004)


def encode(x, path, quality, title):
    """Write float samples as OGG Vorbis through oggenc. The stream serial
    number comes from the name so the bytes are the same every run."""
    serial = zlib.crc32(title.encode()) & 0x7FFFFFFF
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        data = x.T if x.ndim == 2 else x
        pcm = np.clip(np.round(data * 32767.0), -32768, 32767).astype(np.int16)
        wavfile.write(wav, dsp.SR, pcm)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-t", title,
                        "-c", "COMMENT=Roadlet, synthesised by tools/audio/make_sounds.py",
                        "-o", path, wav], check=True)


def write(x, path, quality, title, loop):
    """Encode, decode again, and if the codec pushed a peak over the limit
    turn the gain down by the overshoot and encode once more."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    for _ in range(4):
        encode(x, path, quality, title)
        _, decoded = check_sounds.decode(path)
        if decoded.shape[1] != x.shape[-1]:
            raise RuntimeError("%s decodes to %d samples, expected %d" % (path, decoded.shape[1], x.shape[-1]))
        over = dsp.peak_db(decoded) - DECODED_MAX_DB
        if over <= 0:
            return
        x = x * dsp.db(-over - 0.1)
    raise RuntimeError("%s keeps clipping after encoding" % path)


def build_effect(name, wav_dir=None):
    meta = effects.EFFECTS[name]
    x = meta["fn"]()
    n = dsp.n_of(meta["length"])
    if len(x) != n:
        raise RuntimeError("%s is %d samples long, expected %d" % (name, len(x), n))
    x = finish_effect(x, meta["loop"])
    x = master(x, meta["loudness"], meta["loop"], dsp.momentary_max_lufs)
    path = os.path.join(ROOT, "assets", "sounds", name + ".ogg")
    if wav_dir:
        keep_wav(x, os.path.join(wav_dir, name + ".wav"))
    write(x, path, EFFECT_QUALITY, name, meta["loop"])
    return path, meta["loop"]


def build_track(name, wav_dir=None):
    meta = music.TRACKS[name]
    x = meta["fn"]()
    x = master(x, meta["loudness"], True, dsp.integrated_lufs)
    path = os.path.join(ROOT, "assets", "music", name + ".ogg")
    if wav_dir:
        keep_wav(x, os.path.join(wav_dir, name + ".wav"))
    write(x, path, MUSIC_QUALITY, name, True)
    return path, True


def keep_wav(x, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = x.T if x.ndim == 2 else x
    wavfile.write(path, dsp.SR, data.astype(np.float32))


def main():
    ap = argparse.ArgumentParser(description="Synthesise Roadlet's sound effects and music.")
    ap.add_argument("names", nargs="*", help="only these effects / tracks (default: all)")
    ap.add_argument("--wav", help="also keep the mastered WAV files in this folder")
    args = ap.parse_args()
    known = list(effects.EFFECTS) + list(music.TRACKS)
    names = args.names or known
    unknown = [n for n in names if n not in known]
    if unknown:
        ap.error("unknown sound(s): %s (known: %s)" % (", ".join(unknown), ", ".join(known)))
    rows = []
    for name in names:
        began = time.time()
        if name in effects.EFFECTS:
            path, loop = build_effect(name, args.wav)
        else:
            path, loop = build_track(name, args.wav)
        info, _ = check_sounds.measure(path, loop)
        rows.append(info)
        print("made %-28s in %.1fs" % (info["file"], time.time() - began), flush=True)
    check_sounds.print_table(rows)
    bad = [r["file"] for r in rows if check_sounds.problems(r)]
    if bad:
        print("problems in: " + ", ".join(bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
