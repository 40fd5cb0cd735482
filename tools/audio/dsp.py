"""Signal building blocks for Roadlet's synthesised sound effects and music.

Everything works on float64 numpy arrays at SR samples per second. Mono
signals are 1-D arrays, stereo signals are (2, n) arrays. Nothing in here
reads or writes audio files: make_sounds.py does that.

Randomness always comes from a numpy Generator passed in by the caller, so a
fixed seed gives the same waveform every run.
"""

import math

import numpy as np
from scipy import signal
from scipy.ndimage import minimum_filter1d, uniform_filter1d

SR = 44100
TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------
# Time and pitch
# ---------------------------------------------------------------------------

def n_of(seconds):
    """Number of samples in `seconds`."""
    return int(round(seconds * SR))


def times(n):
    return np.arange(n) / SR


_PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """MIDI number of a note name such as "C5", "F#3" or "Bb4" (A4 = 69)."""
    letter = name[0].upper()
    rest = name[1:]
    pc = _PITCH_CLASS[letter]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


def hz(note):
    """Frequency of a note name or a MIDI number."""
    m = midi(note) if isinstance(note, str) else note
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def cents(c):
    return 2.0 ** (c / 1200.0)


# ---------------------------------------------------------------------------
# Oscillators (frequency may be a number or a per-sample array)
# ---------------------------------------------------------------------------

def _freq_array(freq, n):
    return np.broadcast_to(np.asarray(freq, dtype=float), (n,))


def cycles(freq, n):
    """Running phase in cycles (starts at 0) for a possibly gliding frequency."""
    f = _freq_array(freq, n)
    ph = np.zeros(n)
    if n > 1:
        np.cumsum(f[:-1] / SR, out=ph[1:])
    return ph


def sine(freq, n, phase=0.0):
    return np.sin(TAU * (cycles(freq, n) + phase))


def _blep(t, dt):
    """PolyBLEP correction for a unit step at phase 0 (t and dt in cycles)."""
    out = np.zeros_like(t)
    m = t < dt
    x = t[m] / dt[m]
    out[m] = x + x - x * x - 1.0
    m = t > 1.0 - dt
    x = (t[m] - 1.0) / dt[m]
    out[m] = x * x + x + x + 1.0
    return out


def saw(freq, n, phase=0.0):
    """Band-limited (PolyBLEP) sawtooth, -1..1."""
    dt = np.maximum(np.abs(_freq_array(freq, n)) / SR, 1e-9)
    t = (cycles(freq, n) + phase) % 1.0
    return 2.0 * t - 1.0 - _blep(t, dt)


def pulse(freq, n, duty=0.5, phase=0.0):
    """Band-limited pulse wave with zero mean, made of two sawtooths."""
    dt = np.maximum(np.abs(_freq_array(freq, n)) / SR, 1e-9)
    ph = cycles(freq, n) + phase
    t1 = ph % 1.0
    t2 = (ph - duty) % 1.0
    s1 = 2.0 * t1 - 1.0 - _blep(t1, dt)
    s2 = 2.0 * t2 - 1.0 - _blep(t2, dt)
    return s1 - s2


def triangle(freq, n, phase=0.0):
    t = (cycles(freq, n) + phase + 0.25) % 1.0
    return 4.0 * np.abs(t - 0.5) - 1.0


def additive(freq, n, amps, phase=None, ratios=None):
    """Sum of partials. `amps[k]` is a number or a per-sample array for
    partial k (frequency ratios[k] * freq, harmonic k + 1 by default).
    Partials above 0.45 * SR are dropped sample by sample, so glides never
    alias."""
    f = _freq_array(freq, n)
    ph = cycles(f, n)
    out = np.zeros(n)
    for k, a in enumerate(amps):
        r = (k + 1) if ratios is None else ratios[k]
        p0 = 0.0 if phase is None else phase[k]
        audible = (f * r) < 0.45 * SR
        if not audible.any():
            continue
        out += np.asarray(a) * np.sin(TAU * (r * ph + p0)) * audible
    return out


def noise(rng, n):
    return rng.standard_normal(n)


def smooth_random(rng, n, rate, loop=False):
    """Smoothly wandering random curve (-1..1) that takes a new value about
    `rate` times per second. With loop=True it is periodic over n samples."""
    segs = max(1, int(math.ceil(n / SR * rate)))
    v = rng.uniform(-1.0, 1.0, segs if loop else segs + 1)
    if loop:
        v = np.append(v, v[0])
    x = np.arange(n) * segs / n
    i = np.floor(x).astype(int)
    w = 0.5 - 0.5 * np.cos(math.pi * (x - i))
    return v[i] * (1.0 - w) + v[i + 1] * w


# ---------------------------------------------------------------------------
# Envelopes
# ---------------------------------------------------------------------------

def env(points, n):
    """Piecewise-linear envelope through (seconds, level) points."""
    ts = [p[0] for p in points]
    vs = [p[1] for p in points]
    return np.interp(times(n), ts, vs)


def perc(n, attack, decay, hold=0.0):
    """Fast linear attack, optional hold, then exponential decay
    (`decay` is the time constant in seconds)."""
    t = times(n)
    a = np.clip(t / attack, 0.0, 1.0) if attack > 0 else np.ones(n)
    d = np.exp(-np.maximum(t - attack - hold, 0.0) / decay)
    return a * d


def adsr(n, attack, decay, sustain, release, gate):
    """Classic ADSR. `gate` is how long the note is held (seconds); the
    release runs after it and reaches silence `release` seconds later."""
    t = times(n)
    e = np.where(t < attack, t / max(attack, 1e-6),
                 sustain + (1.0 - sustain) * np.exp(-(t - attack) / max(decay / 3.0, 1e-6)))
    g_idx = min(n, n_of(gate))
    level = e[g_idx - 1] if g_idx > 0 else 0.0
    rt = t[g_idx:] - gate
    tail = level * np.exp(-rt / max(release / 4.0, 1e-6)) * np.clip(1.0 - rt / max(release, 1e-6), 0.0, 1.0)
    e[g_idx:] = tail
    return e


def fade(x, fade_in=0.0, fade_out=0.0):
    """Raised-cosine fades at the ends (seconds)."""
    y = np.array(x, dtype=float, copy=True)
    n = y.shape[-1]
    a = min(n, n_of(fade_in))
    b = min(n, n_of(fade_out))
    if a > 0:
        y[..., :a] *= 0.5 - 0.5 * np.cos(math.pi * np.arange(a) / a)
    if b > 0:
        y[..., n - b:] *= 0.5 + 0.5 * np.cos(math.pi * (np.arange(b) + 1) / b)
    return y


# ---------------------------------------------------------------------------
# Filters
# ---------------------------------------------------------------------------

def lowpass(x, fc, order=2):
    sos = signal.butter(order, min(fc, 0.45 * SR), "low", fs=SR, output="sos")
    return signal.sosfilt(sos, x, axis=-1)


def highpass(x, fc, order=2):
    sos = signal.butter(order, fc, "high", fs=SR, output="sos")
    return signal.sosfilt(sos, x, axis=-1)


def bandpass(x, lo, hi, order=2):
    sos = signal.butter(order, [lo, min(hi, 0.45 * SR)], "band", fs=SR, output="sos")
    return signal.sosfilt(sos, x, axis=-1)


def _rbj(kind, fc, q, gain_db=0.0):
    w0 = TAU * fc / SR
    alpha = math.sin(w0) / (2.0 * q)
    cw = math.cos(w0)
    if kind == "bp":        # constant 0 dB peak gain
        b = [alpha, 0.0, -alpha]
        a = [1.0 + alpha, -2.0 * cw, 1.0 - alpha]
    elif kind == "peak":
        amp = 10.0 ** (gain_db / 40.0)
        b = [1.0 + alpha * amp, -2.0 * cw, 1.0 - alpha * amp]
        a = [1.0 + alpha / amp, -2.0 * cw, 1.0 - alpha / amp]
    elif kind == "lowshelf" or kind == "highshelf":
        amp = 10.0 ** (gain_db / 40.0)
        sq = 2.0 * math.sqrt(amp) * alpha
        if kind == "lowshelf":
            b = [amp * ((amp + 1) - (amp - 1) * cw + sq), 2 * amp * ((amp - 1) - (amp + 1) * cw),
                 amp * ((amp + 1) - (amp - 1) * cw - sq)]
            a = [(amp + 1) + (amp - 1) * cw + sq, -2 * ((amp - 1) + (amp + 1) * cw),
                 (amp + 1) + (amp - 1) * cw - sq]
        else:
            b = [amp * ((amp + 1) + (amp - 1) * cw + sq), -2 * amp * ((amp - 1) + (amp + 1) * cw),
                 amp * ((amp + 1) + (amp - 1) * cw - sq)]
            a = [(amp + 1) - (amp - 1) * cw + sq, 2 * ((amp - 1) - (amp + 1) * cw),
                 (amp + 1) - (amp - 1) * cw - sq]
    else:
        raise ValueError(kind)
    return np.array(b) / a[0], np.array(a) / a[0]


def resonator(x, fc, q):
    """Band-pass biquad with unity gain at fc (a ringing formant)."""
    b, a = _rbj("bp", fc, q)
    return signal.lfilter(b, a, x, axis=-1)


def peak_eq(x, fc, gain_db, q=1.0):
    b, a = _rbj("peak", fc, q, gain_db)
    return signal.lfilter(b, a, x, axis=-1)


def shelf(x, fc, gain_db, high=True, q=0.707):
    b, a = _rbj("highshelf" if high else "lowshelf", fc, q, gain_db)
    return signal.lfilter(b, a, x, axis=-1)


def svf(x, fc, q=0.707, mode="lp"):
    """State-variable filter whose cutoff `fc` may change every sample
    (topology-preserving transform, stable for any sweep)."""
    n = len(x)
    f = np.clip(_freq_array(fc, n), 10.0, 0.45 * SR)
    g = np.tan(math.pi * f / SR)
    k = 1.0 / q
    a1 = 1.0 / (1.0 + g * (g + k))
    a2 = g * a1
    a3 = g * a2
    xs = x.tolist()
    a1l, a2l, a3l = a1.tolist(), a2.tolist(), a3.tolist()
    out = [0.0] * n
    ic1 = ic2 = 0.0
    want = {"lp": 0, "bp": 1, "hp": 2}[mode]
    for i in range(n):
        v0 = xs[i]
        v3 = v0 - ic2
        v1 = a1l[i] * ic1 + a2l[i] * v3
        v2 = ic2 + a2l[i] * ic1 + a3l[i] * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if want == 0:
            out[i] = v2
        elif want == 1:
            out[i] = v1
        else:
            out[i] = v0 - k * v1 - v2
    return np.array(out)


def dc_block(x, fc=18.0, loop=False):
    if loop:
        return loop_filter(lambda y: highpass(y, fc, 1), x)
    return highpass(x, fc, 1)


def soft_clip(x, drive=1.0):
    """Gentle tanh saturation that keeps small signals at unity gain."""
    return np.tanh(x * drive) / drive


# ---------------------------------------------------------------------------
# Loops (periodic signals)
# ---------------------------------------------------------------------------

def loop_filter(fn, x, copies=3):
    """Run a filter over a periodic signal as if it had always been looping:
    filter several periods back to back and keep the last one but one."""
    n = x.shape[-1]
    y = fn(np.concatenate([x] * copies, axis=-1))
    return y[..., (copies - 2) * n:(copies - 1) * n]


def fold(y, n):
    """Wrap everything past sample n back onto the start (circular mix)."""
    out = np.array(y[..., :n], copy=True)
    k = n
    while k < y.shape[-1]:
        seg = y[..., k:k + n]
        out[..., :seg.shape[-1]] += seg
        k += n
    return out


def place(buf, x, start, wrap=False):
    """Add `x` into `buf` from sample `start` (mono or stereo alike)."""
    n = buf.shape[-1]
    m = x.shape[-1]
    if wrap:
        start %= n
        off = 0
        while off < m:
            take = min(m - off, n - start)
            buf[..., start:start + take] += x[..., off:off + take]
            off += take
            start = 0
        return buf
    if start >= n:
        return buf
    if start < 0:
        x = x[..., -start:]
        m = x.shape[-1]
        start = 0
    end = min(n, start + m)
    buf[..., start:end] += x[..., :end - start]
    return buf


def pan(x, position):
    """Constant-power pan of a mono signal, position -1 (left) .. 1 (right)."""
    a = (position + 1.0) * math.pi / 4.0
    return np.stack([x * math.cos(a), x * math.sin(a)]) * math.sqrt(2.0)


# ---------------------------------------------------------------------------
# Space: reverb and echo
# ---------------------------------------------------------------------------

def reverb_ir(length, rt60, seed, stereo=False, brightness=0.6, predelay=0.01, early=6):
    """Impulse response of a small room: decaying noise whose highs die
    faster than its lows, plus a few early reflections. Unit energy per
    channel, so a wet level of 0.2 means "a fifth of the dry level"."""
    rng = np.random.default_rng(seed)
    n = n_of(length)
    t = times(n)
    chans = []
    for _ in range(2 if stereo else 1):
        w = rng.standard_normal(n)
        low = lowpass(w, 700.0, 2)
        high = highpass(w, 4000.0, 2)
        mid = w - low - high
        ir = (low * np.exp(-6.9 * t / rt60)
              + mid * np.exp(-6.9 * t / (rt60 * 0.75))
              + high * brightness * np.exp(-6.9 * t / (rt60 * 0.4)))
        ir *= 1.0 - np.exp(-t / 0.006)
        for _ in range(early):
            k = n_of(rng.uniform(0.003, 0.035))
            ir[k] += rng.uniform(0.2, 0.5) * rng.choice([-1.0, 1.0]) * math.sqrt(n / SR) * 8.0
        ir = lowpass(ir, 9000.0, 2)
        ir = np.concatenate([np.zeros(n_of(predelay)), ir])[:n]
        ir /= math.sqrt(np.sum(ir * ir))
        chans.append(ir)
    return np.stack(chans) if stereo else chans[0]


def convolve(x, ir, loop=False):
    """Convolve (mono or stereo x with a mono or stereo IR). Without loop
    the result keeps x's length; with loop the tail wraps to the start."""
    n = x.shape[-1]
    if x.ndim == 1 and ir.ndim == 1:
        y = signal.fftconvolve(x, ir)
    elif x.ndim == 1:
        y = np.stack([signal.fftconvolve(x, ch) for ch in ir])
    elif ir.ndim == 1:
        y = np.stack([signal.fftconvolve(ch, ir) for ch in x])
    else:
        y = np.stack([signal.fftconvolve(x[i], ir[i]) for i in range(2)])
    return fold(y, n) if loop else y[..., :n]


def reverb(x, wet, rt60=0.8, seed=7, brightness=0.6, predelay=0.01, loop=False, stereo=False):
    ir = reverb_ir(min(rt60 * 1.6, 4.0), rt60, seed, stereo=stereo, brightness=brightness,
                   predelay=predelay)
    dry = x if not (stereo and x.ndim == 1) else np.stack([x, x])
    return dry + wet * convolve(x, ir, loop=loop)


def echo(x, delay, feedback, repeats=6, tone=5000.0, loop=False, pingpong=False):
    """Feedback-delay echo: each repeat is quieter and a little darker.
    With pingpong the repeats alternate between the channels of a stereo
    result (x may be mono)."""
    n = x.shape[-1]
    d = n_of(delay)
    mono = x if (x.ndim == 1 or not pingpong) else x.mean(axis=0)
    if pingpong:
        out = np.stack([x, x]) if x.ndim == 1 else np.array(x, copy=True)
    else:
        out = np.array(x, copy=True)
    darken = (lambda y: loop_filter(lambda z: lowpass(z, tone, 1), y)) if loop else (lambda y: lowpass(y, tone, 1))
    tap = mono
    for r in range(1, repeats + 1):
        tap = darken(tap) * feedback
        shift = d * r
        if loop:
            shifted = np.roll(tap, shift, axis=-1)
        else:
            if shift >= n:
                break
            shifted = np.zeros_like(tap)
            shifted[..., shift:] = tap[..., :n - shift]
        if pingpong:
            out[r % 2] += shifted
        else:
            out += shifted
    return out


# ---------------------------------------------------------------------------
# Loudness (ITU-R BS.1770 K-weighted), peak control
# ---------------------------------------------------------------------------

def _k_weighting():
    # Stage 1: the head's high shelf.
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / SR)
    vh = 10.0 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    b1 = [(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a1 = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    # Stage 2: the RLB high-pass.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / SR)
    a0 = 1.0 + k / q + k * k
    b2 = [1.0, -2.0, 1.0]
    a2 = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    return np.array([b1 + a1, b2 + a2])


_K_SOS = _k_weighting()


def _block_powers(x, block, hop):
    """Mean-square K-weighted power summed over channels, per block."""
    chans = x if x.ndim == 2 else x[np.newaxis, :]
    y = signal.sosfilt(_K_SOS, chans, axis=-1)
    n = y.shape[-1]
    bl = n_of(block)
    hp = n_of(hop)
    if n < bl:
        y = np.concatenate([y, np.zeros((y.shape[0], bl - n))], axis=-1)
        n = bl
    sq = np.sum(y * y, axis=0)
    c = np.concatenate([[0.0], np.cumsum(sq)])
    starts = np.arange(0, n - bl + 1, hp)
    return (c[starts + bl] - c[starts]) / bl


def _lufs(power):
    return -0.691 + 10.0 * np.log10(np.maximum(power, 1e-20))


def integrated_lufs(x):
    """Gated integrated loudness (400 ms blocks, 75 % overlap)."""
    p = _block_powers(x, 0.4, 0.1)
    p = p[_lufs(p) > -70.0]
    if len(p) == 0:
        return -70.0
    rel = _lufs(np.mean(p)) - 10.0
    p = p[_lufs(p) > rel]
    return float(_lufs(np.mean(p)))


def momentary_max_lufs(x):
    """Loudest 400 ms window: how loud a short effect sounds."""
    return float(np.max(_lufs(_block_powers(x, 0.4, 0.01))))


def peak_db(x):
    return 20.0 * math.log10(max(float(np.max(np.abs(x))), 1e-12))


def rms_db(x):
    return 20.0 * math.log10(max(float(np.sqrt(np.mean(np.square(x)))), 1e-12))


def db(v):
    return 10.0 ** (v / 20.0)


def limit(x, ceiling_db=-2.0, lookahead=0.002, release=0.08, loop=False):
    """Look-ahead peak limiter: the output never exceeds the ceiling, and
    gain reduction rises ahead of each peak and recovers smoothly after it.
    With loop=True the gain curve is computed around the loop's wrap."""
    ceiling = db(ceiling_db)
    level = np.max(np.abs(x), axis=0) if x.ndim == 2 else np.abs(x)
    n = len(level)
    if np.max(level) <= ceiling:
        return np.array(x, copy=True)
    raw = np.minimum(1.0, ceiling / np.maximum(level, 1e-12))
    la = max(1, n_of(lookahead))
    mode = "wrap" if loop else "nearest"
    g = minimum_filter1d(raw, size=2 * la + 1, mode=mode)
    # Release: the gain may fall at once but climbs back slowly.
    coef = math.exp(-1.0 / (release * SR))
    gl = g.tolist()
    out = [0.0] * n
    passes = 2 if loop else 1
    y = 1.0
    for _ in range(passes):
        for i in range(n):
            v = gl[i]
            y = 1.0 - (1.0 - y) * coef
            if v < y:
                y = v
            out[i] = y
    g = uniform_filter1d(np.array(out), size=la + 1, mode=mode)
    return x * g
