// Starts a program and reports the wall time until its first top-level window is mapped, and its
// resident memory one second later: "<milliseconds> <kilobytes>". With --stay it prints the
// milliseconds alone as soon as the window maps (-1 when none did) and leaves the program running
// until it exits, so that another tool can look at the window. With --map-only it prints the
// milliseconds alone and ends the program at once, so that many starts fit in a short run.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool stay = mode == "--stay";
    const bool mapOnly = mode == "--map-only";
    char** command = argv + (stay || mapOnly ? 2 : 1);
    if (!*command) {
        std::fprintf(stderr, "usage: %s [--stay | --map-only] <program> [args...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    double milliseconds = -1;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (milliseconds < 0 && poll(&fd, 1, 20000) > 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect && milliseconds < 0)
                milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::free(event);
        }
    }
    if (stay) {
        std::printf("%.1f\n", milliseconds);
        std::fflush(stdout);
        int status = 0;
        waitpid(pid, &status, 0);
        xcb_disconnect(connection);
        return milliseconds < 0 ? 1 : 0;
    }
    if (!mapOnly)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rss = mapOnly ? 0 : ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (mapOnly)
        std::printf("%.1f\n", milliseconds);
    else
        std::printf("%.1f %ld\n", milliseconds, rss);
    return milliseconds < 0 ? 1 : 0;
}
