#!/usr/bin/python3
"""A storm of real X input against the stand, under a window manager.

    storm_x.py PROGRAM WORK EVENTS SEED

Runs inside the session bus, X server and window manager that
tests/e2e/run-storm starts. Starts PROGRAM in kiosk mode and sends it EVENTS
seeded random events through the X server's test extension, as a visitor's
mouse and keyboard would: clicks, double clicks, drags, wheel turns and
single moves anywhere on the screen, keys and the program's chords, and now
and then what a window manager does (the task window or the About box
minimised). Keys the window manager takes for itself (Alt+Tab, Alt+Space,
desktops, Super) are never sent, so that the storm stays in the program's
window. Every CHECK_EVERY events, once the program has handled all that
came before (it answers a _NET_WM_PING after them), and at the end, the
stand's invariants are checked:

  - the program runs, its task window is shown and covers the screen in the
    full-screen state;
  - at most one reviews dialog is open (the stand's bound), as a screen
    reader finds them over AT-SPI;
  - every file under a PDF's name in the documents folder is read whole by
    pdfinfo, and no half-written file is left.

Now and then the storm stops for longer than the idle timeout: the fresh
start that follows must leave no dialog open. Exits 1 at the first broken
invariant, naming the event and the seed.
"""
import ctypes
import os
import random
import re
import subprocess
import sys
import time

import atspi_count

program, work, events, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
CHECK_EVERY = 2500
IDLE_S = 3
QUIT_KEYS = "Ctrl+Alt+Shift+F12"  # a chord the storm never makes
documents = os.path.join(os.environ["HOME"], "Documents")
rng = random.Random(seed)


def say(text):
    print("storm: " + text, flush=True)


# ---- The X server -------------------------------------------------------------

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]

dpy = x11.XOpenDisplay(None)
if not dpy:
    say("FAILED: no X display")
    sys.exit(1)
root = x11.XDefaultRootWindow(dpy)
# Qt answers a ping on the root window to those selecting its structure.
STRUCTURE_NOTIFY = 1 << 17
CLIENT_MESSAGE = 33
x11.XSelectInput(dpy, root, STRUCTURE_NOTIFY)
wm_protocols = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
net_wm_ping = x11.XInternAtom(dpy, b"_NET_WM_PING", 0)

keycodes = {}


def keycode(name):
    if name not in keycodes:
        keycodes[name] = x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(name.encode()))
    return keycodes[name]


def key(*names):
    """A chord: each key down in turn, then up in the other order."""
    for n in names:
        xtst.XTestFakeKeyEvent(dpy, keycode(n), 1, 0)
    for n in reversed(names):
        xtst.XTestFakeKeyEvent(dpy, keycode(n), 0, 0)


def move(x, y):
    xtst.XTestFakeMotionEvent(dpy, 0, x, y, 0)


def button(b, down):
    xtst.XTestFakeButtonEvent(dpy, b, 1 if down else 0, 0)


def click(b=1, times=1):
    for _ in range(times):
        button(b, True)
        button(b, False)


pings = 0


def settle(seconds=10.0):
    """True once the program answered a ping sent after every event before."""
    global pings
    pings += 1
    ev = XEvent()
    ev.client.type = CLIENT_MESSAGE
    ev.client.window = main_window
    ev.client.message_type = wm_protocols
    ev.client.format = 32
    ev.client.l[0] = net_wm_ping
    ev.client.l[1] = pings
    ev.client.l[2] = main_window
    x11.XSendEvent(dpy, main_window, 0, 0, ctypes.byref(ev))
    x11.XFlush(dpy)
    end = time.monotonic() + seconds
    got = XEvent()
    while time.monotonic() < end:
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, ctypes.byref(got))
            if got.type == CLIENT_MESSAGE and got.client.l[0] == net_wm_ping and got.client.l[1] == pings:
                return True
        time.sleep(0.002)
    return False


# ---- The program ----------------------------------------------------------------

log = open(os.path.join(work, "program.log"), "w")
proc = subprocess.Popen([program, "--kiosk", "--idle-timeout", str(IDLE_S), "--quit-keys", QUIT_KEYS],
                        stdout=log, stderr=subprocess.STDOUT)


def run(*cmd):
    return subprocess.run(cmd, capture_output=True, text=True).stdout


def find_main():
    for _ in range(100):
        found = run("xdotool", "search", "--onlyvisible", "--name", "^Tavimor Demonstration").split()
        if found:
            return int(found[0])
        time.sleep(0.2)
    return 0


main_window = find_main()
if not main_window:
    say("FAILED: no main window within 20 seconds")
    proc.kill()
    sys.exit(1)
screen_w, screen_h = (int(v) for v in re.search(r"dimensions:\s+(\d+)x(\d+)", run("xdpyinfo")).groups())
time.sleep(1)


def reviews_dialogs():
    """The reviews dialogs a screen reader finds showing (-1: no program)."""
    # The bus may be slow to answer while the program works through input.
    for _ in range(20):
        n = atspi_count.showing("Lists of Reviews")
        if n >= 0:
            return n
        time.sleep(0.25)
    return -1


# ---- The invariants --------------------------------------------------------------

done = 0
recent = []
read_whole = set()


def fail(what):
    say("FAILED: %s\n  after event %d of the storm with STORM_X_SEED=%d; the events before it:\n    %s"
        % (what, done, seed, "\n    ".join(recent)))
    run("import", "-window", "root", os.path.join(work, "failed.png"))
    proc.kill()
    sys.exit(1)


def full_screen():
    info = run("xwininfo", "-id", str(main_window))
    state = run("xprop", "-id", str(main_window), "_NET_WM_STATE")
    size = re.search(r"Width: (\d+)\s+Height: (\d+)", info)
    return ("IsViewable" in info and "_NET_WM_STATE_FULLSCREEN" in state and "_NET_WM_STATE_HIDDEN" not in state
            and size is not None and (int(size.group(1)), int(size.group(2))) == (screen_w, screen_h))


def check(limit_dialogs=1):
    if proc.poll() is not None:
        fail("the program ended with %s" % proc.returncode)
    if not settle():
        fail("the program did not answer within 10 seconds")
    # The window manager's work and the window's own guard take a moment.
    for _ in range(30):
        if full_screen():
            break
        time.sleep(0.1)
    else:
        fail("the task window is not shown over the whole screen:\n%s%s"
             % (run("xwininfo", "-id", str(main_window)), run("xprop", "-id", str(main_window), "_NET_WM_STATE")))
    n = reviews_dialogs()
    if n < 0:
        fail("the program is not among the desktop's applications")
    if n > limit_dialogs:
        fail("%d reviews dialogs are open, at most %d may be" % (n, limit_dialogs))
    for f in os.listdir(documents) if os.path.isdir(documents) else []:
        path = os.path.join(documents, f)
        if f.startswith(".tav3demo-"):
            fail("a half-written file is left: " + f)
        # A file under its name never changes again: each is read once.
        if f.endswith(".pdf") and f not in read_whole:
            if subprocess.run(["pdfinfo", path], capture_output=True).returncode != 0:
                fail("pdfinfo cannot read " + f)
            read_whole.add(f)


# ---- The events ------------------------------------------------------------------

letters = [chr(c) for c in range(ord("a"), ord("z") + 1)] + [str(d) for d in range(10)]
plain_keys = ["space", "Return", "Escape", "Tab", "BackSpace", "Delete", "Left", "Right", "Up", "Down",
              "Prior", "Next", "Home", "End", "Insert", "KP_Enter", "Menu"] + ["F%d" % n for n in range(1, 13)]
# The program's own chords; Alt only with a letter (menus), or F4 (close).
chords = [("Control_L", "p"), ("Control_L", "Shift_L", "p"), ("Control_L", "f"), ("Control_L", "plus"),
          ("Control_L", "minus"), ("Control_L", "0"), ("Control_L", "w"), ("Control_L", "F6"),
          ("Control_L", "Tab"), ("Shift_L", "Tab"), ("Alt_L", "F4")] + [("Alt_L", c) for c in "fwhd"]
held = False  # a mouse button held for a drag


def one_event():
    global held
    r = rng.random()
    x, y = rng.randrange(screen_w), rng.randrange(screen_h)
    if held:
        move(x, y)
        button(1, False)
        held = False
        return "drag to %d,%d" % (x, y)
    if r < 0.30:
        move(x, y)
        click()
        return "click %d,%d" % (x, y)
    if r < 0.40:
        move(x, y)
        return "move %d,%d" % (x, y)
    if r < 0.44:
        move(x, y)
        click(times=2)
        return "double click %d,%d" % (x, y)
    if r < 0.48:
        move(x, y)
        button(1, True)
        held = True
        return "press %d,%d" % (x, y)
    if r < 0.52:
        move(x, y)
        b = rng.choice((4, 5))
        click(b, rng.randrange(1, 4))
        return "wheel %s %d,%d" % ("up" if b == 4 else "down", x, y)
    if r < 0.54:
        move(x, y)
        click(rng.choice((2, 3)))
        return "other button %d,%d" % (x, y)
    if r < 0.70:
        k = rng.choice(letters)
        key(k)
        return "key " + k
    if r < 0.88:
        k = rng.choice(plain_keys)
        key(k)
        return "key " + k
    if r < 0.9995:
        c = rng.choice(chords)
        key(*c)
        return "keys " + "+".join(c)
    # What a window manager does: the task window or a dialog minimised.
    target = rng.choice(run("xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)).split() or [str(main_window)])
    run("xdotool", "windowminimize", target)
    return "minimise window %s" % target


# The program joins the accessibility bus a moment after its window shows.
for _ in range(100):
    if atspi_count.the_app() is not None:
        break
    time.sleep(0.2)
started = time.monotonic()
check()
fresh_starts = 0
while done < events:
    what = one_event()
    done += 1
    recent.append("%d: %s" % (done, what))
    del recent[:-12]
    if what.startswith("minimise"):
        # What the window manager did is undone at once.
        check()
    if done % 50 == 0 and not settle():
        fail("the program did not answer within 10 seconds")
    if done % CHECK_EVERY == 0 or done == events:
        if held:
            button(1, False)
            held = False
        check()
        if done % (4 * CHECK_EVERY) == 0:
            # A visitor walks away: the fresh start closes every dialog.
            time.sleep(IDLE_S + 1.5)
            check(limit_dialogs=0)
            fresh_starts += 1
        say("%d events in %d s" % (done, time.monotonic() - started))

printed = len([f for f in os.listdir(documents) if f.endswith(".pdf")]) if os.path.isdir(documents) else 0
say("passed: %d events in %d s, %d prints, %d fresh starts checked"
    % (events, time.monotonic() - started, printed, fresh_starts))
proc.terminate()
proc.wait(10)
