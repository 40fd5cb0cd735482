"""Roadlet's two background tracks, written out note by note and rendered
with the instruments in voices.py.

Both tracks are exact loops: their length is a whole number of bars, every
note tail, echo and reverb tail that runs past the end is wrapped onto the
start, so the last sample leads straight into the first.
"""

import math

import numpy as np

import voices as v
from dsp import (convolve, db, dc_block, echo, fold, highpass, hz, integrated_lufs, loop_filter, midi,
                 n_of, pan, place, reverb_ir, shelf)

TRACKS = {}


def track(name, about, loudness=-16.0):
    def wrap(fn):
        TRACKS[name] = {"fn": fn, "about": about, "loudness": loudness}
        return fn
    return wrap


# ---------------------------------------------------------------------------
# A tiny sequencer
# ---------------------------------------------------------------------------

class Arrangement:
    """Stereo buses on a beat grid. `swing` moves every off-beat eighth
    later (0.5 = straight, 0.58 = lightly swung)."""

    def __init__(self, bpm, bars, swing=0.5, seed=1, tail=4.0):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.beats = bars * 4
        self.length = n_of(self.beats * self.beat)
        self.swing = swing
        self.rng = np.random.default_rng(seed)
        self.tail = n_of(tail)
        self.buses = {}
        self.levels = {}
        self.sends = {}
        self.fx = {}

    def seconds(self, beat):
        whole = math.floor(beat)
        frac = beat - whole
        s = self.swing
        if frac < 0.5:
            frac = frac * 2.0 * s
        else:
            frac = s + (frac - 0.5) * 2.0 * (1.0 - s)
        return (whole + frac) * self.beat

    def bus(self, name, level, send=0.0, fx=None):
        """Declare a bus. `level` is the bus's loudness in the mix (LUFS
        before the master gain), `send` its reverb send, `fx` an optional
        effect run over the bus once it is wrapped into one loop."""
        if name not in self.buses:
            self.buses[name] = np.zeros((2, self.length + self.tail))
            self.levels[name] = level
            self.sends[name] = send
            self.fx[name] = fx
        return self.buses[name]

    def add(self, bus, mono, beat, position=0.0, gain=1.0, humanise=0.003):
        start = self.seconds(beat % self.beats)
        if humanise:
            start += self.rng.uniform(-humanise, humanise)
        x = pan(mono * gain, position)
        # Notes that start a hair before zero belong at the very end.
        place(self.buses[bus], x, n_of(start) % self.length, wrap=False)

    def vel(self, base, spread=0.08):
        return base * (1.0 + self.rng.uniform(-spread, spread))

    def mixdown(self, reverb_seconds=1.4, reverb_seed=5):
        """Wrap every bus into one loop length, add the shared reverb."""
        dry = np.zeros((2, self.length))
        send = np.zeros((2, self.length))
        for name, buf in self.buses.items():
            looped = fold(buf, self.length)
            if self.fx[name] is not None:
                looped = self.fx[name](looped)
            looped = looped * db(self.levels[name] - integrated_lufs(looped))
            dry += looped
            send += self.sends[name] * looped
        ir = reverb_ir(min(reverb_seconds * 1.6, 3.5), reverb_seconds, reverb_seed, stereo=True,
                       brightness=0.5, predelay=0.018)
        wet = convolve(send, ir, loop=True)
        return dry + wet


def phrase(text, first_bar=0):
    """Parse "E5:1 G5:.5 r:.5 ..." (note:beats, r is a rest), one bar per
    line, into (start_beat, note, beats) events."""
    events = []
    for i, line in enumerate(l for l in text.strip().splitlines() if l.strip()):
        beat = (first_bar + i) * 4.0
        total = 0.0
        for token in line.split("|")[0].split():
            name, length = token.split(":")
            length = float(length)
            if name != "r":
                events.append((beat + total, name, length))
            total += length
        if abs(total - 4.0) > 1e-9:
            raise ValueError("bar %d of a phrase lasts %g beats: %s" % (first_bar + i + 1, total, line))
    return events


def chord_chart(text):
    """ "C | Am | Dm7 G7 |..." -> [(start_beat, beats, chord)]."""
    out = []
    for bar, cell in enumerate(c.strip() for c in text.split("|") if c.strip()):
        names = cell.split()
        each = 4.0 / len(names)
        for k, name in enumerate(names):
            out.append((bar * 4.0 + k * each, each, name))
    return out


_QUALITY = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10],
            "maj7": [0, 4, 7, 11], "sus4": [0, 5, 7], "add9": [0, 4, 7, 14]}


def chord_tones(name):
    root = name[0] + (name[1] if len(name) > 1 and name[1] in "#b" else "")
    quality = name[len(root):]
    return midi(root + "0") - 12, _QUALITY[quality]


def voicing(name, centre):
    """Close voicing of a chord whose notes sit nearest `centre` (MIDI)."""
    root, ivs = chord_tones(name)
    pcs = [(root + i) % 12 for i in ivs]
    best = None
    for low in range(centre - 12, centre + 1):
        notes = []
        for pc in pcs:
            m = low + ((pc - low) % 12)
            notes.append(m)
        notes.sort()
        score = abs(sum(notes) / len(notes) - centre) + 0.2 * (notes[-1] - notes[0])
        if best is None or score < best[0]:
            best = (score, notes)
    return best[1]


def bass_root(name, low=40):
    root, _ = chord_tones(name)
    return low + ((root - low) % 12)


# ---------------------------------------------------------------------------
# Drum kit with a few variations of each hit, used in turn
# ---------------------------------------------------------------------------

class Kit:
    def __init__(self, seed, **tweaks):
        rng = np.random.default_rng(seed)
        self.hits = {
            "kick": [v.kick(rng=rng, punch=tweaks.get("punch", 1.0)) for _ in range(3)],
            "snare": [v.snare(rng=rng, tone=tweaks.get("snare_tone", 190.0)) for _ in range(3)],
            "clap": [v.clap(rng=rng) for _ in range(3)],
            "rim": [v.rim(tweaks.get("rim_tone", 620.0), rng=rng) for _ in range(3)],
            "hat": [v.hat(rng=rng) for _ in range(4)],
            "ohat": [v.hat(rng=rng, open_=True) for _ in range(2)],
            "shaker": [v.shaker(rng=rng) for _ in range(4)],
            "crash": [v.crash(rng=rng)],
            "tomhi": [v.tom(210.0, rng=rng)],
            "tommid": [v.tom(160.0, rng=rng)],
            "tomlo": [v.tom(120.0, rng=rng)],
        }
        self.turn = {k: 0 for k in self.hits}

    def __call__(self, name):
        i = self.turn[name]
        self.turn[name] = i + 1
        hits = self.hits[name]
        return hits[i % len(hits)]


def drum_line(song, kit, bus, name, pattern, bar, gain, position=0.0, accent=None):
    """One bar of a 16-step pattern: x = hit, o = soft hit, . = rest."""
    steps = pattern.replace(" ", "")
    assert len(steps) == 16, pattern
    for i, c in enumerate(steps):
        if c == ".":
            continue
        g = gain * (0.55 if c == "o" else 1.0)
        if accent and i in accent:
            g *= 1.25
        song.add(bus, kit(name), bar * 4 + i * 0.25, position, song.vel(g, 0.1))


# ---------------------------------------------------------------------------
# Garage: relaxed and bouncy, lightly swung, C major, 100 BPM
# ---------------------------------------------------------------------------

GARAGE_CHORDS = "C | Am | F | G | C | Am | Dm | G7 | F | G | Em | Am | F | G | Em Am | Dm G7"

GARAGE_MELODY = """
E5:1 G5:.5 E5:.5 C5:1 D5:.5 E5:.5
C5:1.5 A4:.5 r:1 E5:.5 D5:.5
C5:.5 F5:1 A5:.5 G5:.5 F5:.5 E5:.5 F5:.5
G5:2 r:1 D5:.5 E5:.5
E5:1 G5:.5 E5:.5 C6:1 B5:.5 G5:.5
A5:1.5 E5:.5 r:1 C5:.5 D5:.5
F5:1 E5:.5 D5:.5 A5:1 F5:1
G5:1 F5:.5 D5:.5 B4:1 r:1
A5:.5 A5:.5 G5:.5 A5:.5 C6:1 A5:1
B5:.5 B5:.5 A5:.5 B5:.5 D6:1 B5:1
G5:1 E5:.5 G5:.5 B5:1 G5:1
A5:1.5 G5:.5 E5:1 C5:1
F5:.5 G5:.5 A5:1 C6:1 A5:1
G5:.5 A5:.5 B5:1 D6:1 B5:1
G5:1 E5:1 A5:1 E5:1
F5:1 E5:.5 D5:.5 B4:1 D5:1
"""


@track("garage", "relaxed, bouncy garage music")
def garage():
    song = Arrangement(bpm=100, bars=16, swing=0.57, seed=2024)
    kit = Kit(77, punch=0.8, rim_tone=700.0)
    rng = song.rng
    song.bus("drums", -16.0, send=0.06)
    song.bus("bass", -15.5)
    song.bus("keys", -17.5, send=0.22)
    song.bus("pad", -23.0, send=0.3)
    song.bus("lead", -13.5, send=0.28,
             fx=lambda x: echo(x, 0.75 * song.beat, 0.22, repeats=4, tone=3000.0, loop=True, pingpong=True))
    song.bus("bells", -21.0, send=0.35)

    chords = chord_chart(GARAGE_CHORDS)
    for start, beats, name in chords:
        notes = voicing(name, 64)
        # Off-beat electric piano stabs: the bounce.
        k = 0.5
        while k < beats:
            for j, m in enumerate(notes):
                song.add("keys", v.epiano(hz(m), 0.28 * song.beat, vel=song.vel(0.8)),
                         start + k, position=-0.25 + 0.25 * j, gain=0.22)
            k += 1.0
        # A warm pad holding the harmony underneath.
        for j, m in enumerate(voicing(name, 57)):
            song.add("pad", v.pad(hz(m), beats * song.beat * 0.95, attack=0.3, release=0.6, rng=rng),
                     start, position=(-0.6, 0.0, 0.6, 0.3)[j % 4], gain=0.09, humanise=0)
        # Bass: boom, ba-boom, with a hop to the octave.
        r = bass_root(name)
        if beats >= 4:
            pattern = [(0.0, r, 0.8), (1.5, r, 0.35), (2.0, r + 7, 0.8), (3.0, r + 12, 0.35), (3.5, r + 7, 0.4)]
        else:
            pattern = [(0.0, r, 0.8), (1.0, r + 7, 0.35), (1.5, r + 12, 0.4)]
        for off, m, length in pattern:
            song.add("bass", v.bass(hz(m), length * song.beat, vel=song.vel(0.9), release=0.07),
                     start + off, gain=0.55)

    for beat, note, length in phrase(GARAGE_MELODY):
        gate = max(0.2, length - 0.12) * song.beat
        song.add("lead", v.soft_lead(hz(note), gate, vel=song.vel(0.9, 0.05), rng=rng),
                 beat, position=0.05, gain=0.32)
        if beat >= 32:      # second half: a glockenspiel doubles the tune
            song.add("bells", v.glock(hz(note), 0.9, decay=0.35, rng=rng), beat, position=0.35, gain=0.08)

    for bar in range(16):
        second_half = bar >= 8
        drum_line(song, kit, "drums", "kick", "x... .... x.o. ...." if bar % 4 != 3 else "x... .... x... ..o.",
                  bar, 0.75)
        drum_line(song, kit, "drums", "rim" if not second_half else "clap", ".... x... .... x...", bar,
                  0.32 if not second_half else 0.4, position=-0.1)
        drum_line(song, kit, "drums", "shaker", "o.x. o.x. o.x. o.x.", bar, 0.34, position=0.45)
        if second_half:
            drum_line(song, kit, "drums", "hat", "..o. ..o. ..o. ..x.", bar, 0.35, position=-0.35)
        if bar in (7, 15):
            drum_line(song, kit, "drums", "snare", ".... .... .... oxox", bar, 0.28)
    song.add("drums", kit("crash"), 0.0, position=0.3, gain=0.22)
    song.add("drums", kit("crash"), 32.0, position=-0.3, gain=0.18)

    return finish(song.mixdown(reverb_seconds=1.3, reverb_seed=31))


# ---------------------------------------------------------------------------
# Driving: upbeat, straight eighths, G major, 125 BPM
# ---------------------------------------------------------------------------

DRIVING_CHORDS = ("G | D | Em | C | G | D | C | D | "
                  "Em | C | G | D | Em | C | Am | D | "
                  "G | D | Em | C | G | D | C | D")

DRIVING_A = """
D5:.5 G5:.5 B5:.5 G5:.5 A5:.5 B5:.5 D6:1
A5:1 F#5:.5 A5:.5 D5:1 E5:.5 F#5:.5
G5:1 E5:.5 G5:.5 B5:1 A5:.5 G5:.5
E5:1.5 G5:.5 C5:1 r:1
D5:.5 G5:.5 B5:.5 G5:.5 A5:.5 B5:.5 D6:1
F#5:.5 A5:.5 D6:1 C6:.5 A5:.5 F#5:1
G5:1 E5:.5 C5:.5 E5:1 G5:1
"""

DRIVING_A_END = "F#5:1 A5:1 D6:1.5 r:.5"
DRIVING_A2_END = "F#5:.5 G5:.5 A5:.5 B5:.5 C6:.5 B5:.5 A5:.5 F#5:.5"

DRIVING_B = """
B5:1.5 A5:.5 G5:1 E5:1
E5:.5 G5:.5 C6:1.5 B5:.5 G5:1
B5:1.5 A5:.5 G5:1 D5:1
F#5:.5 G5:.5 A5:1.5 r:.5 D5:.5 E5:.5
G5:1.5 F#5:.5 E5:1 B5:1
C6:1.5 B5:.5 G5:1 E5:1
A5:.5 B5:.5 C6:1 E6:1 C6:1
D6:1.5 C6:.5 A5:1 F#5:1
"""


@track("driving", "upbeat driving music")
def driving():
    song = Arrangement(bpm=125, bars=24, swing=0.5, seed=4242)
    kit = Kit(99, punch=1.0, snare_tone=200.0)
    rng = song.rng
    song.bus("drums", -15.0, send=0.05)
    song.bus("bass", -15.5)
    song.bus("chords", -18.5, send=0.2)
    song.bus("pad", -23.0, send=0.25)
    song.bus("lead", -14.0, send=0.18,
             fx=lambda x: echo(x, 0.75 * song.beat, 0.3, repeats=5, tone=3500.0, loop=True, pingpong=True))
    song.bus("arp", -22.0, send=0.25)

    chords = chord_chart(DRIVING_CHORDS)
    for start, beats, name in chords:
        bar = int(start // 4)
        notes = voicing(name, 66)
        # Plucked chord stabs on the off-beats, a little wider each side.
        k = 0.5
        while k < beats:
            for j, m in enumerate(notes):
                song.add("chords", v.pluck(hz(m), 0.22 * song.beat, vel=song.vel(0.9), bright=1.2, decay=0.25,
                                           harmonics=18, detune=8.0),
                         start + k, position=(-0.45, 0.0, 0.45)[j % 3], gain=0.18)
            k += 1.0
        for j, m in enumerate(voicing(name, 59)):
            song.add("pad", v.pad(hz(m), beats * song.beat * 0.97, attack=0.15, release=0.4, rng=rng),
                     start, position=(-0.7, 0.7, 0.0)[j % 3], gain=0.07, humanise=0)
        # Driving eighth-note bass with octave jumps.
        r = bass_root(name)
        steps = [r, r, r + 12, r, r, r + 7, r + 12, r]
        for i, m in enumerate(steps):
            g = 0.5 if i % 2 == 0 else 0.4
            song.add("bass", v.synth_bass(hz(m), 0.4 * song.beat, vel=song.vel(1.0, 0.05)),
                     start + i * 0.5, gain=g, humanise=0.001)
        # Sparkly sixteenth arpeggio in the B part and the last eight bars.
        if bar >= 8:
            arp = voicing(name, 79)
            seq = [arp[0], arp[1], arp[2], arp[1] + 12 if bar >= 16 else arp[1]]
            for i in range(16):
                m = seq[i % 4]
                song.add("arp", v.pluck(hz(m), 0.1 * song.beat, vel=song.vel(0.7 + 0.3 * (i % 4 == 0)),
                                        bright=1.5, decay=0.12, harmonics=10),
                         start + i * 0.25, position=0.6 if i % 2 else -0.6, gain=0.07 if bar < 16 else 0.06)

    melody = (phrase(DRIVING_A, 0) + phrase(DRIVING_A_END, 7) + phrase(DRIVING_B, 8)
              + phrase(DRIVING_A, 16) + phrase(DRIVING_A2_END, 23))
    for beat, note, length in melody:
        gate = max(0.2, length - 0.1) * song.beat
        song.add("lead", v.pulse_lead(hz(note), gate, vel=song.vel(0.9, 0.05), duty=0.3), beat,
                 position=0.0, gain=0.15)

    for bar in range(24):
        part_b = 8 <= bar < 16
        drum_line(song, kit, "drums", "kick", "x... x... x... x...", bar, 0.8)
        drum_line(song, kit, "drums", "clap" if part_b else "snare", ".... x... .... x...", bar, 0.5)
        if part_b:
            drum_line(song, kit, "drums", "ohat", "..x. ..x. ..x. ..x.", bar, 0.22, position=-0.3)
            drum_line(song, kit, "drums", "hat", "o... o... o... o...", bar, 0.18, position=-0.3)
        else:
            drum_line(song, kit, "drums", "hat", "o.x. o.x. o.x. o.xo", bar, 0.3, position=-0.3)
        drum_line(song, kit, "drums", "shaker", "oooo oooo oooo oooo", bar, 0.25, position=0.5,
                  accent={2, 6, 10, 14})
        if bar in (7, 15):
            drum_line(song, kit, "drums", "snare", ".... .... .... ooxx", bar, 0.3)
        if bar == 23:
            for i, name in enumerate(["tomhi", "tomhi", "tommid", "tomlo"]):
                song.add("drums", kit(name), bar * 4 + 3 + i * 0.25, position=0.4 - 0.25 * i, gain=0.4)
    for bar in (0, 8, 16):
        song.add("drums", kit("crash"), bar * 4, position=0.35, gain=0.2)

    return finish(song.mixdown(reverb_seconds=1.1, reverb_seed=53))


def finish(mix):
    """Common master polish for both tracks: trim the sub rumble phones
    cannot play anyway and take a little edge off the top."""
    x = loop_filter(lambda y: highpass(y, 35.0, 2), mix)
    x = loop_filter(lambda y: shelf(y, 9000.0, -2.0, high=True), x)
    return dc_block(x, loop=True)
