#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Desktop tests: the built program under Xvfb with a window manager, driven by real key and
mouse events. Each group is a table of rows; a group runs on one display of its own.

    desktop_test.py PROGRAM GROUP [WM] [--display N] [--shots FOLDER]

GROUP is one of: menus-keys, menus-mouse (every menu item in every pane state), dialogs (the
calculator above the frame and usable beside the answer dialog, the keyboard kept in the
dialogs after a click on the frame), calculator (no close button asked for, and back after the
window manager closed it), keypad (the keypad's decimal key under the German layout), placement (the frame's place on the screen), bare (the frame on screens without a window
manager), small (640 x 480 and a
scale factor of 2), screens (the frame, the keyboard's marks and the answer's windows at
640 x 480, 800 x 600 and 1280 x 1024), tight (a frame made small and a screen at scale 3), quiet (beeps without a sound device print nothing), limiting (the
limiting-reactant problems by keyboard and mouse), memcheck (every menu
item by keyboard under valgrind), files (what a session writes in the home folder), teacher-file (a teacher's file given with --reactions: its bad
line reported, one of its reactions balanced in the window; menus-keys runs it too, after the
menus)."""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import BLACK, BLUE, GREEN, Desktop, Failure, Tutor, open_answer_dialog, wait_for  # noqa: E402

WELCOME, BALANCING, CHART, PROBLEMS, LIMITING, ENDED = "welcome", "balancing", "chart", "word problems", "limiting", "ended"


def pane_state(tutor, scale=1):
    """Which pane is on show, from the frame's pixels: the control-bar glyphs are in colour
    only on the chart pane; both stoichiometry panes draw the chart's black cells; the
    limiting-reactant pane its table's moles in green; the balancing pane draws its equation in
    blue; the welcome pane in black only."""
    if not tutor.alive():
        return ENDED
    x, y, w, h = tutor.client_rect(tutor.frame)
    shot = tutor.desktop.pixels((x, y, w, min(h, 320 * scale)))
    bar, pane = shot[:70 * scale], shot[70 * scale:]
    enabled = any(p == GREEN for row in bar for p in row)
    chart = any(any(b - a >= 40 * scale for a, b in desktop._runs([i for i, p in enumerate(row) if p == BLACK]))
                for row in pane)
    if chart:
        return CHART if enabled else PROBLEMS
    if any(p == GREEN for row in pane for p in row):
        return LIMITING
    if any(p == BLUE for row in pane for p in row):
        return BALANCING
    return WELCOME


# How each item is picked by keyboard: the pop-up's mnemonic with Alt, then the item's
# mnemonic ("Using help" has none: the arrow key down to it and Enter).
KEYS = {
    "Balancing": ["alt+s", "b"],
    "Problems": ["alt+s", "p"],
    "Limiting": ["alt+s", "i"],
    "Exit": ["alt+s", "x"],
    "Auto": ["alt+m", "a"],
    "Manual": ["alt+m", "m"],
    "Built-in": ["alt+r", "b"],
    "Level 1": ["alt+r", "1"],
    "Level 2": ["alt+r", "2"],
    "Level 3": ["alt+r", "3"],
    "From file": ["alt+r", "f"],
    "Index": ["alt+h", "i"],
    "Using help": ["alt+h", "Down", "Return"],
    "Next Reaction": ["alt+n"],
    "Quit Reactions": ["alt+q"],
    "Random Value": ["alt+r"],
    "Work": ["alt+s", "w"],
    "Work bar": ["alt+w"],
    "Hint": ["alt+h"],
    "Show me": ["alt+m"],
}
# Where each item stands: its menu-bar title (by position) and its row in the pop-up.
PLACES = {
    "Balancing": (0, 0), "Problems": (0, 1), "Limiting": (0, 2), "Work": (0, 3), "Exit": (0, 4),
    "Auto": (1, 0), "Manual": (1, 1),
    "Built-in": (2, 0), "Level 1": (2, 1), "Level 2": (2, 2), "Level 3": (2, 3), "From file": (2, 4),
    "Index": (3, 0), "Using help": (3, 1),
    "Next Reaction": (0, None), "Quit Reactions": (1, None), "Random Value": (2, None), "Work bar": (3, None),
    "Hint": (4, None), "Show me": (5, None),
}
HELP_TITLES = {"Index": "Stoichiometry tutor help - Tavik Help", "Using help": "Using help - Tavik Help"}
# "&Work..." stands in the Stoichiometry pop-up and on the exercise menu's bar.
WORK_TITLE = "Work - Tavik"
FILE_DIALOG = "Reactions from a file"

# Every item in every pane state, with the state it leads to. A run starts on the welcome
# pane in Auto mode; each row's item is picked in the state the row before left.
MENU_RUNS = [
    [  # the main menu on the welcome and balancing panes, Auto mode
        ("Index", WELCOME), ("Using help", WELCOME), ("Manual", WELCOME), ("Auto", WELCOME), ("Work", WELCOME),
        # the Reactions menu: a level is taken at the next start of an exercise
        ("Level 2", WELCOME), ("From file", WELCOME), ("Balancing", BALANCING), ("Level 1", BALANCING),
        ("Level 3", BALANCING), ("Built-in", BALANCING),
        ("Balancing", BALANCING), ("Balancing", BALANCING), ("Index", BALANCING), ("Using help", BALANCING),
        ("Work", BALANCING),
        ("Manual", BALANCING), ("Auto", BALANCING),
        ("Problems", PROBLEMS),
        # the exercise menu on the word-problem pane
        ("Random Value", PROBLEMS), ("Work bar", PROBLEMS), ("Hint", PROBLEMS), ("Next Reaction", PROBLEMS),
        ("Quit Reactions", WELCOME),
        ("Problems", PROBLEMS), ("Quit Reactions", WELCOME),
        # Manual mode: the chart pane, from the welcome and from the balancing pane
        ("Manual", WELCOME), ("Problems", CHART),
        ("Random Value", CHART), ("Work bar", CHART), ("Hint", CHART), ("Next Reaction", CHART), ("Quit Reactions", WELCOME),
        ("Balancing", BALANCING), ("Problems", CHART), ("Quit Reactions", WELCOME),
        # the limiting-reactant problems, Manual mode, then Auto from the balancing pane
        ("Limiting", LIMITING), ("Show me", LIMITING), ("Hint", LIMITING), ("Random Value", LIMITING),
        ("Work bar", LIMITING), ("Next Reaction", LIMITING), ("Quit Reactions", WELCOME),
        ("Auto", WELCOME), ("Balancing", BALANCING), ("Limiting", LIMITING), ("Quit Reactions", WELCOME),
        ("Exit", ENDED),
    ],
    [("Balancing", BALANCING), ("Exit", ENDED)],
]


def close_extra_windows(tutor):
    """Closes the help windows, the Work window, the Enter Value dialog and the file dialog that
    an item may have opened."""
    if tutor.showing(WORK_TITLE):
        tutor.activate(tutor.window(WORK_TITLE))
        tutor.keys("Escape")
    for title in HELP_TITLES.values():
        for window in tutor.windows(title):
            tutor.activate(window)
            tutor.keys("alt+F4")
    for title in ("Enter Value", FILE_DIALOG):
        if tutor.showing(title):
            tutor.activate(tutor.window(title))
            tutor.keys("Escape")


class MousePicker:
    """Picks items with the mouse: a click on the title on the menu bar (found from the
    bar's text), then on the item's row of the pop-up (found as what the click opened)."""

    def __init__(self, tutor):
        self.tutor = tutor

    def titles(self):
        x, y, w, h = self.tutor.client_rect(self.tutor.frame)
        strip = self.tutor.desktop.pixels((x, y, w, 24))
        dark = [c for c in range(w) if any(sum(strip[r][c]) < 250 for r in range(3, 21))]
        runs = []
        for c in dark:
            if runs and c - runs[-1][1] <= 8:
                runs[-1][1] = c
            else:
                runs.append([c, c])
        return [(x + (a + b) // 2, y + 11) for a, b in runs]

    def pick(self, item):
        title, row = PLACES[item]
        titles = self.titles()
        if len(titles) < 3:
            raise Failure(f"menu bar titles not found: {titles}")
        tx, ty = titles[title]
        if row is None:
            self.tutor.click(tx, ty)
            return
        fx, fy, fw, fh = self.tutor.client_rect(self.tutor.frame)
        area = (fx, ty + 8, min(fw, 500), 260)
        before = self.tutor.desktop.pixels(area)
        self.tutor.click(tx, ty)
        after = self.tutor.desktop.pixels(area)
        changed = [(r, c) for r in range(area[3]) for c in range(area[2]) if before[r][c] != after[r][c]]
        if not changed:
            raise Failure(f"no pop-up opened under title {title}")
        left = min(c for r, c in changed)
        right = max(c for r, c in changed)
        # The item texts: bands of rows with dark text inside the pop-up.
        rows = [r for r in range(area[3]) if any(sum(after[r][c]) < 250 for c in range(left + 4, right - 4))]
        bands = []
        for r in rows:
            if bands and r - bands[-1][1] <= 2:
                bands[-1][1] = r
            else:
                bands.append([r, r])
        bands = [b for b in bands if b[1] - b[0] >= 4]
        if len(bands) <= row:
            raise Failure(f"pop-up {title} shows {len(bands)} items")
        self.tutor.click(area[0] + left + 30, area[1] + (bands[row][0] + bands[row][1]) // 2)


def checker(prefix):
    """The list of failed rows, and the function that prints one row after the prefix and keeps
    it if it failed."""
    failures = []

    def row(label, ok, detail=""):
        print(f"{'ok  ' if ok else 'FAIL'} {prefix}: {label} {detail}", flush=True)
        if not ok:
            failures.append(label)

    return failures, row


def check_menu_runs(args, pick_with):
    failures = []
    with Desktop(args.display, "openbox") as d:
        for run in MENU_RUNS:
            tutor = Tutor(d, args.program, wrapper=args.wrapper)
            try:
                picker = MousePicker(tutor) if pick_with == "mouse" else None
                state = WELCOME
                for item, expected in run:
                    label = f"{item} picked by {pick_with} on the {state} pane"
                    tutor.activate(tutor.frame)
                    if picker:
                        picker.pick(item)
                    else:
                        tutor.keys(*KEYS[item])
                    if expected == ENDED:
                        tutor.process.wait(timeout=30 if not args.wrapper else 120)
                        ok = tutor.process.returncode == 0
                        result = f"exit code {tutor.process.returncode}"
                    else:
                        time.sleep(args.settle)
                        if item in HELP_TITLES:
                            tutor.window(HELP_TITLES[item])
                        if item == "From file":
                            tutor.window(FILE_DIALOG)
                        if item.startswith("Work"):
                            tutor.window(WORK_TITLE)
                        close_extra_windows(tutor)
                        result = pane_state(tutor)
                        ok = result == expected
                    print(f"{'ok  ' if ok else 'FAIL'} {label}: {result}", flush=True)
                    if not ok:
                        failures.append(label)
                        break
                    state = expected
            finally:
                output = tutor.output()
                tutor.close()
                if args.wrapper:
                    failures += memcheck_errors(output)
    return failures


def memcheck_errors(output):
    """The errors memcheck reported: every invalid read, write or free, and any other error
    (such as a jump on an uninitialised value) raised in the program's own code, which names
    its source file. System libraries have errors of their own that are no fault of ours."""
    bad = []
    block = []
    for line in output.splitlines() + ["==0== "]:
        text = line.split("== ", 1)[1] if line.startswith("==") and "== " in line else None
        if text is None:
            continue
        if text.startswith("Warning:") or text.strip().startswith("Use --log-fd"):
            continue  # valgrind's notes on the program's own file handling
        if text.strip():
            block.append(text)
            continue
        if block:
            kind = block[0]
            top = next((f for f in block[1:] if f.strip().startswith("at ")), "")
            if kind.startswith(("Invalid read", "Invalid write", "Invalid free", "Mismatched free")) or (
                    re.search(r"\(\S+\.(cpp|h):\d+\)", top) and not kind.startswith(("HEAP", "LEAK", "Memcheck"))):
                bad.append("\n".join(block))
        block = []
    for error in bad:
        print("FAIL valgrind:", error)
    return bad


def stacked_above(tutor, upper, lower):
    out = desktop.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], tutor.desktop.env)
    order = [int(w, 16) for w in out.split("#")[1].replace(" ", "").split(",")] if "#" in out else []
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def calculator_key(tutor, calculator, x, y, width):
    """A key of the calculator by its place in dialog units (the window is 178 x 95 of them)."""
    cx, cy, cw, ch = tutor.client_rect(calculator)
    tutor.click(cx + (x + width // 2) * cw // 178, cy + (y + 7) * ch // 95)


def check_dialogs(args):
    failures, row = checker(args.wm)

    with Desktop(args.display, args.wm) as d:
        tutor = Tutor(d, args.program)
        try:
            # The keyboard stays with "Enter Value" after a click on the blocked frame.
            tutor.activate(tutor.frame)
            tutor.keys("alt+m", "m")
            tutor.keys("alt+s", "p")
            tutor.keys("alt+r")  # Random Value: the value waits for its substance
            chart = desktop.Chart(tutor)
            fx, fy, fw, fh = tutor.client_rect(tutor.frame)
            tutor.click(*desktop.new_mass_button(tutor, chart))
            entry = tutor.window("Enter Value")
            tutor.click(fx + fw - 60, fy + fh - 60)  # the blocked frame, clear of the dialog
            time.sleep(0.5)
            row("the keyboard is back in Enter Value after a click on the frame", tutor.focused() == entry,
                f"(focus on {tutor.focused()}, dialog {entry})")
            tutor.type("abc")
            tutor.keys("Return")
            # Typed text that is no number brings a warning: the keys reached the dialog.
            row("keys typed after the click reach Enter Value", tutor.showing("Warning"))
            if tutor.showing("Warning"):
                tutor.activate(tutor.window("Warning"))
                tutor.keys("Return")
            if tutor.showing("Enter Value"):
                tutor.activate(tutor.window("Enter Value"))
                tutor.keys("Escape")
            tutor.keys("alt+q")

            # The answer dialog with the calculator beside it.
            answer, calculator, chart = open_answer_dialog(tutor)
            time.sleep(0.5)
            for title, window in (("the frame", tutor.frame), ("the answer dialog", answer), ("the calculator", calculator)):
                icon = desktop.run(["xprop", "-id", str(window), "_NET_WM_ICON"], d.env, check=False)
                row(f"{title} carries the program's icon", "=" in icon)
            row("the calculator opens above the frame", stacked_above(tutor, calculator, tutor.frame))
            # A click on the frame, clear of both windows.
            tutor.click(fx + fw - 60, fy + fh - 60)
            time.sleep(0.8)
            row("the calculator stays above the frame after a click on the frame",
                stacked_above(tutor, calculator, tutor.frame))
            row("the keyboard is back in the answer dialog after a click on the frame",
                tutor.focused() == answer, f"(focus on {tutor.focused()}, dialog {answer})")
            # The calculator's keys work beside the answer dialog: its display shows them.
            cx, cy, cw, ch = tutor.client_rect(calculator)
            display = (cx + 62 * cw // 178, cy + 4 * ch // 95, 53 * cw // 178, 10 * ch // 95)
            before = d.pixels(display)
            calculator_key(tutor, calculator, 116, 39, 13)  # 5
            calculator_key(tutor, calculator, 98, 74, 13)   # 0
            after = d.pixels(display)
            row("the calculator's keys work beside the answer dialog", before != after)
            # The calculator has the keyboard now; a click on the frame brings it back to the dialog.
            tutor.click(fx + fw - 60, fy + fh - 60)
            time.sleep(0.8)
            row("after the calculator, a click on the frame gives the dialog the keyboard",
                tutor.focused() == answer)
            tutor.type("1")
            tutor.keys("Return")
            row("keys typed after the click reach the answer dialog", tutor.showing("Sorry"))
            # The message box that refused the answer keeps the keyboard through a click too.
            tutor.click(fx + fw - 60, fy + fh - 60)
            time.sleep(0.8)
            tutor.keys("Return")
            row("Enter after a click on the frame closes the message box", not tutor.showing("Sorry"))
            row("and the answer dialog is back", tutor.showing("Correct Setup !!!"))
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"dialogs-{args.wm}.png"))
        finally:
            tutor.close()
    return failures


# _MOTIF_WM_HINTS: the flag that says the functions are given, and the function of closing.
MWM_HINTS_FUNCTIONS, MWM_FUNC_CLOSE = 0x1, 0x20


def check_calculator(args):
    """The calculator asks for no close button; closed by the window manager all the same
    (Alt+F4 while it has the keyboard), it comes back with F6 in the answer dialog and with
    the answer dialog after a refused answer; minimised, with F6."""
    failures, row = checker(args.wm)

    with Desktop(args.display, args.wm) as d:
        tutor = Tutor(d, args.program)
        try:
            answer, calculator, chart = open_answer_dialog(tutor)
            time.sleep(0.5)
            hints = desktop.run(["xprop", "-id", str(calculator), "_MOTIF_WM_HINTS"], d.env, check=False)
            values = [int(v, 16) for v in hints.split("=")[1].split(",")] if "=" in hints else []
            row("the calculator asks the window manager for no close function",
                len(values) >= 2 and values[0] & MWM_HINTS_FUNCTIONS and not values[1] & MWM_FUNC_CLOSE, hints.strip())
            allowed = desktop.run(["xprop", "-id", str(calculator), "_NET_WM_ALLOWED_ACTIONS"], d.env, check=False)
            print(f"     {args.wm} allows the calculator: {allowed.split('=')[-1].strip()}", flush=True)
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"calculator-{args.wm}.png"))

            def close_calculator():
                tutor.activate(calculator)
                tutor.keys("alt+F4")
                time.sleep(0.5)
                return not tutor.showing("Calculator")

            closed = close_calculator()
            print(f"     {args.wm} {'closes' if closed else 'does not close'} the calculator on Alt+F4", flush=True)
            row("the answer dialog stays open", tutor.showing("Correct Setup !!!"))
            tutor.activate(answer)
            tutor.keys("F6")
            row("F6 in the answer dialog brings the calculator back", tutor.showing("Calculator"))
            row("and gives it the keyboard", tutor.showing("Calculator") and tutor.focused() == tutor.window("Calculator"),
                f"(focus on {tutor.focused()})")
            calculator = tutor.window("Calculator")

            closed = close_calculator()
            tutor.activate(answer)
            tutor.type("1")
            tutor.keys("Return")
            refused = tutor.showing("Sorry")
            row("a wrong answer is refused", refused)
            if refused:
                tutor.activate(tutor.window("Sorry"))
                tutor.keys("Return")
            row("the answer dialog is back after the refusal", tutor.showing("Correct Setup !!!"))
            row("and the calculator beside it", tutor.showing("Calculator"))

            # Minimised (openbox draws a button for it), it comes back the same way.
            calculator = tutor.window("Calculator")
            d.xdotool("windowminimize", "--sync", calculator, check=False)
            time.sleep(0.5)
            tutor.activate(tutor.window("Correct Setup !!!"))
            tutor.keys("F6")
            row("F6 brings a minimised calculator back", tutor.showing("Calculator"))
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"calculator-{args.wm}-back.png"))
        finally:
            tutor.close()
    return failures


def check_keypad(args):
    """Under the German keyboard layout the keypad's decimal key types a comma: on the
    calculator it is the point all the same. 2, that key, 5 shows what 2, the point, 5 shows,
    and not what 2, 5 shows."""
    failures, row = checker(f"{args.wm}, German layout")
    with Desktop(args.display, args.wm) as d:
        desktop.run(["setxkbmap", "-layout", "de"], d.env)
        tutor = Tutor(d, args.program)
        try:
            answer, calculator, chart = open_answer_dialog(tutor)
            time.sleep(0.5)
            layout = desktop.run(["setxkbmap", "-query"], d.env, check=False)
            row("the keyboard has the German layout", re.search(r"^layout:\s+de$", layout, re.M) is not None,
                layout.strip().replace("\n", "; "))

            def shown(*keys):
                tutor.activate(calculator)
                tutor.keys("Escape", *keys)
                time.sleep(0.5)  # the keys shown pressed come up again
                return d.pixels(tutor.client_rect(calculator))

            with_keypad = shown("2", "KP_Separator", "5")
            with_point = shown("2", "period", "5")
            without = shown("2", "5")
            row("2, the keypad's key, 5 shows 2.5", with_keypad == with_point)
            row("which is not 25", with_point != without)
            row("the answer dialog stays open beside it", tutor.showing("Correct Setup !!!"))
            if args.shots:
                tutor.keys("Escape", "2", "KP_Separator", "5")
                d.screenshot(os.path.join(args.shots, f"keypad-de-{args.wm}.png"))
        finally:
            tutor.close()
    return failures


def check_quiet(args):
    """Beeps on a machine without a sound device: keys refused in balancing, the right cards,
    a refused calculator key. Nothing reaches the terminal."""
    failures = []
    # libcanberra through ALSA, which finds no card, whatever this machine has.
    silent = {"CANBERRA_DRIVER": "alsa", "ALSA_CARD": "tavik-no-such-card"}
    with Desktop(args.display, args.wm) as d:
        tutor = Tutor(d, args.program, env=silent)
        try:
            tutor.activate(tutor.frame)
            tutor.keys("F2")
            tutor.keys("a", "0", "b", "0")
            balancing = pane_state(tutor)
            answer, calculator, chart = open_answer_dialog(tutor)
            time.sleep(0.3)
            calculator_key(tutor, calculator, 98, 74, 13)  # 0 on an empty display
            time.sleep(0.5)
            errors = tutor.errors()
            for label, ok in (("the keys went to the balancing pane", balancing == BALANCING),
                              ("the calculator beside the answer dialog", tutor.showing("Calculator")),
                              ("standard error stays empty", errors == "")):
                print(f"{'ok  ' if ok else 'FAIL'} {label}", flush=True)
                if not ok:
                    failures.append(label)
            if errors:
                print(errors[:2000])
        finally:
            tutor.close()
    return failures


def colour_count(tutor, colours):
    """How many pixels of the frame's client area are of the colours."""
    x, y, w, h = tutor.client_rect(tutor.frame)
    return sum(p in colours for row in tutor.desktop.pixels((x, y, w, h)) for p in row)


def first_card(tutor):
    """The middle of the upper left card's box, on the screen: the first row of the client area with a
    blue run of 40 pixels or more is the top of its box (the reaction line's blue letters are shorter)."""
    x, y, w, h = tutor.client_rect(tutor.frame)
    shot = tutor.desktop.pixels((x, y, w, h))
    for r, line in enumerate(shot):
        runs = [(a, b) for a, b in desktop._runs([i for i, p in enumerate(line) if p == BLUE]) if b - a >= 40]
        if runs:
            return x + runs[0][0] + 20, y + r + 12
    return None


def check_limiting(args):
    """The limiting-reactant problems in the real frame. F5 puts them on show with the tutor's worked
    example; Next step, pressed by the keyboard, works it until the table is full and then poses the
    student's problem, which empties the table again. There a second hint puts the keyboard on the
    right card and Space takes it into the set-up line (more magenta); a click on the first card either
    takes it too or brings the feedback line (more magenta or more black), or, where that card made the
    set-up whole, a wrong answer typed brings the feedback line."""
    failures, row = checker(f"limiting on {args.wm}")
    with Desktop(args.display, args.wm) as d:
        tutor = Tutor(d, args.program)
        try:
            tutor.activate(tutor.frame)
            tutor.keys("F5")
            row("F5 puts the limiting-reactant pane on show", pane_state(tutor) == LIMITING)
            greens = [colour_count(tutor, {GREEN})]
            for _ in range(40):
                tutor.keys("space")
                greens.append(colour_count(tutor, {GREEN}))
                if greens[-1] * 2 < max(greens):
                    break
            row("Next step fills the table of the worked example", max(greens) > 2 * greens[0], f"{greens[0]} -> {max(greens)}")
            row("then the student's problem begins with an empty table", greens[-1] * 2 < max(greens), f"{greens[-1]}")
            magenta = colour_count(tutor, {MAGENTA})
            tutor.keys("F4", "F4", "space")
            taken = colour_count(tutor, {MAGENTA})
            row("two hints and Space take the right card into the set-up line", taken > magenta, f"{magenta} -> {taken}")
            card = first_card(tutor)
            row("the cards are on show", card is not None)
            if tutor.showing("Calculator"):
                # A start in moles needs one card: the set-up is whole, and the answer is asked
                # for beside the calculator. A wrong one is explained on the feedback line.
                black = colour_count(tutor, {BLACK})
                tutor.activate(tutor.frame)
                tutor.type("999")
                tutor.keys("Return")
                time.sleep(args.settle)
                row("a wrong answer typed in the pane is explained", colour_count(tutor, {BLACK}) > black)
            elif card:
                black = colour_count(tutor, {BLACK})
                tutor.click(*card)
                time.sleep(args.settle)
                answered = colour_count(tutor, {MAGENTA}) > taken or colour_count(tutor, {BLACK}) > black
                row("a click on a card takes it or explains why not", answered)
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"limiting-{args.wm}.png"))
            row("standard error stays empty", tutor.errors() == "", tutor.errors()[:500])
        finally:
            tutor.close()
    return failures


def expected_frame(width, height, needed=0):
    x = width // 9
    w = 7 * x
    if w < needed:
        w = min(needed, width)
        x = min(x, width - w)
    return (x, 0, w, height)


def check_placement(args):
    failures = []
    with Desktop(args.display, args.wm) as d:
        for launch in range(2):  # every time, not once
            tutor = Tutor(d, args.program)
            try:
                time.sleep(1)
                placed = tutor.frame_rect(tutor.frame)
                state = desktop.run(["xprop", "-id", str(tutor.frame), "_NET_WM_STATE"], d.env, check=False)
                want = expected_frame(1280, 1024)
                ok = placed == want and "MAXIMIZED" not in state
                print(f"{'ok  ' if ok else 'FAIL'} {args.wm}, launch {launch + 1}: the frame with its decorations "
                      f"at {placed}, expected {want}; {state.strip()}", flush=True)
                if not ok:
                    failures.append(f"launch {launch + 1}")
                if args.shots and launch == 0:
                    d.screenshot(os.path.join(args.shots, f"placement-{args.wm}.png"))
            finally:
                tutor.close()
    return failures


# The screens of the bare row, without a window manager.
BARE_SCREENS = [(640, 480), (800, 600), (1024, 768)]


def check_bare(args):
    """Without a window manager the frame stands where it asks to be: at the top, as tall as the
    screen, at least seven ninths of it wide and inside it, with the main menu's four titles on
    its bar."""
    failures = []
    for width, height in BARE_SCREENS:
        name = f"{width}x{height} bare"
        with Desktop(args.display, "none", width, height) as d:
            tutor = Tutor(d, args.program)
            try:
                placed = tutor.frame_rect(tutor.frame)
                x, y, w, h = placed
                ok = (y == 0 and h == height and w >= 7 * (width // 9) and inside(placed, (0, 0, width, height))
                      and x == expected_frame(width, height, w)[0])
                titles = MousePicker(tutor).titles()
                for label, good, detail in (("the frame stands at its place", ok, str(placed)),
                                            ("the menu bar shows its four titles", len(titles) == 4, str(titles))):
                    print(f"{'ok  ' if good else 'FAIL'} {name}: {label} {detail}", flush=True)
                    if not good:
                        failures.append(f"{name}: {label}")
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"bare-{width}x{height}.png"))
            finally:
                tutor.close()
    return failures


# Screens on which everything must be on show: the screen's size and the scale factor.
SMALL_SCREENS = [("640x480", 640, 480, 1), ("1280x1024 at scale 2", 1280, 1024, 2)]


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def check_small(args):
    failures = []
    for name, width, height, scale in SMALL_SCREENS:
        def row(label, ok, detail=""):
            print(f"{'ok  ' if ok else 'FAIL'} {name}: {label} {detail}", flush=True)
            if not ok:
                failures.append(f"{name}: {label}")

        with Desktop(args.display, args.wm, width, height) as d:
            tutor = Tutor(d, args.program, scale=scale)
            try:
                screen = (0, 0, width, height)
                row("the frame lies inside the screen", inside(tutor.frame_rect(tutor.frame), screen),
                    str(tutor.frame_rect(tutor.frame)))
                tutor.activate(tutor.frame)
                tutor.keys("F1")
                help_window = tutor.window(HELP_TITLES["Index"])
                time.sleep(0.5)
                rect = tutor.frame_rect(help_window)
                row("the help window lies inside the screen", inside(rect, screen), str(rect))
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"small-{width}x{height}@{scale}-help.png"))
                close_extra_windows(tutor)
                tutor.activate(tutor.frame)
                tutor.keys("alt+m", "m")
                tutor.keys("alt+s", "p")
                # The reaction with four substances, found with Next Reaction.
                for _ in range(6):
                    chart = desktop.Chart(tutor, scale)
                    if chart.columns == 4:
                        break
                    tutor.keys("alt+n")
                row("the four-substance reaction is posed", chart.columns == 4, f"({chart.columns} columns)")
                client = tutor.client_rect(tutor.frame)
                edges = desktop._runs([client[0] + i for i, p in enumerate(chart.row(85)) if p == BLACK])
                right = edges[-1][1] if edges else 0
                row("its fourth column ends inside the frame and the screen",
                    right < min(client[0] + client[2], width) - 2 * scale, f"(right edge {right})")
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"small-{width}x{height}@{scale}-chart.png"))
                tutor.keys("alt+q")
                answer, calculator, chart = open_answer_dialog(tutor, scale)
                time.sleep(0.5)
                for title, window in (("Correct Setup !!!", answer), ("Calculator", calculator)):
                    rect = tutor.frame_rect(window)
                    row(f"\"{title}\" lies inside the screen", inside(rect, screen), str(rect))
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"small-{width}x{height}@{scale}-answer.png"))
            finally:
                tutor.close()

            # A teacher's file with a long list of bad lines: the message fits, its OK with it.
            path = os.path.join(d.runtime, "many-bad-lines.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("".join(f"Fe2O3 + Q{n} -> Fe\n" for n in range(2, 82)) + "2 H2 + O2 -> 2 H2O\n")
            tutor = Tutor(d, args.program, scale=scale, arguments=("--reactions", path))
            try:
                warning = tutor.window("Warning")
                rect = tutor.frame_rect(warning)
                row("the message of 80 bad lines lies inside the screen", inside(rect, screen), str(rect))
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"small-{width}x{height}@{scale}-bad-lines.png"))
                tutor.activate(warning)
                tutor.keys("Return")
                row("its OK closes it", wait_gone(tutor, "Warning"))
            finally:
                tutor.close()
    return failures


def wait_gone(tutor, title, timeout=5.0):
    end = time.monotonic() + timeout
    while tutor.showing(title):
        if time.monotonic() > end:
            return False
        time.sleep(0.1)
    return True


MAGENTA, RED = (255, 0, 255), (255, 0, 0)


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def setup_line(tutor, scale=1):
    """The set-up line as it stands on the screen: the lowest row of the frame's client area
    with fraction bars (black runs of 30 pixels or more with magenta text just above and just
    below them), and the rectangle from the first bar to the last, numerators and
    denominators included. None when no bar is in view."""
    fx, fy, fw, fh = tutor.client_rect(tutor.frame)
    shot = tutor.desktop.pixels((fx, fy, fw, fh))
    near = 15 * scale

    def magenta(rows, a, b):
        return any(p == MAGENTA for row in rows for p in row[a:b + 1])

    for y in range(len(shot) - near - 1, near, -1):
        bars = [(a, b) for a, b in desktop._runs([x for x, p in enumerate(shot[y]) if p == BLACK]) if b - a >= 30 * scale]
        bars = [(a, b) for a, b in bars if magenta(shot[y - near:y], a, b) and magenta(shot[y + 1:y + near + 1], a, b)]
        if bars:
            return (fx + bars[0][0], fy + y - 20 * scale, bars[-1][1] - bars[0][0] + 1, 45 * scale), len(bars)
    return None, 0


def balancing_line(tutor):
    """The balancing pane's equation line as it stands on the screen: the right end of its
    black text and whether the red marker is in view. The line stands 150 pixels above the
    first of the blue instructions."""
    fx, fy, fw, fh = tutor.client_rect(tutor.frame)
    shot = tutor.desktop.pixels((fx, fy, fw, fh))
    first = next((y for y, row in enumerate(shot) if BLUE in row), None)
    if first is None:
        return None, False
    band = shot[max(0, first - 160):first - 110]
    black = [x for row in band for x, p in enumerate(row) if p == BLACK]
    return (fx + max(black) if black else None), any(RED in row for row in band)


def equation_rect(tutor):
    """The balancing pane's equation line as it stands on the screen: its black text in the
    band where balancing_line finds it, or None."""
    fx, fy, fw, fh = tutor.client_rect(tutor.frame)
    shot = tutor.desktop.pixels((fx, fy, fw, fh))
    first = next((y for y, row in enumerate(shot) if BLUE in row), None)
    if first is None:
        return None
    top = max(0, first - 160)
    black = [(x, top + y) for y, row in enumerate(shot[top:first - 110]) for x, p in enumerate(row) if p == BLACK]
    if not black:
        return None
    xs, ys = [x for x, _ in black], [y for _, y in black]
    return (fx + min(xs), fy + min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


# The screens of the placement rows: the answer dialog and the calculator clear of the set-up
# line, inside the screen.
PLACEMENT_SCREENS = [(1280, 1024), (800, 600), (640, 480)]


def dialog_text(tutor, window):
    """Where the dark text of the upper third of a dialog's client area stands, relative to
    that area: (left, top, width, height)."""
    cx, cy, cw, ch = tutor.client_rect(window)
    shot = tutor.desktop.pixels((cx, cy, cw, ch // 3))
    dark = [(x, y) for y, row in enumerate(shot) for x, p in enumerate(row) if sum(p) < 200]
    xs, ys = [x for x, _ in dark], [y for _, y in dark]
    return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if dark else None


def check_screens(args):
    failures, row = checker(args.wm)

    text = None  # the answer dialog's instructions, as the largest screen shows them whole
    for width, height in PLACEMENT_SCREENS:
        size = f"{width}x{height}"
        screen = (0, 0, width, height)
        with Desktop(args.display, args.wm, width, height) as d:
            tutor = Tutor(d, args.program)
            try:
                frame = tutor.frame_rect(tutor.frame)
                row(f"{size}: the frame lies inside the screen", inside(frame, screen), str(frame))
                # Both balancing lines, the second posed after the first was left with F3.
                tutor.activate(tutor.frame)
                client = tutor.client_rect(tutor.frame)
                for reaction in range(2):
                    tutor.keys("F2")
                    right, _ = balancing_line(tutor)
                    if width >= 800:
                        row(f"{size}: balancing line {reaction + 1} ends inside the frame",
                            right is not None and right < client[0] + client[2] - 2, f"(right edge {right})")
                    # Tab to every blank: the marker stays in view, scrolled to where needed.
                    for blank in range(5):
                        tutor.keys("Tab", delay=60)
                        _, marker = balancing_line(tutor)
                        if not marker:
                            break
                    row(f"{size}: balancing line {reaction + 1}: the marker in view at every blank", marker)
                    if args.shots and reaction == 1:
                        d.screenshot(os.path.join(args.shots, f"screens-{args.wm}-{size}-balancing.png"))
                    tutor.keys("F3")
                    tutor.keys("alt+q")
                answer, calculator, chart = open_answer_dialog(tutor)
                time.sleep(0.8)
                line, bars = setup_line(tutor)
                row(f"{size}: the whole set-up line is in view while the answer is asked for", bars == 4,
                    f"({bars} fraction bars at {line})")
                placed = {"Correct Setup !!!": tutor.frame_rect(answer), "Calculator": tutor.frame_rect(calculator)}
                for title, rect in placed.items():
                    row(f"{size}: \"{title}\" lies inside the screen", inside(rect, screen), str(rect))
                    row(f"{size}: \"{title}\" leaves the set-up line in view", line is not None and not overlaps(rect, line),
                        f"({rect} and {line})")
                # The dialog's instructions, where the largest screen showed them with nothing over them.
                if text is None:
                    text = dialog_text(tutor, answer)
                    row(f"{size}: the answer dialog's instructions are found", text is not None)
                if text:
                    ax, ay, _, _ = tutor.client_rect(answer)
                    shown = (ax + text[0], ay + text[1], text[2], text[3])
                    row(f"{size}: the calculator leaves the answer dialog's text in view",
                        not overlaps(placed["Calculator"], shown), f"({placed['Calculator']} and {shown})")
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"screens-{args.wm}-{size}-answer.png"))
                # A wrong answer: its message, title bar and all, leaves the set-up line and the
                # explanation line under it in view.
                tutor.activate(answer)
                tutor.type("9")
                tutor.keys("Return")
                sorry = tutor.window("Sorry")
                time.sleep(0.8)
                message = tutor.frame_rect(sorry)
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"screens-{args.wm}-{size}-sorry.png"))
                row(f"{size}: the wrong answer's message leaves the set-up line in view",
                    line is not None and not overlaps(message, line), f"({message} and {line})")
                covered = covered_text(tutor, message, line, sorry)
                row(f"{size}: the wrong answer's message leaves the explanation line in view", covered == 0,
                    f"({covered} pixels of text under {message})")
            finally:
                tutor.close()

            # The congratulation, title bar and all, leaves the balanced equation in view.
            path = os.path.join(d.runtime, "one-reaction.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("Fe2O3(s) + CO(g) -> Fe(s) + CO2(g)\n")
            tutor = Tutor(d, args.program, arguments=("--reactions", path))
            try:
                tutor.activate(tutor.frame)
                tutor.keys("F2")
                tutor.keys("1", "Tab", "3", "Tab", "2", "Tab", "3")
                equation = equation_rect(tutor)
                tutor.keys("Return")
                correct = tutor.window("Ta Da !!!!!")
                time.sleep(0.8)
                rect = tutor.frame_rect(correct)
                if args.shots:
                    d.screenshot(os.path.join(args.shots, f"screens-{args.wm}-{size}-balanced.png"))
                row(f"{size}: the congratulation leaves the equation in view",
                    equation is not None and not overlaps(rect, equation), f"({rect} and {equation})")
            finally:
                tutor.close()
    return failures


def covered_text(tutor, rect, line, message):
    """How many black pixels of the explanation line, in the rows just under the set-up line,
    lay under rect: counted once the message is closed, where neither the answer dialog asked
    again nor the calculator stands."""
    if line is None:
        return -1
    tutor.activate(message)
    tutor.keys("Return")
    wait_gone(tutor, "Sorry")
    time.sleep(0.8)
    others = [tutor.frame_rect(w) for title in ("Correct Setup !!!", "Calculator") for w in tutor.windows(title)]
    lx, ly, lw, lh = line
    # Inside the frame's client area: the screen around it is black too.
    fx, fy, fw, fh = tutor.client_rect(tutor.frame)
    left, right = max(rect[0], fx), min(rect[0] + rect[2], fx + fw)
    if right <= left:
        return 0
    band = (left, ly + lh, right - left, 40)
    shot = tutor.desktop.pixels(band)
    count = 0
    for y, pixels in enumerate(shot):
        for x, p in enumerate(pixels):
            point = (band[0] + x, band[1] + y, 1, 1)
            if p == BLACK and overlaps(point, rect) and not any(overlaps(point, o) for o in others):
                count += 1
    return count


def cut_chart(tutor, scale=1):
    """Next Reaction until the chart on show is cut at the frame's right edge: a column whose
    left edge is in view and its right edge not."""
    chart = desktop.Chart(tutor, scale)
    for _ in range(4):
        edges = desktop._runs([x for x, p in enumerate(chart.row(85)) if p == BLACK])
        if len(edges) % 2 == 1:
            break
        tutor.keys("alt+n")
        chart = desktop.Chart(tutor, scale)
    return chart


def check_tight(args):
    """A frame the student made small (501 x 449) and a screen of 427 x 341 logical pixels
    (1280 x 1024 at scale 3): the frame and its dialogs on the screen, the pane scrolling to
    what the keyboard marks."""
    failures, row = checker(args.wm)

    # The widest chart in a frame made small, after Next Reaction: Tab to its last formula
    # scrolls its fourth column into view.
    with Desktop(args.display, args.wm, 800, 600) as d:
        tutor = Tutor(d, args.program)
        try:
            tutor.activate(tutor.frame)
            tutor.keys("alt+m", "m")
            tutor.keys("F3")
            d.xdotool("windowsize", "--sync", tutor.frame, 501, 449, check=False)
            time.sleep(0.8)
            client = tutor.client_rect(tutor.frame)
            row("the frame is made small", client[2] <= 501, str(client))
            cut_chart(tutor)
            tutor.keys(*["Tab"] * 4, delay=80)
            chart = desktop.Chart(tutor)
            row("Tab to the last formula brings the fourth column into view", chart.columns == 4,
                f"({chart.columns} columns)")
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"tight-{args.wm}-501x449.png"))
        finally:
            tutor.close()

    with Desktop(args.display, args.wm, 1280, 1024) as d:
        scale = 3
        tutor = Tutor(d, args.program, scale=scale)
        try:
            screen = (0, 0, 1280, 1024)
            # Qt rounds the screen to 427 x 341 logical pixels, 1281 x 1023 device pixels: a
            # window may reach past its edges by a device pixel or two, no more.
            def on_screen(rect):
                x, y, w, h = rect
                return inside((x + scale - 1, y + scale - 1, w - 2 * (scale - 1), h - 2 * (scale - 1)), screen)

            row("scale 3: the frame lies inside the screen", on_screen(tutor.frame_rect(tutor.frame)),
                str(tutor.frame_rect(tutor.frame)))
            tutor.activate(tutor.frame)
            tutor.keys("alt+m", "m")
            tutor.keys("F3")
            before = cut_chart(tutor, scale)
            tutor.keys("shift+Tab")  # the last target: the volume cell of the last substance
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"tight-{args.wm}-scale3-focus.png"))
            after = desktop.Chart(tutor, scale)
            row("scale 3: the pane scrolls to the cell the keyboard marks", after.y0 < before.y0 or after.x0 < before.x0,
                f"(chart from {before.x0, before.y0} to {after.x0, after.y0})")
            tutor.keys("ctrl+1")
            entry = tutor.window("Enter Value")
            row("scale 3: \"Enter Value\" lies inside the screen", on_screen(tutor.frame_rect(entry)),
                str(tutor.frame_rect(entry)))
            tutor.activate(entry)
            tutor.type("abc")
            tutor.keys("Return")
            warning = tutor.window("Warning")
            row("scale 3: its warning lies inside the screen", on_screen(tutor.frame_rect(warning)),
                str(tutor.frame_rect(warning)))
            if args.shots:
                d.screenshot(os.path.join(args.shots, f"tight-{args.wm}-scale3.png"))
            tutor.activate(warning)
            tutor.keys("Return")
            tutor.activate(tutor.window("Enter Value"))
            tutor.keys("Escape")
            row("scale 3: both closed by the keyboard", not tutor.showing("Warning") and not tutor.showing("Enter Value"))
        finally:
            tutor.close()
    return failures


TEACHER_FILE = """# A teacher's reactions: one bad line, one to balance
Fe2O3(s) + CO(g) \u2192 Fe(s) + CO2(g)
Fe2O3 + Q2 -> Fe
"""


def check_teacher_file(args):
    failures, row = checker("teacher's file")

    with Desktop(args.display, args.wm) as d:
        path = os.path.join(d.runtime, "reactions.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(TEACHER_FILE)
        tutor = Tutor(d, args.program, arguments=("--reactions", path))
        try:
            warning = tutor.window("Warning")
            row("the bad line is reported at the start", True)
            if args.shots:
                d.screenshot(os.path.join(args.shots, "teacher-file-warning.png"))
            tutor.activate(warning)
            tutor.keys("Return")
            row("the bad line goes to standard error with its place", f"{path}:3: unknown element Q" in tutor.output(),
                tutor.output()[-300:])
            tutor.activate(tutor.frame)
            tutor.keys("F2")
            row("F2 poses the file's reaction", pane_state(tutor) == BALANCING, pane_state(tutor))
            tutor.keys("1", "Tab", "3", "Tab", "2", "Tab", "3", "Return")
            correct = tutor.window("Ta Da !!!!!")
            row("its coefficients typed win the congratulation", bool(correct))
            if args.shots:
                d.screenshot(os.path.join(args.shots, "teacher-file-balanced.png"))
            tutor.activate(correct)
            tutor.keys("Return")
            # The file's one reaction is done: the cycle ends with the completion message.
            row("the cycle ends after the file's one reaction", tutor.showing("Information"))
        finally:
            tutor.close()
    return failures


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, _, names in os.walk(folder) for name in names)


def check_files(args):
    """A session with a home folder of its own on a desktop without a session bus: a sound, both
    file dialogs opened and cancelled, then a choice of the Reactions menu, which the program
    keeps. Nothing else is written: no Qt settings of the file dialogs' folders, no sound
    library's cache, no address of a session bus that D-Bus would have started. Then a bus that
    D-Bus started before for the display is found and used."""
    failures, row = checker("files written")
    with Desktop(args.display, args.wm) as d:
        d.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        home = os.path.join(d.runtime, "student")
        os.makedirs(home)
        tutor = Tutor(d, args.program, env={"HOME": home})
        try:
            tutor.activate(tutor.frame)
            tutor.keys("F2")
            tutor.keys("a")  # refused in the blanks: a sound
            tutor.keys("alt+r", "f")
            opening = tutor.window("Reactions from a file")
            row("From file... opens its file dialog", bool(opening))
            tutor.activate(opening)
            tutor.keys("Escape")
            tutor.activate(tutor.frame)
            tutor.keys("alt+s", "w")
            work = tutor.window("Work - Tavik")
            tutor.activate(work)
            tutor.keys("alt+d")
            saving = tutor.window("Save as PDF")
            row("Save as PDF... opens its file dialog", bool(saving))
            tutor.activate(saving)
            tutor.keys("Escape")
            tutor.activate(work)
            tutor.keys("Escape")
            row("a sound and two file dialogs write nothing, nor does D-Bus", files_under(home) == [],
                files_under(home))
            tutor.activate(tutor.frame)
            tutor.keys("alt+r", "1")
            time.sleep(0.5)
            row("the Reactions menu's choice is kept in the program's settings",
                files_under(home) == [".config/tavik/tavik.conf"], files_under(home))
        finally:
            tutor.close()
        row("nothing more at exit", files_under(home) == [".config/tavik/tavik.conf"], files_under(home))
        check_kept_bus(d, args, row)
    return failures


def check_kept_bus(d, args, row):
    """A session bus that D-Bus started on this display for another program (dbus-launch, as D-Bus
    starts one), its address kept in the home folder: the program connects to it."""
    if not shutil.which("dbus-launch") or not shutil.which("dbus-send"):
        row("a bus started before is used", False, "dbus-launch or dbus-send missing")
        return
    home = os.path.join(d.runtime, "another")
    os.makedirs(home)
    env = dict(d.env, HOME=home)
    with open("/etc/machine-id") as f:
        machine = f.read().strip()
    launched = subprocess.run(["dbus-launch", f"--autolaunch={machine}", "--close-stderr"], env=env,
                              capture_output=True, text=True, timeout=20, check=True).stdout
    told = dict(line.split("=", 1) for line in launched.splitlines() if "=" in line)
    address = told["DBUS_SESSION_BUS_ADDRESS"].strip("'")
    bus = int(told["DBUS_SESSION_BUS_PID"])
    try:
        tutor = Tutor(d, args.program, env={"HOME": home})
        try:
            def on_bus():
                names = subprocess.run(["dbus-send", f"--bus={address}", "--dest=org.freedesktop.DBus", "--print-reply",
                                        "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
                                       capture_output=True, text=True).stdout
                for name in re.findall(r'"(:[0-9.]+)"', names):
                    reply = subprocess.run(["dbus-send", f"--bus={address}", "--dest=org.freedesktop.DBus", "--print-reply",
                                            "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                            f"string:{name}"], capture_output=True, text=True).stdout.split()
                    if reply and reply[-1] == str(tutor.process.pid):
                        return True
                return False
            try:
                connected = wait_for("the program on the bus", on_bus, 10)
            except Failure:
                connected = False
            row("a bus started before for the display is used", connected)
        finally:
            tutor.close()
        row("its address stays the one file there", files_under(home) == [f".dbus/session-bus/{machine}-{d.display}"],
            files_under(home))
    finally:
        os.kill(bus, signal.SIGTERM)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("group", choices=["menus-keys", "menus-mouse", "dialogs", "calculator", "placement", "small", "bare", "keypad",
                                          "screens", "tight", "quiet", "limiting", "memcheck", "teacher-file", "files"])
    parser.add_argument("wm", nargs="?", default="openbox", choices=sorted(desktop.WINDOW_MANAGERS))
    parser.add_argument("--display", type=int, help="the X display to use; without it, one free at the start")
    parser.add_argument("--shots", help="a folder for the screenshots of each group")
    args = parser.parse_args()
    args.wrapper = ()
    args.settle = 0.3
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    if args.group == "memcheck":
        args.wrapper = ("valgrind", "--tool=memcheck", "--leak-check=no", "--num-callers=30")
        args.settle = 2.0
        failures = check_menu_runs(args, "keyboard")
    elif args.group.startswith("menus"):
        failures = check_menu_runs(args, args.group.split("-")[1].replace("keys", "keyboard"))
        if args.group == "menus-keys":  # on the same display, after the menus
            failures += check_teacher_file(args)
    else:
        failures = {"dialogs": check_dialogs, "calculator": check_calculator, "placement": check_placement,
                    "small": check_small, "bare": check_bare, "keypad": check_keypad, "screens": check_screens,
                    "tight": check_tight, "quiet": check_quiet, "limiting": check_limiting, "teacher-file": check_teacher_file,
                    "files": check_files}[args.group](args)
    if failures:
        print(f"{len(failures)} failed: {failures}")
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL {failure}")
        sys.exit(1)
