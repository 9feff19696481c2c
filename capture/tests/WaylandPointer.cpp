// A pointer for tests in a headless Wayland session, where no input device
// exists: joins the compositor's seat as a virtual pointer and performs the
// commands read from standard input, one a line, answering each with "ok"
// once the compositor has taken it:
//   move X Y      pointer to output pixel X,Y
//   press         left button down
//   release       left button up
// Usage: WaylandPointer WIDTH HEIGHT (the output's size in pixels)

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// The compositor's virtual-pointer protocol, version 1, written out by hand:
// its description file is not packaged for this system.
extern const wl_interface virtualPointerInterface;

const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface *createTypes[] = {&wl_seat_interface, &virtualPointerInterface};

const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", createTypes},
    {"destroy", "", noTypes},
};
const wl_interface managerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};

enum PointerRequest : uint32_t { Motion, MotionAbsolute, Button, Axis, Frame };
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},
    {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},
    {"axis", "uuf", noTypes},
    {"frame", "", noTypes},
    {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes},
    {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface virtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};

wl_proxy *manager = nullptr;

void announce(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    if (std::strcmp(interface, managerInterface.name) == 0)
        manager = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &managerInterface, 1));
}

void withdraw(void *, wl_registry *, uint32_t) { }

const wl_registry_listener registryListener = {announce, withdraw};

uint32_t nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint32_t(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: WaylandPointer WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const uint32_t width = uint32_t(std::stoul(argv[1]));
    const uint32_t height = uint32_t(std::stoul(argv[2]));
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("no Wayland display\n", stderr);
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!manager) {
        std::fputs("the compositor offers no virtual pointer\n", stderr);
        return 1;
    }
    // No seat given: the compositor's default one.
    auto *pointer = static_cast<wl_proxy *>(wl_proxy_marshal_flags(
        manager, 0, &virtualPointerInterface, 1, 0, static_cast<wl_proxy *>(nullptr), nullptr));
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x = 0, y = 0;
        if (std::sscanf(line, "move %u %u", &x, &y) == 2) {
            wl_proxy_marshal_flags(pointer, MotionAbsolute, nullptr, 1, 0, nowMs(), x, y, width, height);
        } else if (std::strncmp(line, "press", 5) == 0 || std::strncmp(line, "release", 7) == 0) {
            const uint32_t state
                = line[0] == 'p' ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED;
            wl_proxy_marshal_flags(pointer, Button, nullptr, 1, 0, nowMs(), uint32_t(BTN_LEFT), state);
        } else {
            std::fprintf(stderr, "unknown command: %s", line);
            return 2;
        }
        wl_proxy_marshal_flags(pointer, Frame, nullptr, 1, 0);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::puts("ok");
        std::fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
