#!/usr/bin/python3
"""Walks the program's accessibility tree over AT-SPI as a screen reader does.

    atspi_walk.py PROGRAM RESOURCES WORK

Runs inside a session bus of its own (tests/e2e/run-atspi starts it): starts
PROGRAM, finds it among the desktop's applications and checks, from the
application object down, every node a visitor meets: the main window, the
main toolbar and its six buttons, the slide picture and its caption, a
document window with its toolbar, lists, text and scroll bar, the banner of
a print, the reviews dialog and the About box; by role, name, description,
state, action and extents. It presses the buttons through the Action
interface, as a screen reader does, and listens for the slide change to be
announced. Texts are read from the resource scripts under RESOURCES. Exits 1
when a check fails, after all of them ran.
"""
import os
import re
import struct
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The plain getters this walk uses are older than their replacements, and
# as good.
warnings.filterwarnings("ignore", category=DeprecationWarning)

program, resources, work = sys.argv[1:4]
wrong = []


def say(text):
    print("atspi: " + text, flush=True)


def check(ok, what):
    if not ok:
        wrong.append(what)
        say("WRONG: " + what)
    return ok


# ---- The program's own texts ------------------------------------------------


def strings():
    table = {}
    folder = os.path.join(resources, "text")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".rc"):
            with open(os.path.join(folder, name), encoding="latin-1") as f:
                for m in re.finditer(r'^\s*(\d+),\s*"(.*)"\s*$', f.read(), re.M):
                    table[int(m.group(1))] = m.group(2).replace('""', '"')
    return table


text_of = strings()


def caption_lines(slide):
    lines = [text_of.get(500 + 2 * slide + i, "") for i in (0, 1)]
    return "\n".join(line for line in lines if line)


def slide_name(slide):
    return "Slide %d of 14: %s" % (slide + 1, text_of[530 + slide])


def bitmap_size(slide):
    with open(os.path.join(resources, "bitmaps", "slide%d.bmp" % (300 + slide)), "rb") as f:
        head = f.read(26)
    width, height = struct.unpack("<ii", head[18:26])
    return width, abs(height)


# ---- Reading a node ------------------------------------------------------------


# Each getter takes a missing node (a check before it failed) as one
# without a role, name, state, action, place, text or children.


def role(n):
    return n.get_role_name() if n is not None else ""


def name(n):
    return (n.get_name() or "") if n is not None else ""


def description(n):
    return (n.get_description() or "") if n is not None else ""


def states(n):
    return {Atspi.StateType(s).value_nick for s in n.get_state_set().get_states()} if n is not None else set()


def extents(n):
    if n is None:
        return (0, 0, 0, 0)
    e = n.get_extents(Atspi.CoordType.SCREEN)
    return (e.x, e.y, e.width, e.height)


def actions(n):
    a = n.get_action_iface() if n is not None else None
    if a is None:
        return {}
    return {a.get_action_name(i): i for i in range(a.get_n_actions())}


def key_of(n, action):
    got = actions(n)
    return n.get_action_iface().get_key_binding(got[action]) if action in got else ""


def text(n):
    t = n.get_text_iface() if n is not None else None
    return t.get_text(0, t.get_character_count()) if t is not None else None


def children(n):
    return [n.get_child_at_index(i) for i in range(n.get_child_count())] if n is not None else []


def walk(n, depth=0):
    """Every node under n, depth first; one that goes meanwhile ends its branch."""
    try:
        kids = children(n)
    except GLib.Error:
        return
    yield depth, n
    for c in kids:
        yield from walk(c, depth + 1)


def find(n, want_role, want_name=None, showing=True):
    if n is None:
        return None
    for _, c in walk(n):
        try:
            if role(c) == want_role and (want_name is None or name(c) == want_name):
                if not showing or "showing" in states(c):
                    return c
        except GLib.Error:
            continue
    return None


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def press(n, what):
    got = actions(n)
    if check("Press" in got, "%s can be pressed (%s has actions %s)" % (what, role(n) or "nothing", sorted(got))):
        n.get_action_iface().do_action(got["Press"])


# ---- Events ---------------------------------------------------------------------

heard_events = []


def on_event(ev):
    try:
        heard_events.append((ev.type, role(ev.source), name(ev.source), ev.source.get_description() or ""))
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:state-changed:showing"):
    listener.register(kind)


def wait_for(condition, seconds=5.0):
    """Runs the event loop until condition() holds or the time is up."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if condition():
            return True
        time.sleep(0.05)
    return condition()


# ---- The program --------------------------------------------------------------

log = open(os.path.join(work, "program.log"), "w")
proc = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT)


def the_app():
    desktop = Atspi.get_desktop(0)
    for c in children(desktop):
        if c is not None and name(c) == "tav3demo":
            return c
    return None


app = None
wait_for(lambda: the_app() is not None, 20)
app = the_app()
if app is None:
    say("FAILED: the program is not among the desktop's applications")
    proc.kill()
    sys.exit(1)


def fresh():
    """What the tree says now: nothing kept from an earlier question."""
    app.clear_cache()
    return app


def main_frame():
    return find(fresh(), "frame", "Tavimor Demonstration ")


def geometry_of_main():
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", main_window], capture_output=True,
                           text=True).stdout
    g = dict(line.split("=", 1) for line in shell.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def shot(label):
    path = os.path.join(work, label + ".png")
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def differing(path, box, picture):
    x, y, w, h = box
    r = subprocess.run(["compare", "-metric", "AE", "%s[%dx%d+%d+%d]" % (path, w, h, x, y), picture, "null:"],
                       capture_output=True, text=True)
    try:
        return int(float(r.stderr.split()[0]))
    except (IndexError, ValueError):
        return w * h


# Let the first picture be drawn and the window settle. The X server has no
# window manager to give the window the keys: it is given them as a window
# manager would.
wait_for(lambda: main_frame() is not None and find(main_frame(), "image") is not None, 20)
main_window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Tavimor Demonstration"],
                             capture_output=True, text=True, timeout=20).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", main_window], check=True)
wait_for(lambda: any("focused" in states(b) for b in children(find(main_frame(), "tool bar", "Main toolbar"))), 5)

# ---- What a screen reader user hears: every node shown, in order ---------------


def transcript(label):
    lines = []
    for depth, n in walk(fresh()):
        if depth == 0 or "showing" in states(n):
            lines.append("%s%s: %s" % ("  " * depth, role(n), name(n).replace("\n", " / ")))
    with open(os.path.join(work, "heard-%s.txt" % label), "w") as f:
        f.write("\n".join(lines) + "\n")
    return lines


say("the first screen, as a screen reader walks it:")
for line in transcript("first-screen"):
    say("  " + line)

# ---- The first screen -----------------------------------------------------------

frame = main_frame()
check(frame is not None, "the application holds the frame \"Tavimor Demonstration \"")
fx, fy, fw, fh = geometry_of_main()
check(extents(frame) == (fx, fy, fw, fh), "the frame lies where the window is: %s, %s" % (extents(frame), (fx, fy, fw, fh)))
menu_bar = find(frame, "menu bar")
pane = find(frame, "layered pane")
check(pane is not None, "the task window's client is in the tree")
client = extents(pane)
mb = extents(menu_bar)
check(client == (fx, fy + mb[3], fw, fh - mb[3]), "the client lies under the menu bar: %s" % (client,))
cx, cy, cw, ch = client

toolbar = find(pane, "tool bar", "Main toolbar")
if check(toolbar is not None, "the main toolbar is a tool bar under the client"):
    check(extents(toolbar) == (cx, cy, cw, 37), "the main toolbar spans the client's top: %s" % (extents(toolbar),))
    buttons = [(role(b), name(b)) for b in children(toolbar)]
    want = [("push button", "Previous"), ("push button", "Exit"), ("push button", "Next"),
            ("check box", "Info"), ("check box", "Questions"), ("check box", "Reviews")]
    check(buttons == want, "the six buttons, in order, by role and name: %s" % buttons)
    boxes = [extents(b) for b in children(toolbar)]
    for b, box in zip(children(toolbar), boxes):
        what = name(b)
        check(box[2:] == (31, 31) and inside(box, extents(toolbar)), "%s is a 31-pixel button on the bar: %s" % (what, box))
        check("Press" in actions(b), "%s has a Press action" % what)
        check(description(b) == "", "%s has no description repeating its name" % what)
        check({"focusable", "showing"} <= states(b), "%s can take the focus and shows" % what)
    check([box[0] for box in boxes] == [boxes[0][0] + 43 * i for i in range(6)], "the buttons lie 12 pixels apart: %s" % boxes)
    check("checked" not in states(children(toolbar)[3]), "Info is not checked while its document is closed")
    check(sum("focused" in states(b) for b in children(toolbar)) == 1, "one of the buttons has the focus")

picture = find(pane, "image")
if check(picture is not None, "the slide picture is an image under the client"):
    check(name(picture) == slide_name(0), "the picture is named %r: %r" % (slide_name(0), name(picture)))
    check(description(picture) == caption_lines(0), "the picture is described by its caption lines")
    w, h = bitmap_size(0)
    box = (cx + cw // 2 - w // 2, cy + (ch - 83) // 2 + 40 - h // 2, w, h)
    check(extents(picture) == box, "the picture lies where it is drawn: %s, %s" % (extents(picture), box))
    n = differing(shot("first-slide"), extents(picture), os.path.join(resources, "bitmaps", "slide300.bmp"))
    check(n < w * h // 100, "the screen shows the first slide at the picture's extents (%d pixels differ)" % n)

caption = find(pane, "label")
if check(caption is not None, "the caption is a label under the client"):
    check(name(caption) == caption_lines(0), "the caption's name is its text: %r" % name(caption))
    check(text(caption) == caption_lines(0), "the caption reads through the Text interface")
    check(extents(caption) == (cx + 2, cy + ch - 45, cw - 4, 42), "the caption lies at the foot: %s" % (extents(caption),))

order = [role(c) for c in children(pane)]
check(order[:3] == ["tool bar", "image", "label"], "the client reads top to bottom: %s" % order)

for item, key in (("About...", "F1"), ("Exit", "Ctrl+Q")):
    node = find(frame, "menu item", item, showing=False)
    if check(node is not None, "the menu item %r is named without its key" % item):
        check(key_of(node, "Press") == key, "the menu item %r has %s as its shortcut" % (item, key))

# ---- Press, as a screen reader presses: the show steps and says so ------------

del heard_events[:]
press(find(toolbar, "push button", "Next"), "Next")
announced = wait_for(lambda: any(e[0] == "object:property-change:accessible-name" and e[1] == "image"
                                 and e[2] == slide_name(1) for e in heard_events))
check(announced, "Next announces the new slide's name on the picture: %s" % heard_events)
picture = find(main_frame(), "image")
check(picture is not None and name(picture) == slide_name(1), "Next shows slide 2 to the tree")
w, h = bitmap_size(1)
if picture is not None:
    n = differing(shot("second-slide"), extents(picture), os.path.join(resources, "bitmaps", "slide301.bmp"))
    check(n < w * h // 100, "the screen shows the second slide at the picture's extents (%d pixels differ)" % n)
del heard_events[:]
press(find(main_frame(), "push button", "Previous"), "Previous")
check(wait_for(lambda: any(e[1] == "image" and e[2] == slide_name(0) and e[3] == caption_lines(0) for e in heard_events)
               and name(find(main_frame(), "image")) == slide_name(0)),
      "Previous brings slide 1 back and says so")

# ---- A document window ------------------------------------------------------------

press(find(main_frame(), "check box", "Info"), "Info")
wait_for(lambda: find(main_frame(), "frame", "Information about Tavimor ") is not None)
doc = find(main_frame(), "frame", "Information about Tavimor ")
if check(doc is not None, "Info opens the information's window under the client"):
    check("checked" in states(find(main_frame(), "check box", "Info")), "Info is checked while its document is open")
    check(inside(extents(doc), client), "the document window lies in the client: %s" % (extents(doc),))
    bar = find(doc, "tool bar", "Document toolbar")
    if check(bar is not None, "the document has its toolbar"):
        kids = [(role(c), name(c)) for c in children(bar)]
        check(kids == [("push button", "Close"), ("push button", "Print"), ("combo box", "Font size"),
                       ("combo box", "Font family")], "the document toolbar's controls: %s" % kids)
        for c in children(bar):
            check(inside(extents(c), extents(bar)), "%s lies on the document toolbar" % name(c))
        size_list = find(bar, "combo box", "Font size")
        family_list = find(bar, "combo box", "Font family")
        check(size_list is not None and text(size_list) == "10", "the size list's value is its item \"10\"")
        check(family_list is not None and text(family_list) == "Helvetica", "the family list's value is \"Helvetica\"")
    body = find(doc, "text", "Information about Tavimor")
    if check(body is not None, "the document's text is a text named after it"):
        check({"read-only", "multi-line"} <= states(body) and "editable" not in states(body),
              "the text is read-only and of many lines: %s" % sorted(states(body)))
        check((text(body) or "").startswith(text_of[700]), "the text reads the document's first line")
        check(wait_for(lambda: "focused" in states(find(main_frame(), "text", "Information about Tavimor")), 3),
              "the newly opened document has the focus in its text")
        check(inside(extents(body), extents(doc)), "the text lies in its window")
        x, y, w, h = extents(body)
        seen = shot("document-focused")
        mark = subprocess.run(["convert", seen, "-crop", "1x1+%d+%d" % (x, y + h // 2), "-format",
                               "%[pixel:p{0,0}]", "info:"], capture_output=True, text=True).stdout.strip()
        check(mark in ("srgb(0,0,128)", "rgb(0,0,128)", "navy"), "a mark runs around the focused text: %s" % mark)
    vbar = find(doc, "scroll bar", "Scroll up and down")
    if check(vbar is not None, "the document's scroll bar is named"):
        check(inside(extents(vbar), extents(doc)) and extents(vbar)[0] >= extents(body)[0] + extents(body)[2],
              "the scroll bar lies right of the text: %s" % (extents(vbar),))
    order = [role(c) for c in children(children(doc)[0])]
    check(order[:3] == ["tool bar", "text", "scroll bar"], "the document reads top to bottom: %s" % order)

    # The banner of a print is read aloud as it shows.
    del heard_events[:]
    press(find(doc, "push button", "Print"), "Print")
    check(wait_for(lambda: any(e[0] == "object:state-changed:showing" and e[1] == "notification"
                               and e[2].startswith('Printed "') for e in heard_events), 15),
          "the banner of the print shows as a notification: %s" % heard_events)
    banner = find(main_frame(), "notification")
    if check(banner is not None, "the banner is in the tree while it shows"):
        check(inside(extents(banner), client), "the banner lies over the client: %s" % (extents(banner),))
        check(text(banner) == name(banner), "the banner reads through the Text interface")

    press(find(main_frame(), "push button", "Close"), "Close")
    check(wait_for(lambda: find(main_frame(), "frame", "Information about Tavimor ") is None),
          "Close takes the document window out of the tree")
    check("checked" not in states(find(main_frame(), "check box", "Info")), "Info is unchecked once it closed")

# ---- The reviews dialog ------------------------------------------------------------

press(find(main_frame(), "check box", "Reviews"), "Reviews")
wait_for(lambda: find(main_frame(), "frame", "Lists of Reviews") is not None)
dialog = find(main_frame(), "frame", "Lists of Reviews")
if check(dialog is not None, "Reviews opens its dialog under the client"):
    reviews = find(dialog, "list", "Reviews")
    check(reviews is not None and reviews.get_child_count() == 4, "the dialog's list holds the four reviews")
    if reviews is not None:
        check([name(c) for c in children(reviews)] == [text_of[1100 + i] for i in range(4)],
              "the reviews are named by their titles")
    for label in ("OK", "Cancel"):
        b = find(dialog, "push button", label)
        check(b is not None and inside(extents(b), extents(dialog)) and "Press" in actions(b),
              "the dialog's %s button is in it, with Press" % label)
    press(find(dialog, "push button", "Cancel"), "Cancel")
    check(wait_for(lambda: find(main_frame(), "frame", "Lists of Reviews") is None), "Cancel closes the dialog")

# ---- The About box, from its key --------------------------------------------------

subprocess.run(["xdotool", "key", "F1"], check=True)
wait_for(lambda: find(fresh(), "dialog", "About ...") is not None)
about = find(fresh(), "dialog", "About ...")
if check(about is not None, "F1 opens the About box, a dialog of the application"):
    labels = [name(c) for _, c in walk(about) if role(c) == "label"]
    check("Tavimor Demo Ver 3.0" in labels, "the About box reads its lines: %s" % labels)
    ok = find(about, "push button", "OK")
    check(ok is not None and inside(extents(ok), extents(about)), "the About box has its OK button")
    if ok is not None:
        press(ok, "OK")
    check(wait_for(lambda: find(fresh(), "dialog", "About ...") is None), "OK closes the About box")

# ---- Exit, pressed as a screen reader presses it ------------------------------------

press(find(main_frame(), "push button", "Exit"), "Exit")
try:
    code = proc.wait(10)
    check(code == 0, "the program ends with 0 after Exit: %d" % code)
except subprocess.TimeoutExpired:
    check(False, "Exit ends the program")
    proc.kill()

if wrong:
    say("FAILED: %d checks" % len(wrong))
    sys.exit(1)
say("every node, event and press as a screen reader needs them")
