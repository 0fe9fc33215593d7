#!/usr/bin/python3
"""A stand-in for the desktop's screen saver on a private session bus.

    fake_screensaver.py LOG

Takes the name org.freedesktop.ScreenSaver, answers Inhibit with a cookie
and UnInhibit, and writes a line to LOG for each call ("Inhibit APP|REASON
COOKIE", "UnInhibit COOKIE"), after a first line "ready" once it holds the
name. Runs until it is ended.
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.ScreenSaver"


class Saver(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, "/org/freedesktop/ScreenSaver")
        self.log = log
        self.cookie = 41

    def say(self, line):
        self.log.write(line + "\n")
        self.log.flush()

    @dbus.service.method(INTERFACE, in_signature="ss", out_signature="u")
    def Inhibit(self, app, reason):
        self.cookie += 1
        self.say(f"Inhibit {app}|{reason} {self.cookie}")
        return self.cookie

    @dbus.service.method(INTERFACE, in_signature="u", out_signature="")
    def UnInhibit(self, cookie):
        self.say(f"UnInhibit {cookie}")


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    with open(sys.argv[1], "w", encoding="utf-8") as log:
        saver = Saver(bus, log)
        name = dbus.service.BusName(INTERFACE, bus, do_not_queue=True)
        saver.say("ready")
        GLib.MainLoop().run()
        del name


if __name__ == "__main__":
    main()
