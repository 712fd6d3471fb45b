# gdb script (gdb -p <game> -x this): gives the game on Wayland the interleaving under which Qt's
# client (6.4) hangs in its teardown, as a loaded machine now and then gives it.
# From the main thread's dispatch of F4 the main thread runs alone, so a read it prepares for Qt's
# first event thread is still unclaimed when QApplication's destructor stops that thread; then
# Qt's second event thread goes into its read, which waits for the unclaimed one. A game that
# skips that teardown ends; one that does not hangs for good.
# The key's arguments are read from registers (x86-64 calling convention): Qt ships no debug
# information.
import os

import gdb

stops = []
gdb.events.stop.connect(lambda event: stops.extend(getattr(event, "breakpoints", [])))


def run_until(location, thread=None):
    """Runs to the location (in this thread alone when given); false if the game ended first."""
    target = gdb.Breakpoint(location)
    if thread:
        thread.switch()
        target.thread = thread.num
    del stops[:]
    gdb.execute("continue")
    reached = target in stops
    target.delete()
    return reached


def frame_event_thread():
    """Qt's second Wayland thread: it waits in poll, while the first one waits for the main thread."""
    for thread in gdb.selected_inferior().threads():
        thread.switch()
        if thread.name == "WaylandEventThr" and "poll" in (gdb.newest_frame().name() or ""):
            return thread
    raise gdb.GdbError("no Wayland event thread waits in poll")


gdb.execute("set pagination off")
gdb.execute("set confirm off")
f4 = gdb.Breakpoint("QtWaylandClient::QWaylandInputDevice::Keyboard::keyboard_key")
f4.condition = "($rcx & 0xffffffff) == 62 && ($r8 & 0xffffffff) == 1"  # evdev F4, pressed
gdb.execute("continue")
f4.delete()
print("held: F4 reached the game; its main thread runs alone")
gdb.execute("set scheduler-locking on")
if run_until("QtWaylandClient::QWaylandDisplay::~QWaylandDisplay") and run_until("QThread::wait"):
    run_until("wl_display_read_events", frame_event_thread())
    print("released: Qt stops its first event thread while the second one reads")
    gdb.execute("set scheduler-locking off")
    gdb.execute("detach")
else:
    print("released: the game ended before Qt's Wayland teardown")
    # gdb cannot detach from a process that ended under it, and aborts when it tries.
    os._exit(0)
