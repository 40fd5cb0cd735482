"""Roadlet's sound effects, each built from oscillators, noise and filters.

Every effect is a function returning a mono float signal at an arbitrary
level; make_sounds.py sets the final loudness. Effects registered with
loop=True are exactly periodic over their length, so they can repeat
without a click.
"""

import math

import numpy as np

import voices as v
from dsp import (SR, TAU, additive, bandpass, cents, cycles, dc_block, echo, env, fade, fold,
                 highpass, hz, loop_filter, lowpass, n_of, noise, peak_eq, perc, place, resonator,
                 reverb, saw, sine, smooth_random, soft_clip, svf, times)

EFFECTS = {}


def effect(name, about, length, loop=False, loudness=-12.0):
    """Register an effect under the game's sound name."""
    def wrap(fn):
        EFFECTS[name] = {"fn": fn, "about": about, "length": length, "loop": loop,
                         "loudness": loudness}
        return fn
    return wrap


def _rng(seed):
    return np.random.default_rng(seed)


def _at(buf, x, seconds, gain=1.0):
    place(buf, gain * x, n_of(seconds))


def _sparkle(rng, buf, start, end, count, notes, gain=0.25, decay=0.18):
    """Scatter little glockenspiel pings between start and end seconds,
    getting quieter as they go."""
    ts = np.sort(rng.uniform(start, end, count))
    for i, t0 in enumerate(ts):
        f = hz(notes[rng.integers(len(notes))]) * cents(rng.uniform(-6, 6))
        g = gain * (1.0 - 0.6 * i / max(1, count - 1)) * rng.uniform(0.7, 1.0)
        _at(buf, v.glock(f, 0.35, decay=decay, rng=rng), t0, g)


# ---------------------------------------------------------------------------
# Garage / UI
# ---------------------------------------------------------------------------

# A 65 ms tap fills little of a 400 ms loudness window, so it reads low on
# that scale; its level is really set by the peak cap (about -16 LUFS
# measured over the tap itself).
@effect("click", "soft UI tap", 0.065, loudness=-20.0)
def click():
    rng = _rng(11)
    n = n_of(0.065)
    t = times(n)
    f = 700.0 + 900.0 * np.exp(-t / 0.006)
    body = sine(f, n) * perc(n, 0.0012, 0.012)
    wood = sine(f * 2.71, n) * perc(n, 0.0008, 0.004) * 0.25
    low = sine(260.0, n) * perc(n, 0.002, 0.01) * 0.35
    tick = bandpass(noise(rng, n), 3000.0, 9000.0) * perc(n, 0.0003, 0.0018) * 0.2
    x = body + wood + low + tick
    return fade(x, 0.0003, 0.012)


@effect("buyNewEle", "buying a car: a ka-ching with a sparkle", 0.55)
def buy_new_ele():
    rng = _rng(21)
    n = n_of(0.55)
    buf = np.zeros(n)
    # "ka": the drawer clack, a short knock plus a bright latch click.
    m = n_of(0.08)
    t = times(m)
    knock = sine(110.0 + 90.0 * np.exp(-t / 0.012), m) * perc(m, 0.001, 0.022)
    clack = bandpass(noise(rng, m), 1500.0, 6500.0) * perc(m, 0.0004, 0.006)
    latch = bandpass(noise(rng, m), 3000.0, 10000.0) * perc(m, 0.0003, 0.003)
    _at(buf, 0.7 * knock + 0.55 * clack, 0.0)
    _at(buf, 0.35 * latch, 0.032)
    # A round "pop" of a coin popping out.
    m = n_of(0.12)
    t = times(m)
    pop = sine(700.0 + 900.0 * (1.0 - np.exp(-t / 0.018)), m) * perc(m, 0.002, 0.035)
    _at(buf, 0.45 * pop, 0.035)
    # "ching": two bright bell strikes with a slow shimmer.
    bell = [(1.0, 1.0, 0.22), (2.01, 0.4, 0.09), (2.76, 0.3, 0.06), (3.91, 0.16, 0.04),
            (5.40, 0.08, 0.025)]
    _at(buf, v.metal(hz("G6"), 0.5, bell, beat=4.0), 0.06, 0.55)
    _at(buf, v.metal(hz("C7"), 0.45, bell, beat=5.0), 0.095, 0.4)
    _sparkle(rng, buf, 0.14, 0.38, 6, ["C7", "E7", "G7", "A7"], gain=0.18)
    x = reverb(buf, 0.16, rt60=0.45, seed=201)
    return fade(x, 0.0, 0.06)


@effect("composeEle", "two cars merging: a whoosh up into a pop and sparkle", 0.62)
def compose_ele():
    rng = _rng(31)
    n = n_of(0.62)
    buf = np.zeros(n)
    # Whoosh: noise through a band-pass that sweeps up, swelling in.
    w = n_of(0.3)
    t = times(w)
    sweep = 350.0 * (4500.0 / 350.0) ** (t / t[-1])
    whoosh = svf(noise(rng, w), sweep, q=1.8, mode="bp")
    whoosh *= (t / t[-1]) ** 1.6 * v.release_env(w, 0.285, 0.015)
    _at(buf, 0.55 * lowpass(whoosh, 9000.0), 0.0)
    # A rising tone under the whoosh gives it a pitch to "arrive".
    riser_f = 220.0 * (880.0 / 220.0) ** (t / t[-1])
    riser = lowpass(additive(riser_f, w, [1.0, 0.3, 0.12]), 2500.0)
    riser *= (t / t[-1]) ** 2 * v.release_env(w, 0.28, 0.02)
    _at(buf, 0.25 * riser, 0.0)
    # The pop: a quick upward blip with a click and a little thump.
    m = n_of(0.15)
    t = times(m)
    blip = sine(380.0 + 900.0 * (1.0 - np.exp(-t / 0.012)), m) * perc(m, 0.0015, 0.05)
    thump = sine(95.0 + 60.0 * np.exp(-t / 0.015), m) * perc(m, 0.001, 0.04)
    tick = highpass(noise(rng, m), 2500.0) * perc(m, 0.0002, 0.002)
    _at(buf, 0.8 * blip + 0.6 * thump + 0.25 * tick, 0.3)
    # A bright major chord plucked on top, then sparkles.
    for note, g in (("C6", 0.3), ("E6", 0.26), ("G6", 0.24)):
        _at(buf, v.glock(hz(note), 0.3, decay=0.14, rng=rng), 0.305, g)
    _sparkle(rng, buf, 0.34, 0.52, 6, ["C7", "D7", "E7", "G7", "A7"], gain=0.2, decay=0.12)
    x = reverb(buf, 0.2, rt60=0.55, seed=301)
    return fade(x, 0.0, 0.07)


@effect("unlockEle", "a new car level unlocked: a short brass fanfare", 1.3)
def unlock_ele():
    rng = _rng(41)
    n = n_of(1.3)
    buf = np.zeros(n)
    # Pick-up arpeggio into a held C major chord.
    for i, note in enumerate(["G4", "C5", "E5"]):
        _at(buf, v.brass(hz(note), 0.075, vel=0.8, release=0.06, vibrato=False), 0.09 * i)
    final = 0.27
    for note, g in (("C5", 0.7), ("E5", 0.6), ("G5", 0.65), ("C6", 0.55)):
        _at(buf, v.brass(hz(note), 0.62, release=0.3), final, g)
    # A soft timpani boom and a cymbal swell under the chord.
    m = n_of(0.6)
    t = times(m)
    boom = sine(55.0 + 55.0 * np.exp(-t / 0.05), m) * perc(m, 0.002, 0.22)
    boom += lowpass(noise(rng, m), 300.0) * perc(m, 0.001, 0.03) * 0.5
    _at(buf, 0.9 * boom, final)
    _at(buf, 0.18 * lowpass(v.crash(rng=rng, length=0.9), 8000.0), final)
    # Sparkling arpeggio on top.
    for i, note in enumerate(["C6", "E6", "G6", "C7", "E7"]):
        _at(buf, v.glock(hz(note), 0.45, decay=0.25, rng=rng), final + 0.045 * i, 0.22 - 0.02 * i)
    x = reverb(buf, 0.22, rt60=0.9, seed=401)
    return fade(x, 0.0, 0.18)


@effect("unlockMapUnit", "a new garage cell opened: a magical rising chime", 0.9)
def unlock_map_unit():
    rng = _rng(51)
    n = n_of(0.9)
    buf = np.zeros(n)
    # Rising celesta glissando up a major pentatonic scale.
    notes = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    for i, note in enumerate(notes):
        g = 0.28 + 0.03 * i
        _at(buf, v.celesta(hz(note), 0.5, decay=0.3), 0.048 * i, g)
    # The last note rings on as a little chord.
    top = 0.048 * len(notes)
    for note, g in (("G7", 0.3), ("C7", 0.25)):
        _at(buf, v.glock(hz(note), 0.5, decay=0.3, rng=rng), top, g)
    # A shimmering pad swelling underneath.
    m = n_of(0.85)
    t = times(m)
    swell = np.clip(t / 0.35, 0, 1) ** 2 * np.exp(-np.maximum(t - 0.35, 0) / 0.15)
    trem = 1.0 + 0.25 * np.sin(TAU * 9.0 * t)
    shimmer = sum(sine(hz(nm) * cents(d), m) for nm, d in (("C5", 0), ("G5", 4), ("E6", -5), ("C6", 7)))
    _at(buf, 0.08 * shimmer * swell * trem, 0.0)
    # A faint airy whoosh rising with it.
    w = n_of(0.45)
    tw = times(w)
    air = svf(noise(rng, w), 1200.0 * 5.0 ** (tw / tw[-1]), q=2.5, mode="bp")
    _at(buf, 0.18 * air * np.sin(math.pi * tw / tw[-1]) ** 2, 0.0)
    x = echo(lowpass(buf, 13000.0), 0.085, 0.3, repeats=4, tone=6000.0)
    x = reverb(x, 0.25, rt60=0.8, seed=501)
    return fade(x, 0.0, 0.15)


@effect("soundAddCounts", "coins or diamonds counting up: quick coin ticks", 0.4, loudness=-13.0)
def sound_add_counts():
    rng = _rng(61)
    n = n_of(0.4)
    buf = np.zeros(n)
    coin = [(1.0, 1.0, 0.05), (2.42, 0.45, 0.025), (3.93, 0.25, 0.014), (5.6, 0.1, 0.008)]
    for i, note in enumerate(["B6", "D7", "E7", "G7"]):
        f = hz(note)
        t0 = 0.075 * i
        _at(buf, v.metal(f, 0.15, coin, attack=0.0004), t0, 0.5)
        # A soft square blip an octave under the ting gives each tick body.
        m = n_of(0.05)
        blip = lowpass(additive(f / 2.0, m, [1.0, 0.0, 0.33, 0.0, 0.2]), 5000.0) * perc(m, 0.001, 0.012)
        _at(buf, 0.3 * blip, t0)
        _at(buf, 0.12 * highpass(noise(rng, n_of(0.01)), 5000.0) * perc(n_of(0.01), 0.0002, 0.0015), t0)
    x = reverb(buf, 0.1, rt60=0.3, seed=601)
    return fade(x, 0.0, 0.05)


# ---------------------------------------------------------------------------
# Engines
# ---------------------------------------------------------------------------

def _engine(freq, n, rng, jitter=0.12, sharp=7.0, loop_cycles=None, odd_even=0.0):
    """Firing pulses of a combustion engine at a (possibly changing) firing
    frequency. Each cycle is a quick swell and decay; cycle strengths vary
    a little like a real engine. With loop_cycles the phase is stretched to
    exactly that many cycles over n samples so the result is periodic."""
    ph = cycles(freq, n)
    if loop_cycles is not None:
        total = ph[-1] + float(np.asarray(freq).flat[-1]) / SR
        ph = ph * (loop_cycles / total)
    cyc = np.floor(ph).astype(int)
    frac = ph - cyc
    count = int(cyc.max()) + 1
    strength = 1.0 + jitter * rng.standard_normal(count)
    if odd_even:
        strength[1::2] *= 1.0 - odd_even
    shape = (1.0 - np.exp(-frac * 35.0)) * np.exp(-frac * sharp)
    x = strength[cyc] * shape
    return x - x.mean(), shape


def _engine_voice(pulses, shape, rng, formants, noise_amt=0.3, top=2500.0, loop=False):
    """Shape raw firing pulses into an engine: exhaust resonances, a
    combustion rasp that follows each firing, and a gentle top roll-off."""
    run = (lambda fn, x: loop_filter(fn, x)) if loop else (lambda fn, x: fn(x))
    body = np.zeros_like(pulses)
    for fc, q, g in formants:
        body += g * run(lambda y, fc=fc, q=q: resonator(y, fc, q), pulses)
    rasp = run(lambda y: bandpass(y, 300.0, 3000.0), noise(rng, len(pulses))) * shape
    x = body + noise_amt * rasp
    return run(lambda y: lowpass(y, top, 2), x)


@effect("CarStart", "a cartoon car engine starting", 1.05)
def car_start():
    rng = _rng(71)
    n = n_of(1.05)
    t = times(n)
    buf = np.zeros(n)
    # Starter motor: a whirring motor that labours on each compression.
    crank_end = 0.44
    m = n_of(crank_end + 0.05)
    tc = times(m)
    chug = 0.5 - 0.5 * np.cos(TAU * 6.5 * tc)
    motor_f = 145.0 * (1.0 - 0.12 * chug)
    motor = bandpass(saw(motor_f, m) + 0.5 * saw(motor_f * 2.0, m), 150.0, 1200.0)
    mech = bandpass(noise(rng, m), 1000.0, 4000.0) * 0.15
    crank = (motor + mech) * (0.35 + 0.65 * chug ** 1.5)
    crank *= v.attack_env(m, 0.02) * v.release_env(m, crank_end, 0.05)
    _at(buf, 0.22 * crank, 0.0)
    # The engine catches, revs up ("vroom") and settles into idle.
    fire = np.interp(t, [0.0, crank_end, 0.5, 0.62, 0.7, 0.85, 1.05],
                     [12.0, 14.0, 40.0, 95.0, 100.0, 55.0, 42.0])
    pulses, shape = _engine(fire, n, rng, jitter=0.15, sharp=6.0)
    rev = np.interp(t, [0.0, crank_end, 0.47, 0.62, 0.75, 1.05], [0.0, 0.0, 0.8, 1.0, 0.75, 0.55])
    eng = _engine_voice(pulses, shape, rng, [(180.0, 2.0, 0.8), (450.0, 3.0, 0.8), (1000.0, 4.0, 0.4)],
                        noise_amt=0.35, top=2400.0)
    eng = soft_clip(eng / (np.max(np.abs(eng)) + 1e-9) * 1.6, 1.0)
    _at(buf, 0.9 * eng * rev, 0.0)
    # A little exhaust pop as it fires.
    p = n_of(0.08)
    pop = lowpass(noise(rng, p), 900.0) * perc(p, 0.0008, 0.015)
    pop += sine(90.0 + 60.0 * np.exp(-times(p) / 0.01), p) * perc(p, 0.001, 0.025)
    _at(buf, 0.6 * pop, crank_end + 0.01)
    x = reverb(dc_block(buf), 0.08, rt60=0.35, seed=701)
    return fade(x, 0.005, 0.15)


@effect("MotorBike", "a small motorbike engine, seamless loop", 2.4, loop=True, loudness=-16.0)
def motor_bike():
    rng = _rng(81)
    length = 2.4
    n = n_of(length)
    t = times(n)
    # Firing rate wanders slowly (periodic over the loop) around 58 Hz.
    wobble = 0.025 * np.sin(TAU * t / length + 0.4) + 0.012 * np.sin(TAU * 3.0 * t / length + 1.1)
    fire = 58.0 * (1.0 + wobble)
    pulses, shape = _engine(fire, n, rng, jitter=0.18, sharp=5.0, loop_cycles=140, odd_even=0.0)
    eng = _engine_voice(pulses, shape, rng, [(230.0, 2.5, 1.0), (640.0, 3.0, 0.7), (1500.0, 4.0, 0.35)],
                        noise_amt=0.5, top=3800.0, loop=True)
    eng = soft_clip(eng / (np.max(np.abs(eng)) + 1e-9) * 1.8, 1.0)
    # A faint chain / gearbox whine rising and falling with the revs.
    whine = sine(fire * 11.0, n) * 0.02
    # Throttle breathing: a slow loudness swell in step with the revs.
    breath = 1.0 + 3.0 * wobble
    x = (eng + whine) * breath
    return dc_block(x, loop=True)


@effect("SpeedNormal", "the player's car at cruising speed: engine and road hum, seamless loop",
        2.4, loop=True, loudness=-16.0)
def speed_normal():
    rng = _rng(91)
    length = 2.4
    n = n_of(length)
    t = times(n)
    wobble = 0.012 * np.sin(TAU * t / length + 2.0) + 0.006 * np.sin(TAU * 2.0 * t / length + 0.3)
    fire = 100.0 * (1.0 + wobble)
    pulses, shape = _engine(fire, n, rng, jitter=0.05, sharp=8.0, loop_cycles=240)
    eng = _engine_voice(pulses, shape, rng, [(140.0, 2.0, 0.7), (420.0, 2.5, 0.8), (950.0, 3.5, 0.35)],
                        noise_amt=0.15, top=1800.0, loop=True)
    eng /= np.max(np.abs(eng)) + 1e-9
    # Tyres on tarmac: a mid "roar" and a soft hiss, both breathing slowly.
    road = loop_filter(lambda y: bandpass(y, 110.0, 900.0), noise(rng, n))
    road = loop_filter(lambda y: peak_eq(y, 260.0, 5.0, 1.0), road)
    road /= np.max(np.abs(road)) + 1e-9
    hiss = loop_filter(lambda y: bandpass(y, 1000.0, 4500.0), noise(rng, n))
    hiss /= np.max(np.abs(hiss)) + 1e-9
    wind = loop_filter(lambda y: bandpass(y, 500.0, 2000.0), noise(rng, n))
    wind /= np.max(np.abs(wind)) + 1e-9
    slow = 1.0 + 0.15 * smooth_random(rng, n, 3.0 / length, loop=True)
    x = 0.6 * eng + 0.45 * road * slow + 0.12 * hiss * slow + 0.1 * wind * (2.0 - slow)
    return dc_block(x, loop=True)


# ---------------------------------------------------------------------------
# Driving events
# ---------------------------------------------------------------------------

@effect("Warn", "warning beeps: a crossing train or car ahead", 0.5)
def warn():
    n = n_of(0.5)
    buf = np.zeros(n)
    f = hz("B5")
    for t0 in (0.0, 0.19):
        m = n_of(0.16)
        t = times(m)
        bend = cents(-60.0 * np.exp(-t / 0.008))
        tone = additive(f * bend, m, [1.0, 0.0, 0.3, 0.0, 0.12, 0.0, 0.05])
        tone += 0.35 * sine(f * 1.5 * bend, m)   # a fifth on top keeps it musical
        e = v.attack_env(m, 0.004) * v.release_env(m, 0.12, 0.035) * (0.85 + 0.15 * np.exp(-t / 0.03))
        _at(buf, tone * e, t0)
    x = echo(buf, 0.11, 0.22, repeats=3, tone=3500.0)
    x = reverb(x, 0.08, rt60=0.3, seed=801)
    return fade(x, 0.0, 0.05)


@effect("Brake", "tyre screech when braking", 0.75)
def brake():
    rng = _rng(101)
    n = n_of(0.75)
    t = times(n)
    jitter = smooth_random(rng, n, 30.0)
    f = 1650.0 * (1.0 - 0.2 * t / t[-1]) * (1.0 + 0.06 * np.exp(-t / 0.04)) * (1.0 + 0.012 * jitter)
    squeal = additive(f, n, [1.0, 0.3, 0.14, 0.05])
    flutter = 1.0 + 0.3 * smooth_random(rng, n, 45.0)
    level = env([(0.0, 0.0), (0.03, 1.0), (0.45, 0.85), (0.62, 0.45), (0.75, 0.0)], n)
    friction = bandpass(noise(rng, n), 1800.0, 7000.0)
    rumble = lowpass(noise(rng, n), 180.0, 2)
    rumble /= np.max(np.abs(rumble))
    x = (0.45 * squeal * flutter + 0.12 * friction * flutter) * level
    x += 0.35 * rumble * env([(0.0, 0.0), (0.02, 1.0), (0.6, 0.5), (0.75, 0.0)], n)
    x = reverb(x, 0.12, rt60=0.4, seed=1001)
    return fade(x, 0.002, 0.04)


@effect("hitCar", "a cartoon crash: thud, crunch and debris", 0.85)
def hit_car():
    rng = _rng(111)
    n = n_of(0.85)
    buf = np.zeros(n)
    # Thud: a falling low sine and a puff of low noise.
    m = n_of(0.35)
    t = times(m)
    thud = sine(70.0 + 110.0 * np.exp(-t / 0.03), m) * perc(m, 0.0015, 0.09)
    thud += lowpass(noise(rng, m), 280.0) * perc(m, 0.001, 0.05) * 1.5
    _at(buf, 0.75 * soft_clip(thud, 1.2), 0.0)
    # Crunch: dense grains of bright noise thinning out.
    crunch = np.zeros(n_of(0.25))
    for i in range(70):
        t0 = 0.2 * rng.random() ** 1.8
        g = rng.uniform(0.3, 1.0) * (1.0 - t0 / 0.22)
        k = n_of(rng.uniform(0.001, 0.005))
        lo = rng.uniform(900.0, 3500.0)
        grain = bandpass(noise(rng, k + 64), lo, lo * 2.5)[64:] * np.hanning(k)
        place(crunch, g * grain, n_of(t0))
    crunch += bandpass(noise(rng, len(crunch)), 700.0, 5000.0) * perc(len(crunch), 0.001, 0.04) * 0.8
    _at(buf, 0.6 * crunch, 0.004)
    # A short dull clang of bent sheet metal.
    clang = [(1.0, 1.0, 0.16), (2.64, 0.7, 0.1), (4.31, 0.5, 0.07), (6.41, 0.35, 0.05), (9.17, 0.2, 0.03)]
    _at(buf, v.metal(330.0, 0.4, clang, beat=3.0), 0.006, 0.22)
    # Debris: bits bouncing and settling, quicker and quieter each time.
    when = 0.15
    gap = 0.11
    for i in range(9):
        g = 0.42 * (0.82 ** i) * rng.uniform(0.7, 1.0)
        if i % 3 == 2:
            f = rng.uniform(350.0, 700.0)   # a plastic clunk
            bit = v.metal(f, 0.12, [(1.0, 1.0, 0.03), (2.3, 0.5, 0.015)])
            bit += lowpass(noise(rng, len(bit)), 2500.0) * perc(len(bit), 0.0005, 0.005) * 0.6
        else:
            f = rng.uniform(2600.0, 5200.0)   # a glass / metal tinkle
            bit = v.metal(f, 0.12, [(1.0, 1.0, 0.035), (1.53, 0.6, 0.02), (2.71, 0.3, 0.012)], attack=0.0003)
            bit += highpass(noise(rng, len(bit)), 4000.0) * perc(len(bit), 0.0002, 0.002) * 0.5
        _at(buf, g * bit, when)
        when += gap * rng.uniform(0.75, 1.2)
        gap *= 0.85
    x = reverb(highpass(buf, 45.0, 2), 0.15, rt60=0.5, seed=1101)
    return fade(x, 0.0, 0.1)


@effect("reachEnd", "arriving at the delivery point: a cheerful success jingle", 1.55)
def reach_end():
    rng = _rng(121)
    n = n_of(1.55)
    buf = np.zeros(n)
    lead = [(0.00, "C5", 0.09), (0.11, "E5", 0.09), (0.22, "G5", 0.09), (0.33, "C6", 0.2),
            (0.60, "A5", 0.08), (0.71, "B5", 0.08), (0.82, "C6", 0.45)]
    for t0, note, gate in lead:
        _at(buf, v.pulse_lead(hz(note), gate, release=0.12, duty=0.25), t0, 0.32)
        _at(buf, v.glock(hz(note), 0.4, decay=0.2, rng=rng), t0, 0.12)
    chords = [(0.00, ["E4", "G4", "C5"], 0.3), (0.33, ["F4", "A4", "C5"], 0.25),
              (0.60, ["G4", "B4", "D5"], 0.2), (0.82, ["E4", "G4", "C5", "E5"], 0.6)]
    for t0, notes, _gate in chords:
        for note in notes:
            _at(buf, v.marimba(hz(note), 0.6, rng=rng), t0, 0.16)
    for t0, note, gate in [(0.0, "C3", 0.3), (0.33, "F2", 0.25), (0.6, "G2", 0.2), (0.82, "C3", 0.5)]:
        _at(buf, v.bass(hz(note), gate, release=0.1), t0, 0.4)
    for t0 in (0.0, 0.33, 0.82):
        _at(buf, v.kick(rng=rng), t0, 0.45)
    for t0, g in ((0.6, 0.25), (0.655, 0.18), (0.71, 0.3)):
        _at(buf, v.snare(rng=rng), t0, g)
    _at(buf, lowpass(v.crash(rng=rng, length=0.73), 8000.0), 0.82, 0.17)
    for i, note in enumerate(["C7", "E7", "G7", "C8"]):
        _at(buf, v.glock(hz(note), 0.4, decay=0.2, rng=rng), 0.84 + 0.05 * i, 0.13)
    x = reverb(buf, 0.2, rt60=0.9, seed=1201)
    return fade(x, 0.0, 0.22)


@effect("ringBell", "a railway-crossing bell, ding-ding, seamless loop", 1.2, loop=True)
def ring_bell():
    rng = _rng(131)
    length = 1.2
    n = n_of(length)
    buf = np.zeros(n + n_of(1.0))
    bell = [(1.0, 1.0, 0.26), (2.41, 0.55, 0.15), (2.97, 0.4, 0.12), (4.17, 0.28, 0.08),
            (5.43, 0.16, 0.055), (6.8, 0.08, 0.035)]
    f = 790.0
    for t0, g in ((0.0, 1.0), (0.6, 0.92)):
        strike = v.metal(f, 1.0, bell, attack=0.0005, beat=1.7)
        m = len(strike)
        strike += bandpass(noise(rng, m), 2500.0, 8000.0) * perc(m, 0.0002, 0.003) * 0.5
        place(buf, g * strike, n_of(t0))
    x = fold(buf, n)
    x = reverb(x, 0.12, rt60=0.6, seed=1301, loop=True)
    return dc_block(x, loop=True)
