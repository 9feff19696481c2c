// Starts a program and prints how long it took until a window of it was
// mapped, as the X server saw it, then its process id. It waits for the map
// event instead of polling, so the timing costs the program under test no
// processor time and has no polling step.
//
// Usage: map_watch [--painted] --name NAME | --class CLASS -- PROGRAM [ARGUMENTS...]
// Prints "MILLISECONDS PID", or "never PID" after ten seconds without such a
// window. With --painted it waits until the window has been painted over
// and prints "MILLISECONDS PID MAPPED_MILLISECONDS". The program goes on running; its output goes to
// /dev/null.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

std::string property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (!reply)
        return {};
    std::string value(static_cast<const char *>(xcb_get_property_value(reply)),
        size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

// WM_CLASS holds the instance and the class, each ended by a zero.
bool classMatches(const std::string &wmClass, const std::string &wanted)
{
    const size_t end = wmClass.find('\0');
    const std::string instance = wmClass.substr(0, end);
    const std::string klass = end == std::string::npos ? std::string() : wmClass.substr(end + 1);
    return instance == wanted || klass.substr(0, klass.find('\0')) == wanted;
}

} // namespace

int main(int argc, char *argv[])
{
    // With --painted the time is taken when the window has been painted
    // over (nine tenths of its area drawn since it was mapped), as the X
    // server's damage reports show, instead of when it was mapped.
    bool painted = false;
    if (argc > 1 && std::strcmp(argv[1], "--painted") == 0) {
        painted = true;
        --argc;
        ++argv;
    }
    if (argc < 5 || std::strcmp(argv[3], "--") != 0
        || (std::strcmp(argv[1], "--name") != 0 && std::strcmp(argv[1], "--class") != 0)) {
        std::fputs(
            "usage: map_watch [--painted] --name NAME | --class CLASS -- PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const bool byName = std::strcmp(argv[1], "--name") == 0;
    const std::string wanted = argv[2];

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("map_watch: no X display\n", stderr);
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (painted) {
        if (!damage || !damage->present) {
            std::fputs("map_watch: the X server has no damage extension\n", stderr);
            return 1;
        }
        std::free(xcb_damage_query_version_reply(connection,
            xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[4], argv + 4);
        _exit(127);
    }

    auto sinceStart = [&start](std::chrono::steady_clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - start).count();
    };
    // The window that matched, its area and how much of it was drawn since.
    xcb_window_t target = 0;
    double mappedAt = 0;
    double area = 0;
    double drawn = 0;
    const auto deadline = start + std::chrono::seconds(10);
    pollfd watched {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const auto now = std::chrono::steady_clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (painted && type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no early drawing is missed.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                    XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection);
            } else if (painted && damage && type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (target && notify->drawable == target) {
                    drawn += double(notify->area.width) * notify->area.height;
                    if (drawn >= 0.9 * area) {
                        std::printf("%.1f %d %.1f\n", sinceStart(now), child, mappedAt);
                        return 0;
                    }
                }
            } else if (type == XCB_MAP_NOTIFY && !target) {
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                const bool match = byName
                    ? property(connection, window, XCB_ATOM_WM_NAME) == wanted
                    : classMatches(property(connection, window, XCB_ATOM_WM_CLASS), wanted);
                if (match && !painted) {
                    std::printf("%.1f %d\n", sinceStart(now), child);
                    return 0;
                }
                if (match) {
                    target = window;
                    mappedAt = sinceStart(now);
                    if (xcb_get_geometry_reply_t *geometry
                        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr)) {
                        area = double(geometry->width) * geometry->height;
                        std::free(geometry);
                    }
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
        poll(&watched, 1, 100);
    }
    std::printf("never %d\n", child);
    return 0;
}
