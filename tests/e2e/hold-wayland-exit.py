# gdb script (gdb -p <game> -x this): closes the game on Wayland in the thread interleaving under
# which Qt's Wayland client (6.4) hangs in its teardown, as a loaded machine now and then gives it.
# After dispatching the keys, the main thread prepares the next read of the connection for Qt's
# first event thread and wakes it. On a loaded machine that thread may not run before the main
# thread, having closed the game, stops it: here it is simply not woken. It then leaves without
# claiming the read, so Qt's second event thread waits in libwayland for that read for ever, and
# QApplication's destructor for the second thread. A game that skips that teardown ends; one that
# runs it hangs for good.
# F4 is found in the key's arguments, read from registers (x86-64 calling convention): Qt ships no
# debug information.
import gdb

gdb.execute("set pagination off")
gdb.execute("set confirm off")
f4 = gdb.Breakpoint("QtWaylandClient::QWaylandInputDevice::Keyboard::keyboard_key")
f4.condition = "($rcx & 0xffffffff) == 62 && ($r8 & 0xffffffff) == 1"  # evdev F4, pressed
print("waiting for F4", flush=True)
gdb.execute("continue")
f4.delete()
print("F4 reached the game", flush=True)

# The main thread's next wake of a thread from Qt's Wayland client is that of the first event
# thread, in the same dispatch as F4, before the game acts on the key.
wake = gdb.Breakpoint("QWaitCondition::wakeOne")
wake.thread = gdb.selected_thread().num
gdb.execute("continue")
while "WaylandClient" not in (gdb.solib_name(gdb.newest_frame().older().pc()) or ""):
    gdb.execute("continue")
wake.delete()
gdb.execute("return")
print("released: Qt's first event thread was not woken for the read prepared for it", flush=True)
gdb.execute("detach")
