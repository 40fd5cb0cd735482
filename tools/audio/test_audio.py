"""Tests for the sound generator.

    /usr/bin/python3 -m unittest discover -s tools/audio -p 'test_*.py'
"""

import os
import shutil
import sys
import tempfile
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402


class LoudnessMeter(unittest.TestCase):
    def test_full_scale_sine_reads_minus_three_lufs(self):
        # BS.1770: a 997 Hz sine peaking at 0 dBFS in one channel is -3.01 LUFS.
        x = dsp.sine(997.0, dsp.n_of(5.0))
        self.assertAlmostEqual(dsp.integrated_lufs(x), -3.01, delta=0.05)

    def test_level_change_moves_loudness_by_the_same_amount(self):
        x = dsp.sine(997.0, dsp.n_of(5.0))
        self.assertAlmostEqual(dsp.integrated_lufs(x * dsp.db(-20.0)), -23.01, delta=0.05)

    def test_stereo_adds_the_channels(self):
        x = dsp.sine(997.0, dsp.n_of(5.0))
        self.assertAlmostEqual(dsp.integrated_lufs(np.stack([x, x])), 0.0, delta=0.05)

    def test_gating_ignores_silence(self):
        # Two thirds silence would pull an ungated average down by 4.8 dB;
        # the gate keeps only the blocks that overlap the tone's edges.
        x = dsp.sine(997.0, dsp.n_of(3.0)) * 0.5
        padded = np.concatenate([x, np.zeros(dsp.n_of(6.0))])
        self.assertAlmostEqual(dsp.integrated_lufs(padded), dsp.integrated_lufs(x), delta=0.5)


class Limiter(unittest.TestCase):
    def test_peaks_stay_under_the_ceiling(self):
        rng = np.random.default_rng(3)
        x = rng.standard_normal(dsp.n_of(1.0))
        y = dsp.limit(x, -3.0)
        self.assertLessEqual(dsp.peak_db(y), -3.0 + 1e-6)

    def test_quiet_signal_passes_untouched(self):
        x = 0.1 * dsp.sine(440.0, 4410)
        np.testing.assert_array_equal(dsp.limit(x, -1.0), x)

    def test_loop_mode_keeps_a_periodic_signal_periodic(self):
        n = dsp.n_of(0.5)
        x = dsp.sine(8.0, n) * 1.5 + 0.3 * dsp.sine(440.0, n)   # 4 and 220 whole cycles
        y = dsp.limit(x, -2.0, loop=True)
        twice = dsp.limit(np.concatenate([x, x]), -2.0, loop=True)
        np.testing.assert_allclose(twice[n:], twice[:n], atol=1e-9)
        self.assertLessEqual(dsp.peak_db(y), -2.0 + 1e-6)


class Oscillators(unittest.TestCase):
    def test_note_names(self):
        self.assertAlmostEqual(dsp.hz("A4"), 440.0)
        self.assertAlmostEqual(dsp.hz("C4"), 261.6256, places=3)
        self.assertEqual(dsp.midi("F#3"), dsp.midi("Gb3"))

    def test_saw_has_the_asked_pitch(self):
        x = dsp.saw(441.0, dsp.SR)
        spectrum = np.abs(np.fft.rfft(x))
        self.assertEqual(int(np.argmax(spectrum)), 441)

    def test_pulse_has_no_dc(self):
        x = dsp.pulse(210.0, dsp.SR, duty=0.3)
        self.assertLess(abs(float(np.mean(x))), 1e-3)


class Loops(unittest.TestCase):
    def _wrap_ratio(self, x):
        inner = np.percentile(np.abs(np.diff(x)), 99.9)
        return abs(x[0] - x[-1]) / inner

    def test_fold_wraps_the_tail_onto_the_start(self):
        y = np.arange(10.0)
        np.testing.assert_array_equal(dsp.fold(y, 4), [0 + 4 + 8, 1 + 5 + 9, 2 + 6, 3 + 7])

    def test_loop_filter_output_is_periodic(self):
        rng = np.random.default_rng(5)
        x = rng.standard_normal(2000)
        y = dsp.loop_filter(lambda s: dsp.lowpass(s, 500.0, 2), x)
        # The same as the settled last period of the input looped many times.
        settled = dsp.lowpass(np.tile(x, 8), 500.0, 2)[-2000:]
        np.testing.assert_allclose(y, settled, atol=1e-6)

    def test_looping_effects_wrap_smoothly(self):
        for name, meta in effects.EFFECTS.items():
            if meta["loop"]:
                with self.subTest(name=name):
                    x = meta["fn"]()
                    self.assertLessEqual(self._wrap_ratio(x), 1.0)


class Effects(unittest.TestCase):
    def test_every_game_sound_is_made(self):
        wanted = {"click", "buyNewEle", "composeEle", "unlockEle", "unlockMapUnit", "soundAddCounts",
                  "CarStart", "Warn", "Brake", "hitCar", "reachEnd", "ringBell", "MotorBike",
                  "SpeedNormal"}
        self.assertEqual(set(effects.EFFECTS), wanted)

    def test_effects_have_their_length_and_real_content(self):
        for name, meta in effects.EFFECTS.items():
            with self.subTest(name=name):
                x = meta["fn"]()
                self.assertEqual(len(x), dsp.n_of(meta["length"]))
                self.assertTrue(np.all(np.isfinite(x)))
                self.assertGreater(dsp.momentary_max_lufs(x), -50.0)

    def test_rendering_is_repeatable(self):
        for name in ("hitCar", "MotorBike", "composeEle"):
            with self.subTest(name=name):
                fn = effects.EFFECTS[name]["fn"]
                np.testing.assert_array_equal(fn(), fn())


class Music(unittest.TestCase):
    def test_melodies_fill_whole_bars(self):
        parts = [music.GARAGE_MELODY, music.DRIVING_A, music.DRIVING_B, music.DRIVING_A_END,
                 music.DRIVING_A2_END]
        for text in parts:
            music.phrase(text)   # raises on a bar that is not four beats long

    def test_a_short_bar_is_refused(self):
        with self.assertRaises(ValueError):
            music.phrase("C5:1 D5:1 E5:1")

    def test_chord_charts_cover_the_tracks(self):
        self.assertEqual(len(music.chord_chart(music.GARAGE_CHORDS)), 18)
        beats = sum(b for _, b, _ in music.chord_chart(music.DRIVING_CHORDS))
        self.assertEqual(beats, 24 * 4)

    def test_voicing_holds_the_chord_tones(self):
        notes = music.voicing("G7", 64)
        self.assertEqual(sorted({m % 12 for m in notes}), [2, 5, 7, 11])
        self.assertLessEqual(max(notes) - min(notes), 12)

    def test_swing_moves_only_the_off_beats(self):
        song = music.Arrangement(bpm=120, bars=1, swing=0.6)
        self.assertAlmostEqual(song.seconds(1.0), 0.5)
        self.assertAlmostEqual(song.seconds(1.5), 0.8)


@unittest.skipUnless(shutil.which("oggenc") and shutil.which("oggdec"), "needs vorbis-tools")
class Encoding(unittest.TestCase):
    def test_encoded_file_decodes_to_the_same_length_and_stays_under_the_limit(self):
        import check_sounds
        import make_sounds
        x = effects.EFFECTS["Warn"]["fn"]()
        x = make_sounds.master(make_sounds.finish_effect(x, False), -12.0, False, dsp.momentary_max_lufs)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "Warn.ogg")
            make_sounds.write(x, path, 4, "Warn", False)
            rate, decoded = check_sounds.decode(path)
        self.assertEqual(rate, dsp.SR)
        self.assertEqual(decoded.shape, (1, len(x)))
        self.assertLessEqual(dsp.peak_db(decoded), make_sounds.DECODED_MAX_DB)


if __name__ == "__main__":
    unittest.main()
