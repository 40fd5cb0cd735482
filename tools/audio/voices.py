"""Instruments shared by the sound effects and the music.

Each voice returns a mono note (float array) that starts at sample 0 and
includes its own release tail. `gate` is how long the note is held, `dur`
how long the returned buffer is (gate + tail).
"""

import math

import numpy as np

from dsp import (SR, TAU, additive, bandpass, cents, highpass, lowpass, n_of, noise, perc, sine,
                 soft_clip, times)


def release_env(n, gate, release):
    """1 until `gate`, then a smooth fall to 0 over `release` seconds."""
    t = times(n)
    r = np.clip((t - gate) / max(release, 1e-4), 0.0, 1.0)
    return 0.5 + 0.5 * np.cos(math.pi * r)


def attack_env(n, attack):
    t = times(n)
    return np.clip(t / max(attack, 1e-4), 0.0, 1.0) ** 1.5


def _vibrato(n, rate, depth_cents, delay=0.12, seed_phase=0.0):
    t = times(n)
    ramp = np.clip((t - delay) / 0.25, 0.0, 1.0)
    return cents(depth_cents * ramp * np.sin(TAU * rate * t + seed_phase))


# ---------------------------------------------------------------------------
# Pitched percussion: bells, chimes, mallets
# ---------------------------------------------------------------------------

def metal(f, dur, partials, attack=0.0008, beat=0.0):
    """Inharmonic struck metal. `partials` is [(ratio, amp, decay_s)].
    With beat > 0 every partial gets a twin `beat` Hz away (slow shimmer)."""
    n = n_of(dur)
    t = times(n)
    x = np.zeros(n)
    for ratio, amp, dec in partials:
        fr = f * ratio
        if fr >= 0.45 * SR:
            continue
        e = amp * np.exp(-t / dec)
        x += e * np.sin(TAU * fr * t)
        if beat > 0:
            x += 0.6 * e * np.sin(TAU * (fr + beat * ratio) * t + 1.3)
    return x * attack_env(n, attack)


def glock(f, dur=0.6, vel=1.0, decay=0.45, rng=None):
    """Glockenspiel / celesta bar: bright, pure, quick shimmer."""
    x = metal(f, dur, [(1.0, 1.0, decay), (2.76, 0.22, decay * 0.25),
                       (5.40, 0.10, decay * 0.10), (8.93, 0.04, decay * 0.06)])
    if rng is not None:
        n = len(x)
        hit = bandpass(noise(rng, n), min(f * 2.0, 9000.0), min(f * 4.0, 16000.0)) * perc(n, 0.0003, 0.002)
        x += 0.25 * hit
    return vel * x


def celesta(f, dur=0.6, vel=1.0, decay=0.4):
    """FM celesta: a sine carrier with a fading 1:1 and a 7:1 modulator."""
    n = n_of(dur)
    t = times(n)
    i1 = 0.9 * np.exp(-t / 0.08) + 0.15
    i2 = 0.6 * np.exp(-t / 0.015)
    mod = i1 * np.sin(TAU * f * t)
    if f * 7.0 < 0.45 * SR:
        mod += i2 * np.sin(TAU * f * 7.0 * t)
    x = np.sin(TAU * f * t + mod) * np.exp(-t / decay)
    return vel * x * attack_env(n, 0.001)


def marimba(f, dur=0.5, vel=1.0, rng=None):
    """Warm wooden bar with a tuned 4th partial and a soft mallet knock."""
    n = n_of(dur)
    t = times(n)
    dec = 0.45 * (262.0 / f) ** 0.35
    x = (np.sin(TAU * f * t) * np.exp(-t / dec)
         + 0.28 * np.sin(TAU * f * 3.93 * t) * np.exp(-t / (dec * 0.18))
         + 0.07 * np.sin(TAU * f * 9.2 * t) * np.exp(-t / (dec * 0.06)) * (f * 9.2 < 0.45 * SR))
    x *= attack_env(n, 0.0015)
    if rng is not None:
        knock = lowpass(noise(rng, n), 2500.0) * perc(n, 0.0005, 0.004)
        x += 0.2 * knock
    return vel * x


# ---------------------------------------------------------------------------
# Keys, plucks and bass
# ---------------------------------------------------------------------------

def epiano(f, gate, vel=1.0, release=0.18):
    """Two-operator FM electric piano: round body plus a short tine ping."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    body_decay = 1.4 * (262.0 / f) ** 0.4
    amp = np.exp(-t / body_decay) * attack_env(n, 0.002) * release_env(n, gate, release)
    index = vel * (1.3 * np.exp(-t / 0.25) + 0.35)
    body = np.sin(TAU * f * t + index * np.sin(TAU * f * t))
    tine = np.zeros(n)
    if f * 14.0 < 0.45 * SR:
        tine = np.sin(TAU * f * t + 1.2 * np.exp(-t / 0.01) * np.sin(TAU * f * 14.0 * t))
    tine *= 0.22 * vel * np.exp(-t / 0.09)
    return vel * amp * (body + tine)


def pluck(f, gate, vel=1.0, bright=1.0, decay=0.6, release=0.08, harmonics=24, detune=0.0):
    """Plucked string / synth pluck: every harmonic starts together and the
    higher ones die faster, like a real string. `detune` (cents) adds a
    second slightly-off copy for width."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    amps = []
    for k in range(1, harmonics + 1):
        tau = decay / (1.0 + 0.45 * (k - 1) / bright)
        amps.append((1.0 / k) * np.exp(-t / tau))
    x = additive(f, n, amps)
    if detune:
        x = 0.6 * x + 0.6 * additive(f * cents(detune), n, amps, phase=[0.37 * k for k in range(harmonics)])
    return vel * x * attack_env(n, 0.0015) * release_env(n, gate, release)


def bass(f, gate, vel=1.0, release=0.06, bright=1.0):
    """Round electric-style bass with a little finger thump."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    shape = [1.0, 0.55, 0.32, 0.18, 0.12, 0.07, 0.05, 0.03]
    amps = []
    for k, a in enumerate(shape, start=1):
        tau = 0.9 / (1.0 + 0.8 * (k - 1) / bright)
        amps.append(a * (0.35 + 0.65 * np.exp(-t / tau)))
    x = additive(f * (1.0 + 0.01 * np.exp(-t / 0.02)), n, amps)
    x = soft_clip(x * 0.8, 1.2)
    return vel * x * attack_env(n, 0.003) * release_env(n, gate, release)


def synth_bass(f, gate, vel=1.0, release=0.05):
    """Punchier sawtooth bass whose filter closes after each note."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    amps = []
    for k in range(1, 16):
        tau = 0.16 / (1.0 + 0.25 * (k - 1))
        amps.append((1.0 / k) * (0.15 + 0.85 * np.exp(-t / tau)) * math.exp(-k / 9.0))
    x = additive(f, n, amps) + 0.5 * sine(f, n)
    return vel * soft_clip(x, 1.3) * attack_env(n, 0.002) * release_env(n, gate, release)


# ---------------------------------------------------------------------------
# Sustained voices: brass, leads, pads
# ---------------------------------------------------------------------------

def brass(f, gate, vel=1.0, release=0.2, vibrato=True):
    """Synth brass: starts a touch flat and dark, then opens up."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    scoop = cents(-35.0 * np.exp(-t / 0.035))
    vib = _vibrato(n, 5.5, 9.0, delay=0.18) if vibrato else 1.0
    freq = f * scoop * vib
    p = 1.55 + 1.4 * np.exp(-t / 0.045)     # spectral tilt: high early, low later
    amps = []
    for k in range(1, 21):
        amps.append(k ** (-p) * math.exp(-k / 10.0))
    x = additive(freq, n, amps)
    x += 0.5 * additive(freq * cents(6.0), n, amps, phase=[0.21 * k for k in range(20)])
    amp = (0.8 + 0.2 * np.exp(-t / 0.1)) * attack_env(n, 0.018) * release_env(n, gate, release)
    return vel * x * amp


def soft_lead(f, gate, vel=1.0, release=0.09, rng=None):
    """Ocarina-like lead: nearly pure with a breathy attack and vibrato."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    freq = f * _vibrato(n, 5.3, 14.0, delay=0.16)
    x = additive(freq, n, [1.0, 0.16, 0.09, 0.03, 0.02])
    amp = (0.85 + 0.15 * np.exp(-t / 0.06)) * attack_env(n, 0.02) * release_env(n, gate, release)
    y = x * amp
    if rng is not None:
        breath = bandpass(noise(rng, n), f * 1.5, min(f * 4.0, 12000.0))
        y += 0.05 * breath * amp * (0.4 + 0.6 * np.exp(-t / 0.04))
    return vel * y


def pulse_lead(f, gate, vel=1.0, release=0.08, duty=0.3):
    """Bright but rounded pulse lead (a friendly chiptune colour)."""
    dur = gate + release
    n = n_of(dur)
    t = times(n)
    freq = f * _vibrato(n, 5.8, 10.0, delay=0.2)
    amps = []
    for k in range(1, 19):
        a = abs(math.sin(math.pi * k * duty)) / k * math.exp(-k / 7.0)
        amps.append(a * (0.7 + 0.3 * np.exp(-t * k / 0.6)))
    x = additive(freq, n, amps)
    x += 0.5 * additive(freq * cents(7.0), n, amps, phase=[0.43 * k for k in range(18)])
    amp = (0.75 + 0.25 * np.exp(-t / 0.08)) * attack_env(n, 0.006) * release_env(n, gate, release)
    return vel * x * amp


def pad(f, gate, vel=1.0, attack=0.25, release=0.5, voices=3, rng=None):
    """Soft detuned-saw pad, filtered warm."""
    dur = gate + release
    n = n_of(dur)
    nh = max(1, min(16, int(4000.0 / f)))
    amps = [(1.0 / k) * math.exp(-k / 4.0) for k in range(1, nh + 1)]
    x = np.zeros(n)
    for v in range(voices):
        det = (v - (voices - 1) / 2.0) * 9.0
        ph0 = None if rng is None else list(rng.uniform(0, 1, nh))
        x += additive(f * cents(det), n, amps, phase=ph0)
    amp = attack_env(n, attack) * release_env(n, gate, release)
    return vel * x * amp / voices


# ---------------------------------------------------------------------------
# Drums
# ---------------------------------------------------------------------------

def kick(vel=1.0, rng=None, punch=1.0, length=0.35):
    n = n_of(length)
    t = times(n)
    f = 48.0 + 115.0 * punch * np.exp(-t / 0.03)
    body = sine(f, n) * perc(n, 0.001, 0.11)
    click = np.zeros(n)
    if rng is not None:
        click = highpass(noise(rng, n), 1500.0) * perc(n, 0.0003, 0.003) * 0.25
    return vel * soft_clip(body * 1.2 + click, 1.1)


def snare(vel=1.0, rng=None, tone=190.0, snappy=1.0, length=0.25):
    n = n_of(length)
    t = times(n)
    body = (sine(tone * (1.0 + 0.3 * np.exp(-t / 0.01)), n) * 0.7
            + sine(tone * 1.72, n) * 0.3) * perc(n, 0.001, 0.045)
    wires = bandpass(noise(rng, n), 1200.0, 9000.0) * perc(n, 0.001, 0.07) * snappy
    return vel * (body * 0.8 + wires * 0.6)


def clap(vel=1.0, rng=None, length=0.3):
    n = n_of(length)
    t = times(n)
    e = np.zeros(n)
    for k, off in enumerate([0.0, 0.009, 0.018, 0.027]):
        e += np.where(t >= off, np.exp(-np.maximum(t - off, 0) / (0.006 if k < 3 else 0.07)), 0.0)
    x = bandpass(noise(rng, n), 900.0, 3200.0) * e
    return vel * x * 0.6


def _metallic(rng, n, base=1.0):
    """Six square waves at inharmonic pitches (the classic drum-machine
    cymbal recipe), used under the hi-hats and crash."""
    freqs = [205.3, 304.4, 369.6, 522.7, 540.0, 800.0]
    x = np.zeros(n)
    for f in freqs:
        x += np.sign(np.sin(TAU * f * base * times(n) + rng.uniform(0, TAU)))
    return x / len(freqs)


def hat(vel=1.0, rng=None, open_=False, length=None):
    length = length or (0.32 if open_ else 0.07)
    n = n_of(length)
    x = 0.6 * highpass(noise(rng, n), 7000.0, 2) + 0.5 * highpass(_metallic(rng, n), 6500.0, 2)
    x = lowpass(x, 14000.0)
    e = perc(n, 0.0005, 0.09 if open_ else 0.018)
    return vel * x * e * 0.7


def shaker(vel=1.0, rng=None, length=0.09):
    n = n_of(length)
    t = times(n)
    e = np.clip(t / 0.012, 0, 1) ** 2 * np.exp(-np.maximum(t - 0.012, 0) / 0.025)
    return vel * bandpass(noise(rng, n), 4500.0, 11000.0) * e * 0.5


def crash(vel=1.0, rng=None, length=1.6):
    n = n_of(length)
    x = 0.7 * highpass(noise(rng, n), 4500.0, 2) + 0.4 * highpass(_metallic(rng, n, 1.37), 3500.0, 2)
    x = lowpass(x, 12000.0)
    e = perc(n, 0.001, 0.45) * 0.8 + perc(n, 0.0005, 0.05) * 0.4
    return vel * x * e * 0.6


def tom(f, vel=1.0, rng=None, length=0.35):
    n = n_of(length)
    t = times(n)
    body = sine(f * (1.0 + 0.5 * np.exp(-t / 0.02)), n) * perc(n, 0.001, 0.12)
    skin = lowpass(noise(rng, n), 3000.0) * perc(n, 0.0005, 0.015) * 0.25
    return vel * (body + skin)


def rim(f=620.0, vel=1.0, rng=None, length=0.09):
    """Rim click / wood block: a short knocked tone with a sharp tick."""
    n = n_of(length)
    t = times(n)
    body = (sine(f * (1.0 + 0.15 * np.exp(-t / 0.004)), n) + 0.4 * sine(f * 2.3, n)) * perc(n, 0.0005, 0.012)
    tick = bandpass(noise(rng, n), 2000.0, 9000.0) * perc(n, 0.0002, 0.002) * 0.5
    return vel * (body + tick)
