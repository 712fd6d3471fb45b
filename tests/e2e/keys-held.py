# Prints the keys the X server holds down, by keysym name, one line; nothing when none is held.
# usage: python3 keys-held.py   (DISPLAY names the server)
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char * 32]
x11.XKeycodeToKeysym.restype = ctypes.c_ulong
x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
x11.XKeysymToString.restype = ctypes.c_char_p
x11.XKeysymToString.argtypes = [ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
keymap = (ctypes.c_char * 32)()
x11.XQueryKeymap(display, keymap)
held = []
for code in range(8, 256):
    if keymap.raw[code // 8] & (1 << (code % 8)):
        name = x11.XKeysymToString(x11.XKeycodeToKeysym(display, code, 0))
        held.append(name.decode() if name else f"keycode {code}")
print(" ".join(held))
