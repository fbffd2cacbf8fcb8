"""The kit's sounds: sine tones of known frequency and length, encoded as WAV (the standard
library's `wave`), Ogg Vorbis (oggenc, with a fixed stream serial so that the bytes repeat) and
FLAC (flac), and the Sounds message that lists them. Some effects are stored in the packed
container; streams are always plain files."""

import io
import math
import os
import shutil
import struct
import subprocess
import tempfile
import wave

import container

SAMPLE_RATE = 22050
EFFECT_MILLISECONDS = 250
STREAM_MILLISECONDS = 4000
AMPLITUDE = 0.5
OGG_SERIAL = 4242

# (id, file name, original name, frequency in Hz, packed); effects decode into memory.
EFFECTS = [
    (1, "effect-a.wav", "Tone A.wav", 440, False),
    (2, "effect-b.ogg", "Tone B.ogg", 523, False),
    (3, "effect-c.flac", "Tone C.flac", 659, False),
    (4, "effect-d.wav", "Tone D.wav", 784, True),
    (5, "effect-e.ogg", "", 880, True),
    (6, "effect-f.flac", "Tone F.flac", 988, True),
]
# (id, file name, original name, frequency in Hz); streams play from their files.
STREAMS = [
    (20, "music-title.ogg", "Title music.ogg", 330),
    (21, "music-regular.ogg", "Regular music.ogg", 392),
    (22, "music-immediate.ogg", "Immediate music.ogg", 294),
    (23, "ambience-bed.ogg", "Ambience bed.ogg", 220),
    (24, "object-loop.ogg", "Object loop.ogg", 247),
]

NUMERIC_SOUND_EFFECTS = [
    {"id": 100, "numeric_sound_type": "NUMERIC_SOUND_TYPE_SPELL_ATTACK",
     "random_pitch": {"min": 0.9, "max": 1.1}, "random_volume": {"min": 0.75, "max": 1.0},
     "simple_sound_effect": {"sound_id": 1}},
    {"id": 101, "numeric_sound_type": "NUMERIC_SOUND_TYPE_CREATURE_NOISE",
     "random_sound_effect": {"random_sound_id": [2, 3, 4]}},
    {"id": 102, "simple_sound_effect": {"sound_id": 5}},
    {"id": 103, "numeric_sound_type": "NUMERIC_SOUND_TYPE_UI", "simple_sound_effect": {"sound_id": 6}},
]
AMBIENCE_STREAMS = [
    {"id": 200, "looping_sound_id": 23,
     "delayed_effects": [{"numeric_sound_effect_id": 100, "delay_seconds": 5},
                         {"numeric_sound_effect_id": 101, "delay_seconds": 12}]},
]
AMBIENCE_OBJECT_STREAMS = [
    {"id": 300, "counted_appearance_types": [130, 131],
     "sound_effects": [{"count": 1, "looping_sound_id": 24}, {"count": 5, "looping_sound_id": 23}],
     "max_sound_distance": 7},
]
MUSIC_TEMPLATES = [
    {"id": 400, "sound_id": 20, "music_type": "MUSIC_TYPE_MUSIC_TITLE"},
    {"id": 401, "sound_id": 21, "music_type": "MUSIC_TYPE_MUSIC"},
    {"id": 402, "sound_id": 22, "music_type": "MUSIC_TYPE_MUSIC_IMMEDIATE"},
]

ENCODERS = {"ogg": "oggenc", "flac": "flac"}


class SoundEncoderError(RuntimeError):
    pass


def tone_wav(frequency, milliseconds):
    """A mono 16-bit WAV file of a sine tone with 5 ms ramps, so that no click starts or ends it."""
    count = SAMPLE_RATE * milliseconds // 1000
    ramp = SAMPLE_RATE // 200
    frames = bytearray()
    for index in range(count):
        envelope = min(1.0, index / ramp, (count - 1 - index) / ramp)
        value = AMPLITUDE * envelope * math.sin(2 * math.pi * frequency * index / SAMPLE_RATE)
        frames += struct.pack("<h", int(round(value * 32767)))
    out = io.BytesIO()
    with wave.open(out, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(2)
        writer.setframerate(SAMPLE_RATE)
        writer.writeframes(bytes(frames))
    return out.getvalue()


def _encode(wav, extension):
    tool = ENCODERS[extension]
    if shutil.which(tool) is None:
        raise SoundEncoderError("%s is not installed (scripts/setup installs it)" % tool)
    with tempfile.TemporaryDirectory() as directory:
        source = os.path.join(directory, "tone.wav")
        target = os.path.join(directory, "tone." + extension)
        with open(source, "wb") as handle:
            handle.write(wav)
        if extension == "ogg":
            command = [tool, "--quiet", "--serial", str(OGG_SERIAL), "--quality", "2", "--discard-comments",
                       "-o", target, source]
        else:
            command = [tool, "--silent", "--force", "--best", "--no-padding", "--no-seektable", "-o", target, source]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
        if result.returncode != 0:
            raise SoundEncoderError("%s failed: %s" % (tool, result.stderr.decode(errors="replace")))
        with open(target, "rb") as handle:
            return handle.read()


def encode_tone(file_name, frequency, milliseconds):
    wav = tone_wav(frequency, milliseconds)
    extension = file_name.rsplit(".", 1)[1]
    return wav if extension == "wav" else _encode(wav, extension)


def build(lzma_preset):
    """(files by path relative to the base directory, Sounds message, manifest section)."""
    files = {}
    sounds = []
    described = {}
    for sound_id, name, original, frequency, packed in EFFECTS:
        data = encode_tone(name, frequency, EFFECT_MILLISECONDS)
        stored = name + ".lzma" if packed else name
        files["sounds/" + stored] = container.pack(data, container.METHOD_LZMA, lzma_preset) if packed else data
        sounds.append({"id": sound_id, "filename": name, "original_filename": original, "is_stream": False})
        described[str(sound_id)] = {"file": name, "storedAs": stored, "originalFilename": original,
                                    "stream": False, "frequency": frequency, "milliseconds": EFFECT_MILLISECONDS}
    for sound_id, name, original, frequency in STREAMS:
        files["sounds/" + name] = encode_tone(name, frequency, STREAM_MILLISECONDS)
        sounds.append({"id": sound_id, "filename": name, "original_filename": original, "is_stream": True})
        described[str(sound_id)] = {"file": name, "storedAs": name, "originalFilename": original,
                                    "stream": True, "frequency": frequency, "milliseconds": STREAM_MILLISECONDS}
    message = {
        "sound": sounds,
        "numeric_sound_effect": NUMERIC_SOUND_EFFECTS,
        "ambience_stream": AMBIENCE_STREAMS,
        "ambience_object_stream": AMBIENCE_OBJECT_STREAMS,
        "music_template": MUSIC_TEMPLATES,
    }
    manifest = {
        "sampleRate": SAMPLE_RATE,
        "sounds": described,
        "numericSoundEffects": [effect["id"] for effect in NUMERIC_SOUND_EFFECTS],
        "ambienceStreams": [stream["id"] for stream in AMBIENCE_STREAMS],
        "ambienceObjectStreams": [stream["id"] for stream in AMBIENCE_OBJECT_STREAMS],
        "musicTemplates": {str(entry["id"]): entry["music_type"] for entry in MUSIC_TEMPLATES},
    }
    return files, message, manifest
