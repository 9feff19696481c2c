#pragma once

namespace launcher {

// The seven panes all show pages of one host. Asking the browser engine for
// one renderer per site (instead of one per pane) keeps the panel's memory
// near that of a single page; call before the application object is made.
void shareRendererPerSite();

// The panel's few small web pages are drawn without OpenGL: the window then
// needs no OpenGL surface, so the system's OpenGL driver (on machines
// without a graphics processor a software renderer of tens of megabytes) is
// never loaded, the panel starts sooner, and the first web pane does not
// make Qt replace the window on screen. Call before the application object
// is made (the window system part) and before the first web view.
void drawWebPagesWithoutOpenGl();

} // namespace launcher
