#!/usr/bin/env python3
"""Runs marok-soundprobe in real time with OpenAL's wave writer as its output and checks the
recording with sox: after the leading silence, sound 21 (392 Hz) plays alone, and after the
fade sound 22 (294 Hz) does.

  check_recorded_fade.py PROBE KIT_DIRECTORY
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

FIRST, SECOND = 21, 22
# Seconds after the sound starts: A alone at full volume, and B alone after the fade
# (B starts at 3.03 s and is full from 5.03 s; the probe lets it play 1.5 s longer).
WINDOWS = [(2.0, 0.8, 392), (5.3, 0.8, 294)]
TOLERANCE_HZ = 20


def fail(text):
    print("check_recorded_fade: " + text)
    sys.exit(1)


def sox_stat(path, start, length):
    result = subprocess.run(["sox", path, "-n", "trim", str(start), str(length), "stat"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False, text=True)
    if result.returncode != 0:
        fail("sox failed: " + result.stderr)
    values = {}
    for line in result.stderr.splitlines():
        match = re.match(r"^(.+?):\s+(-?[\d.]+)$", line.strip())
        if match:
            values[match.group(1).strip()] = float(match.group(2))
    return values


def main():
    probe, kit = sys.argv[1], sys.argv[2]
    if shutil.which("sox") is None:
        fail("sox is not installed (scripts/setup installs it)")
    with tempfile.TemporaryDirectory() as directory:
        recording = os.path.join(directory, "fade.wav")
        config = os.path.join(directory, "alsoft.conf")
        with open(config, "w", encoding="utf-8") as handle:
            handle.write("[general]\ndrivers = wave\nchannels = mono\nfrequency = 22050\n"
                         "[wave]\nfile = %s\n" % recording)
        environment = dict(os.environ, ALSOFT_CONF=config)
        environment.pop("ALSOFT_DRIVERS", None)
        result = subprocess.run([probe, kit, "--crossfade", str(FIRST), str(SECOND), "--realtime"],
                                env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                check=False, timeout=240)
        print(result.stdout[-2000:])
        if result.returncode != 0 or "finished t=5040" not in result.stdout:
            fail("the probe did not finish the fade (exit %d)" % result.returncode)
        if not os.path.isfile(recording) or os.path.getsize(recording) < 1000:
            fail("OpenAL's wave writer recorded nothing")
        trimmed = os.path.join(directory, "trimmed.wav")
        # Leading silence: the loading before the first sound.
        subprocess.run(["sox", recording, trimmed, "silence", "1", "0.02", "0.5%"], check=True)
        for start, length, frequency in WINDOWS:
            stat = sox_stat(trimmed, start, length)
            heard = stat.get("Rough   frequency", stat.get("Rough frequency"))
            amplitude = stat.get("RMS     amplitude", stat.get("RMS amplitude"))
            print("%.1f s + %.1f s: %s Hz, RMS %s" % (start, length, heard, amplitude))
            if amplitude is None or amplitude < 0.05:
                fail("silence at %.1f s" % start)
            if heard is None or abs(heard - frequency) > TOLERANCE_HZ:
                fail("at %.1f s the tone is %s Hz, not %d Hz" % (start, heard, frequency))
    print("check_recorded_fade: the fade was heard")


if __name__ == "__main__":
    main()
