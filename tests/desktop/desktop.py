# SPDX-License-Identifier: GPL-3.0-or-later
"""The tutor on a desktop: a virtual X server with a window manager, the real program on it,
and real key and mouse events from xdotool. What the tests read back comes from the X server
(window geometry, stacking, the focus) and from the screen's pixels."""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

WINDOW_MANAGERS = {
    "none": None,  # the bare X server: windows stand where they ask to, without decorations
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "metacity": ["metacity", "--no-composite"],
}


class Failure(Exception):
    pass


def run(args, env, check=True, timeout=20):
    done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


def wait_for(what, probe, timeout=15.0, step=0.1):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(step)


def start_xvfb(screen, display=None, env=None):
    """Xvfb with one screen ("1280x1024x24") on the display given, or else on one it picks free
    itself (-displayfd), which no other X server on the machine can take at the same time. The
    server leads a process group of its own. Returns its process and its display's number."""
    if display is not None:
        if os.path.exists(f"/tmp/.X{display}-lock"):
            raise Failure(f"display :{display} is in use")
        process = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", screen, "-nolisten", "tcp"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        wait_for("the X server", lambda: os.path.exists(f"/tmp/.X11-unix/X{display}"))
        return process, display
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"], env=env,
                               pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    os.close(write)
    told = b""
    end = time.monotonic() + 15
    while not told.endswith(b"\n") and time.monotonic() < end:
        if select.select([read], [], [], 0.5)[0]:
            chunk = os.read(read, 16)
            if not chunk:
                break
            told += chunk
    os.close(read)
    if not told.strip().isdigit():
        process.kill()
        process.wait()
        raise Failure("Xvfb found no free display")
    return process, int(told)


class Desktop:
    """Xvfb on one display with one window manager: the display given, or one free."""

    def __init__(self, display, wm, width=1280, height=1024):
        self.display, self.wm, self.width, self.height = display, wm, width, height
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        # The tests look for the program's English texts, whatever the language of the desktop.
        self.env["LANGUAGE"] = "en"
        self.runtime = tempfile.mkdtemp(prefix="tavik-desktop-")
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.env["HOME"] = self.runtime  # the window managers keep no settings of the user's
        self.processes = []

    def __enter__(self):
        server, self.display = start_xvfb(f"{self.width}x{self.height}x24", self.display)
        self.processes.append(server)
        self.env["DISPLAY"] = f":{self.display}"
        wait_for("the X server to answer", lambda: subprocess.run(
            ["xdpyinfo"], env=self.env, capture_output=True).returncode == 0 if shutil.which("xdpyinfo")
            else subprocess.run(["xprop", "-root"], env=self.env, capture_output=True).returncode == 0)
        command = WINDOW_MANAGERS[self.wm]
        if command is None:
            return self
        if self.wm != "openbox" and shutil.which("dbus-launch"):
            command = ["dbus-launch", "--exit-with-session"] + command
        self.processes.append(subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL, start_new_session=True))
        wait_for(f"{self.wm} to manage the screen",
                 lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env, check=False))
        time.sleep(0.5)
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM) if process.pid == os.getpgid(process.pid) else process.terminate()
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def xdotool(self, *args, check=True):
        return run(["xdotool", *map(str, args)], self.env, check=check)

    def screenshot(self, path):
        run(["import", "-window", "root", path], self.env)

    def pixels(self, rect):
        """The screen's pixels in rect (x, y, w, h) as rows of (r, g, b)."""
        x, y, w, h = rect
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                              "rgb:-"], env=self.env, capture_output=True, check=True).stdout
        return [[tuple(raw[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)] for r in range(h)]


class Tutor:
    """The program on a desktop."""

    def __init__(self, desktop, program, scale=1, wrapper=(), env=None, arguments=()):
        """env: more environment variables for the program. Its standard output and error go to one
        log, its standard error also to errors(). arguments: the program's command line."""
        self.desktop = desktop
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale), **(env or {}))
        self.log = tempfile.NamedTemporaryFile(prefix="tavik-", suffix=".log")
        self.err = tempfile.NamedTemporaryFile(prefix="tavik-", suffix=".err")
        self.process = subprocess.Popen([*wrapper, program, *arguments], env=env, stdout=self.log, stderr=subprocess.PIPE)
        # Standard error goes on to the log as it comes, and is kept on its own too.
        self.copier = threading.Thread(target=self._copy_errors, daemon=True)
        self.copier.start()
        self.frame = self.window("Stoichiometry", timeout=60 if wrapper else 20)
        time.sleep(0.8 if not wrapper else 3)

    def _copy_errors(self):
        for chunk in iter(lambda: self.process.stderr.read1(4096), b""):
            self.err.write(chunk)
            self.err.flush()
            self.log.write(chunk)
            self.log.flush()

    def output(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read()

    def errors(self):
        """What the program has written to standard error."""
        self.err.flush()
        with open(self.err.name, errors="replace") as f:
            return f.read()

    def alive(self):
        return self.process.poll() is None

    def close(self):
        if self.alive():
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.copier.join(timeout=5)
        self.log.close()
        self.err.close()

    # Windows, by exact title.
    def windows(self, title):
        out = self.desktop.xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False)
        return [int(w) for w in out.split()]

    def window(self, title, timeout=10.0):
        def probe():
            if not self.alive():
                raise Failure(f"the program ended waiting for \"{title}\":\n{self.output()}")
            found = self.windows(title)
            return found[-1] if found else None
        return wait_for(f"window \"{title}\"", probe, timeout)

    def showing(self, title):
        return bool(self.windows(title))

    def client_rect(self, window):
        info = run(["xwininfo", "-id", str(window)], self.desktop.env)
        value = {}
        for line in info.splitlines():
            key, _, rest = line.strip().partition(":")
            value[key] = rest.strip()
        return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                int(value["Width"]), int(value["Height"]))

    def frame_rect(self, window):
        """The window with its decorations, from the frame extents its window manager set."""
        x, y, w, h = self.client_rect(window)
        extents = run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], self.desktop.env, check=False)
        left = right = top = bottom = 0
        if "=" in extents:
            left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        return (x - left, y - top, w + left + right, h + top + bottom)

    def focused(self):
        return int(self.desktop.xdotool("getwindowfocus", "-f").strip() or 0)

    def activate(self, window):
        self.desktop.xdotool("windowactivate", "--sync", window, check=False)
        time.sleep(0.2)

    def keys(self, *keys, delay=120):
        self.desktop.xdotool("key", "--delay", delay, *keys)
        time.sleep(0.5)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", 100, text)
        time.sleep(0.3)

    def click(self, x, y, button=1):
        self.desktop.xdotool("mousemove", "--sync", x, y, "click", button)
        time.sleep(0.5)


BLACK, BLUE, GREEN = (0, 0, 0), (0, 0, 255), (0, 255, 0)


class Chart:
    """The Manual-mode chart on the screen, found from its pixels: the cells start 98 pixels
    right of the pane's edge and 70 below its top."""

    def __init__(self, tutor, scale=1):
        self.tutor, self.scale = tutor, scale
        fx, fy, fw, fh = tutor.client_rect(tutor.frame)
        self.frame = (fx, fy, fw, fh)
        shot = tutor.desktop.pixels((fx, fy, fw, min(fh, 400 * scale)))
        s = scale
        # The first row with a black run of 50 pixels is the top edge of the first cell; the
        # first black pixel of a row through the mass cells is the first cell's left edge.
        top = next((y for y, row in enumerate(shot)
                    if any(b - a >= 50 * s for a, b in _runs([x for x, p in enumerate(row) if p == BLACK]))), None)
        if top is None:
            raise Failure("no chart on show")
        through = [x for x, p in enumerate(shot[top + 15 * s]) if p == BLACK]
        self.y0 = fy + top - 70 * s
        self.x0 = fx + through[0] - 98 * s
        self.columns = len(_runs(through)) // 2

    def at(self, x, y):
        return self.x0 + x * self.scale, self.y0 + y * self.scale

    def click(self, x, y, button=1):
        self.tutor.click(*self.at(x, y), button=button)

    def row(self, y):
        fx, fy, fw, fh = self.frame
        return self.tutor.desktop.pixels((fx, self.y0 + y * self.scale, fw, 1))[0]


def _runs(xs):
    runs = []
    for x in xs:
        if runs and x == runs[-1][1] + 1:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return [tuple(r) for r in runs]


def new_mass_button(tutor, chart, scale=1):
    """A point on the New Mass button: the glyph is green with blue words."""
    fx, fy, fw, fh = tutor.client_rect(tutor.frame)
    bar = tutor.desktop.pixels((fx, fy, fw, chart.y0 - fy))
    for y, row in enumerate(bar):
        runs = [(a, b) for a, b in _runs([x for x, p in enumerate(row) if p == GREEN]) if b - a >= 10 * scale]
        if runs:
            return fx + runs[0][0] + 4 * scale, fy + y + 4 * scale
    raise Failure("no New Mass button")


def open_answer_dialog(tutor, scale=1):
    """Manual mode, a chart, 5 grams of its first substance as the start, the second
    substance's mass as the goal, and the right cards up to the answer dialog."""
    tutor.activate(tutor.frame)
    tutor.keys("alt+m", "m")
    tutor.keys("F3")
    chart = Chart(tutor, scale)
    tutor.click(*new_mass_button(tutor, chart, scale))
    tutor.activate(tutor.window("Enter Value"))
    tutor.type("5")
    tutor.keys("Return")
    chart.click(130, 50)
    chart.click(130, 85)
    chart.click(250, 85, button=3)
    # Each top-row card's box has its lower edge 44 pixels below the row's top at 200.
    row = chart.row(244)
    blues = [chart.frame[0] + x for x, p in enumerate(row) if p == BLUE]
    pairs = [((a + b) // 2 - chart.x0) // scale for a, b in _runs(blues)]
    if len(pairs) < 3:
        raise Failure("no cards on show")
    for x in pairs:
        if tutor.showing("Correct Setup !!!"):
            break
        for y in (222, 272):
            chart.click(x, y)
            if tutor.showing("Correct Setup !!!"):
                break
            if tutor.showing("Sorry Charlie"):
                tutor.activate(tutor.window("Sorry Charlie"))
                tutor.keys("Return")
            else:
                break
    return tutor.window("Correct Setup !!!"), tutor.window("Calculator"), chart


if __name__ == "__main__":
    # desktop.py [--screen WxHxD] -- COMMAND...: the command on a virtual X server of its own,
    # on a free display, its exit status the command's.
    arguments = sys.argv[1:]
    screen = "1280x1024x24"
    if arguments[:1] == ["--screen"]:
        screen, arguments = arguments[1], arguments[2:]
    if arguments[:1] == ["--"]:
        arguments = arguments[1:]
    server, number = start_xvfb(screen)
    try:
        sys.exit(subprocess.run(arguments, env=dict(os.environ, DISPLAY=f":{number}")).returncode)
    finally:
        server.terminate()
        server.wait()
