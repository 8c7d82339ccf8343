"""Checks the shipped sound schemes: every WAV a scheme names is 16-bit PCM,
shorter than 0.4 s, and peaks below full scale, and every event has one.
    check_sounds.py <Sounds folder>"""
import configparser
import pathlib
import struct
import sys
import wave

EVENTS = ["OnClick", "OnPopupMenu", "OnSelectPopupMenu", "OnHidePopupMenu", "OnEmptyTrash",
          "OnFullTrash", "OnAddItem", "OnDeleteItem", "OnStackOpen", "OnStackHide",
          "OnStackClick"]
FULL_SCALE = 32767


def check_wav(path):
    with wave.open(str(path)) as w:
        if w.getcomptype() != "NONE" or w.getsampwidth() != 2:
            return f"{path.name}: not 16-bit PCM"
        frames = w.getnframes()
        seconds = frames / w.getframerate()
        if seconds >= 0.4:
            return f"{path.name}: {seconds:.2f} s long"
        samples = struct.unpack(f"<{frames * w.getnchannels()}h", w.readframes(frames))
        peak = max((abs(s) for s in samples), default=0)
        if peak >= FULL_SCALE * 0.9:
            return f"{path.name}: peaks at {peak}, too near full scale"
    return None


def main(folder):
    problems = []
    schemes = sorted(pathlib.Path(folder).rglob("*.ini"))
    if not schemes:
        problems.append("no scheme found")
    for ini in schemes:
        scheme = configparser.ConfigParser(interpolation=None)
        scheme.optionxform = str
        scheme.read(ini, encoding="utf-8")
        main = scheme["Main"]
        for event in EVENTS:
            name = main.get(event, "")
            if not name or main.get("Enable" + event) != "1":
                problems.append(f"{ini.name}: {event} has no sound")
                continue
            problem = check_wav(ini.parent / name)
            if problem:
                problems.append(problem)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
