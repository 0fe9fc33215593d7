#!/usr/bin/python3
"""Says whether the X server's screen saver is on: "on" or "off" (also
"cycle" or "disabled"), from the screen-saver extension's QueryInfo on the
display that DISPLAY names; exits 1 when it cannot ask.

    saver_state.py
"""

import ctypes
import sys


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(ctypes.c_uint32)), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


class Info(ctypes.Structure):
    _fields_ = [
        ("response_type", ctypes.c_uint8),
        ("state", ctypes.c_uint8),
        ("sequence", ctypes.c_uint16),
        ("length", ctypes.c_uint32),
        ("saver_window", ctypes.c_uint32),
        ("ms_until_server", ctypes.c_uint32),
        ("ms_since_user_input", ctypes.c_uint32),
        ("event_mask", ctypes.c_uint32),
        ("kind", ctypes.c_uint8),
        ("pad", ctypes.c_uint8 * 7),
    ]


def main():
    xcb = ctypes.CDLL("libxcb.so.1")
    saver = ctypes.CDLL("libxcb-screensaver.so.0")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_setup.restype = ctypes.c_void_p
    xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
    xcb.xcb_setup_roots_iterator.restype = ScreenIterator
    xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    saver.xcb_screensaver_query_info.restype = Cookie
    saver.xcb_screensaver_query_info.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
    saver.xcb_screensaver_query_info_reply.restype = ctypes.POINTER(Info)
    saver.xcb_screensaver_query_info_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]

    conn = xcb.xcb_connect(None, None)
    if not conn or xcb.xcb_connection_has_error(conn):
        print("saver_state: cannot open the display", file=sys.stderr)
        return 1
    root = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(conn)).data[0]
    reply = saver.xcb_screensaver_query_info_reply(conn, saver.xcb_screensaver_query_info(conn, root), None)
    if not reply:
        print("saver_state: the server has no screen-saver extension", file=sys.stderr)
        return 1
    print(["off", "on", "cycle", "disabled"][min(reply.contents.state, 3)])
    xcb.xcb_disconnect(conn)
    return 0


if __name__ == "__main__":
    sys.exit(main())
