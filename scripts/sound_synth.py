"""The sound generators' synthesis: tones, mixing and 16-bit mono WAV files at one sample rate.

Shared by gen_art_and_sounds.py and gen_linking_sounds.py; pure standard library, so the same
script writes the same bytes on every machine.
"""
import math
import os
import struct
import wave

RATE = 22050


def write_wav(path, samples):
    """16-bit mono; a clip louder than 0.8 is scaled down to that peak."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak if peak > 0.8 else 1.0
    data = b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def tone(freq_at, seconds, kind="sine", decay=6.0, attack=0.005):
    """A sine, square or triangle ("tri") wave whose frequency follows freq_at(t), with a linear
    attack and an exponential decay."""
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        if kind == "square":
            v = 0.5 if math.sin(phase) >= 0 else -0.5
        elif kind == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        out.append(v * (min(1.0, t / attack) * math.exp(-decay * t)))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def delayed(samples, seconds):
    return [0.0] * int(seconds * RATE) + samples
