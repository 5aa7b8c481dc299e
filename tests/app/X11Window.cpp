#include "X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11 {
namespace {

::Window Find(Display* d, ::Window under, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, under, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return under;
    }
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int n = 0;
    ::Window found = 0;
    if (XQueryTree(d, under, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) found = Find(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

}  // namespace

bool Reachable(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (d) XCloseDisplay(d);
    return d != nullptr;
}

bool WindowSize(const std::string& display, const std::string& title, int& width, int& height) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    const ::Window w = Find(d, DefaultRootWindow(d), title);
    XWindowAttributes a{};
    const bool ok = w && XGetWindowAttributes(d, w, &a);
    if (ok) width = a.width, height = a.height;
    XCloseDisplay(d);
    return ok;
}

bool CloseWindow(const std::string& display, const std::string& title) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    const ::Window w = Find(d, DefaultRootWindow(d), title);
    if (w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
        XFlush(d);
    }
    XCloseDisplay(d);
    return w != 0;
}

}  // namespace x11
