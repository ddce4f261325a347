#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One Manual exercise, one word problem and a step of the limiting-reactant problems with the
keyboard alone, through Orca, then a teacher's reactions with groups and a hydrate, each formula
heard element by element.

Runs the program on a virtual X server with openbox, its own session and accessibility buses,
a speech server whose output module appends every text to a file, and Orca. Each step presses
keys and checks what Orca said after them, and only after them.

Usage: orca_exercise.py TAVIK [TRANSCRIPT]   (TRANSCRIPT: where to copy everything said)
Orca runs once per user, so the test takes a lock and waits for any other Orca to end.
"""

import fcntl
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
import desktop  # noqa: E402

SETTLE_QUIET = 1.0   # seconds without new speech before a step
SETTLE_LIMIT = 8.0
HEAR_LIMIT = 10.0    # how long a step may take to be spoken


class Failure(Exception):
    pass


class Session:
    def __init__(self, program, transcript):
        self.program = program
        self.transcript = transcript
        self.root = tempfile.mkdtemp(prefix="tavik-orca-")
        self.processes = []
        self.spoken = os.path.join(self.root, "spoken.txt")
        self.mark = 0
        self.env = None

    # ----- start and stop

    def start(self):
        t = self.root
        home = os.path.join(t, "home")
        run = os.path.join(t, "run")
        os.makedirs(home)
        os.makedirs(run, mode=0o700)
        os.makedirs(os.path.join(run, "speech-dispatcher"))
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": run,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "GSETTINGS_BACKEND": "memory",
            "LANG": "C.UTF-8",
        }
        self.env = env
        # On a display the X server picks free, whatever else the machine runs.
        server, number = desktop.start_xvfb("1280x1024x24", env=env)
        self.processes.append(server)
        env["DISPLAY"] = ":%d" % number
        self.wait_for(lambda: self.run_ok(["xdotool", "getmouselocation"]), 10, "the X server")
        self.spawn(["openbox", "--sm-disable"])
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + os.path.join(run, "bus"),
                          "--print-address=1"], stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
        self.spawn([launcher, "--launch-immediately"])
        self.wait_for(lambda: self.run_ok(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"]), 10, "the accessibility bus")
        socket = self.start_speech(run)
        self.start_orca(socket)
        self.wait_for(lambda: "screen reader on" in self.text().lower(), 20, "Orca")

    def start_speech(self, run):
        sd = os.path.join(self.root, "sd")
        os.makedirs(os.path.join(sd, "modules"))
        os.makedirs(os.path.join(sd, "log"))
        with open(os.path.join(sd, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "generic" "sd_generic" "generic-file.conf"\n'
                       'DefaultModule generic\nDefaultLanguage "en"\nLogDir "%s"\n' % os.path.join(sd, "log"))
        with open(os.path.join(sd, "modules", "generic-file.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n' % self.spoken)
            conf.write('GenericMaxChunkLength 100000\nGenericDelimiters ""\nAddVoice "en" "MALE1" "default"\n')
        socket = os.path.join(run, "speech-dispatcher", "speechd.sock")
        self.spawn(["speech-dispatcher", "-s", "-t", "0", "-C", sd, "-c", "unix_socket", "-S", socket])
        self.wait_for(lambda: os.path.exists(socket), 10, "speech-dispatcher")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        return socket

    def start_orca(self, socket):
        folder = os.path.join(self.root, "orca")
        os.makedirs(folder)
        default = ["Default", "default"]
        settings = {
            "general": {"enableSpeech": True, "speechServerFactory": "speechdispatcherfactory",
                        "enableKeyEcho": False, "enableBraille": False, "enableSound": False,
                        "enableTutorialMessages": False, "profile": default, "activeProfile": default,
                        "startingProfile": default},
            "profiles": {"default": {"profile": default, "pronunciations": {}, "keybindings": {}}},
            "pronunciations": {},
            "keybindings": {},
        }
        with open(os.path.join(folder, "user-settings.conf"), "w") as conf:
            json.dump(settings, conf)
        open(self.spoken, "a").close()
        self.spawn(["orca", "-u", folder, "--debug-file", os.path.join(self.root, "orca-debug.out")])

    def start_program(self, *args):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
        program = self.spawn([self.program, *args], env=env)
        self.program_process = program
        found = []

        def window():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                 env=self.env, capture_output=True, text=True).stdout.split()
            found[:] = out
            return bool(out)

        self.wait_for(window, 20, "the program's window")
        time.sleep(1.0)
        # The largest visible window of the program is its frame.
        self.window = found[-1]
        self.run(["xdotool", "windowactivate", "--sync", self.window])

    def spawn(self, argv, env=None, stdout=subprocess.DEVNULL):
        log = open(os.path.join(self.root, os.path.basename(argv[0]) + ".log"), "ab")
        process = subprocess.Popen(argv, env=env or self.env, stdout=stdout, stderr=log, start_new_session=True)
        self.processes.append(process)
        return process

    def stop(self):
        # Each process was started in a session of its own: its group holds what it spawned
        # (the bus daemon of the launcher, the speech module), which goes with it.
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if self.transcript:
            shutil.copy(self.spoken, self.transcript)
        if os.environ.get("TAVIK_ORCA_KEEP"):
            print("kept %s" % self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)

    # ----- helpers

    def run(self, argv):
        subprocess.run(argv, env=self.env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run_ok(self, argv):
        return subprocess.run(argv, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    @staticmethod
    def wait_for(condition, limit, what):
        end = time.time() + limit
        while time.time() < end:
            if condition():
                return
            time.sleep(0.1)
        raise Failure("%s did not come up in %d s" % (what, limit))

    def text(self):
        try:
            with open(self.spoken, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def settle(self):
        end = time.time() + SETTLE_LIMIT
        size = len(self.text())
        quiet = time.time()
        while time.time() < end:
            time.sleep(0.1)
            now = len(self.text())
            if now != size:
                size, quiet = now, time.time()
            elif time.time() - quiet >= SETTLE_QUIET:
                break
        self.mark = size

    def since(self):
        return self.said_since(self.mark)

    def said_since(self, mark):
        said = self.text()[mark:]
        return re.sub(r"\s+", " ", said.replace("\n", " ")).strip().lower()

    def press(self, *keys):
        for key in keys:
            self.run(["xdotool", "key", "--clearmodifiers", key])
            time.sleep(0.15)

    def type(self, text):
        """Types a text; a closing line break is the Return key."""
        self.run(["xdotool", "type", "--delay", "120", text.rstrip("\n")])
        if text.endswith("\n"):
            time.sleep(0.3)
            self.press("Return")

    def hear(self, *patterns, limit=HEAR_LIMIT):
        """Waits until everything said since the keys matches every pattern; returns it."""
        end = time.time() + limit
        while True:
            said = self.since()
            if all(re.search(p, said) for p in patterns):
                print("  heard: %s" % said, flush=True)
                return said
            if time.time() > end:
                raise Failure("expected %s, Orca said: %r" % (" and ".join(patterns), said))
            time.sleep(0.1)

    def menu(self, keys, *patterns):
        """A menu key, tried again when the menu did not open (a key held back by the bridge
        may come through late and close it at once)."""
        for attempt in range(4):
            try:
                return self.step(keys, *patterns, limit=3.0)
            except Failure:
                if attempt == 3:
                    raise
                self.press("Escape")

    def step(self, keys, *patterns, text=None, limit=HEAR_LIMIT):
        """Once the speech has settled: presses the keys, types the text, and waits until
        what Orca said after them matches every pattern; returns that."""
        print("> %s%s" % (" ".join(keys), " type %r" % text if text else ""), flush=True)
        self.settle()
        self.start = self.mark
        self.press(*keys)
        if text is not None:
            self.type(text)
        return self.hear(*patterns, limit=limit)


# ----- the exercises

def three_figures(value):
    return "%s" % float("%.3g" % value)


def answer_candidates(setup):
    """The product of the set-up's fractions, to three figures, and its neighbours."""
    value = 1.0
    for numerator, denominator in setup:
        value *= numerator / denominator
    digits = 2 - int(math.floor(math.log10(abs(value))))
    rounded = round(value, digits)
    step = 10.0 ** -digits
    texts = []
    for k in (0, 1, -1, 2, -2):
        candidate = rounded + k * step
        text = ("%." + str(max(digits, 0)) + "f") % candidate
        if text not in texts:
            texts.append(text)
    return texts


NUMBER = r"(\d+(?:\.\d+)?)"
# A formula as the tutor has it spoken, element by element with its state: "na o h aqueous".
FORMULA = r"(?:(?:[a-z]{1,2}|\d+|open bracket|close bracket|dot) )+(?:solid|liquid|gas|aqueous)"


def fraction_numbers(words):
    """'1 mole na over 23.0 grams na' as (1, 23.0); a side without a number counts 1. The
    number stands first: the counts of the spoken formulas after it are no factors."""
    numerator, _, denominator = words.partition(" over ")
    n = re.match(r"\s*" + NUMBER, numerator)
    d = re.match(r"\s*" + NUMBER, denominator)
    return float(n.group(1)) if n else 1.0, float(d.group(1)) if d else 1.0


def pick_cards(s, setup):
    """Picks cards until the answer dialog opens: Space on a card, a refused one closed with
    Enter and Tab to the next card; every taken card's fraction goes into setup."""
    for attempt in range(40):
        said = s.step(["space"], r"notification set-up line gained|incorrect conversion factor")
        gained = re.search(r"set-up line gained: times (.+? over .+?)\.(?: |$)", said)
        if gained:
            setup.append(fraction_numbers(gained.group(1)))
            # The last card brings the answer dialog.
            s.settle()
            if "correct setup" in s.text()[s.start:].lower():
                print("  heard: %s" % s.said_since(s.start), flush=True)
                return
        if "incorrect conversion factor" in said:
            s.step(["Return"], r"stoichiometry chart|word problem")
        # On to the next card; from the last one Tab goes round through the formulas and the
        # chart to the first card.
        for _ in range(20):
            if " over " in s.step(["Tab"], r"\S"):
                break
    raise Failure("the set-up did not complete")


def answer(s, setup, slip=False):
    s.step(["F6"], r"calculator")
    s.step(["Tab"], r"push button")
    s.step(["F6"], r"correct setup")
    candidates = answer_candidates(setup)
    if slip:
        # The right value with a figure too many: the refusal comes with its diagnosis.
        text = candidates[0] + ("1" if "." in candidates[0] else ".1")
        s.step([], r"round to three significant figures", r"you are incorrect", text=text + "\n")
        s.step(["Return"], r"correct setup")
        s.press("ctrl+a")
    for text in candidates:
        said = s.step([], r"you are correct|you are incorrect", text=text + "\n")
        if "you are correct" in said:
            return text
        s.step(["Return"], r"correct setup")
    raise Failure("no answer was accepted")


def first_card(s):
    """Down from the focus until Orca names a card."""
    for _ in range(8):
        said = s.step(["Down"], r"\S")
        if " over " in said:
            return
    raise Failure("no card was reached")


def manual_exercise(s):
    print("== Manual exercise", flush=True)
    s.menu(["alt+m"], r"auto|manual|mode")
    s.step(["m"], r"\S")
    s.step(["F3"], r"stoichiometry chart")
    s.step(["ctrl+1"], r"enter value")
    s.step([], r"click the left mouse button on the symbol", text="5\n")
    said = s.step(["Tab"], FORMULA + r" push button")
    formula = re.findall(r"(" + FORMULA + r") push button", said)[-1]
    s.step(["space"], r"notification placed 5(\.0+)? in mass\(grams\) of " + re.escape(formula))
    s.step(["Down"], r"mass\(grams\): " + re.escape(formula) + r" 5")
    start = s.step(["space"], r"notification start: 5(\.0+)? grams", r"right mouse button on your goal")
    said = s.step(["Right"], r"mass\(grams\): " + FORMULA + " blank")
    goal = re.search(r"mass\(grams\): (" + FORMULA + ") blank", said).group(1)
    s.step(["shift+F10"], r"notification your goal is mass of " + re.escape(goal))
    setup = [fraction_numbers(re.search(r"start: (.+? over \S+)", start).group(1))]
    # A hint: what the first card has to do.
    s.step(["F4"], r"notification start from grams of .+?: the molar mass of .+? turns them into moles")
    first_card(s)
    pick_cards(s, setup)
    accepted = answer(s, setup, slip=True)
    s.step(["Return"], r"\S")
    print("== Manual exercise done: %s grams of %s from 5 grams of %s" % (accepted, goal, formula), flush=True)


def word_problem(s):
    print("== Word problem", flush=True)
    s.step(["alt+q"], r"welcome")
    s.menu(["alt+m"], r"auto|manual|mode")
    s.step(["a"], r"\S")
    # The pane comes with its description: the question, the cards and the set-up line.
    said = s.step(["F3"], r"word problem", r"set-up line: .+? over 1\b")
    start = re.search(r"set-up line: (.+? over 1)\b", said)
    if not start:
        raise Failure("the word problem's start was not told: %r" % said)
    setup = [fraction_numbers(start.group(1))]
    # From the first formula down the chart to the upper card row.
    s.step(["Tab"], r"push button")
    first_card(s)
    pick_cards(s, setup)
    answer(s, setup)
    s.step(["Return"], r"\S")
    print("== Word problem done", flush=True)


def limiting_problem(s):
    print("== Limiting reactant", flush=True)
    s.step(["alt+q"], r"welcome")
    # The session's first problem is the tutor's worked example: Next step has the keyboard, and
    # each step is said in one sentence.
    s.step(["F5"], r"next step push button")
    s.step(["space"], r"notification start from \S+ of .+?: ")
    # The next problem is the student's: a hint says what the first card must do, a second one
    # names that card and takes the keyboard to it.
    s.step(["alt+q"], r"welcome")
    s.step(["F5"], r" over .+? push button")
    s.step(["F4"], r"notification start from \S+ of .+?: ")
    s.step(["F4"], r"notification it is the card .+? over \d")
    print("== Limiting reactant done", flush=True)


# A teacher's reactions with a hydrate and with groups in parentheses.
TEACHERS_REACTIONS = """CuSO4\u00b75H2O(s) -> CuSO4(s) + 5 H2O(l)
3 Ca(OH)2(aq) + 2 H3PO4(aq) -> Ca3(PO4)2(s) + 6 H2O(l)
"""


def teachers_reactions(s):
    print("== A teacher's reactions", flush=True)
    s.step(["alt+q"], r"welcome")
    s.press("alt+x")
    s.program_process.wait(10)
    path = os.path.join(s.root, "groups.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(TEACHERS_REACTIONS)
    s.start_program("--reactions", path)
    s.settle()
    s.press("shift")
    # The pane and each blank name the formulas part by part, the hydrate's dot and the
    # brackets in words.
    s.step(["F2"], r"balancing", r"reaction: (?:cu s o 4 dot 5 h 2 o yields|ca open bracket o h close bracket 2 \+)",
           r"marked blank: 1 of \d, before (?:cu s o 4 dot 5 h 2 o|ca open bracket o h close bracket 2)")
    for _ in range(3):
        s.step(["Tab"], r"blank \d of \d, before \S.*: empty")
    s.step(["F3"], r"word problem", r"how many .+? of (?:" + FORMULA + ")", r"cu s o 4 dot 5 h 2 o solid|"
           r"ca 3 open bracket p o 4 close bracket 2 solid|ca open bracket o h close bracket 2 aqueous")
    print("== A teacher's reactions done", flush=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    transcript = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    for tool in ("Xvfb", "openbox", "dbus-daemon", "orca", "speech-dispatcher", "xdotool"):
        if not shutil.which(tool):
            print("%s is missing: scripts/install-deps installs it" % tool)
            return 1
    lock = open(os.path.join(tempfile.gettempdir(), "tavik-screenreader-%d.lock" % os.getuid()), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    # Orca refuses to start beside another Orca of the same user.
    end = time.time() + 300
    while subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0:
        if time.time() > end:
            print("another Orca of this user is still running")
            return 1
        time.sleep(1)
    session = Session(program, transcript)
    try:
        session.start()
        session.start_program()
        # A lone Shift first: the reader's first key answer may come late.
        session.settle()
        session.press("shift")
        manual_exercise(session)
        word_problem(session)
        limiting_problem(session)
        teachers_reactions(session)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        session.stop()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
