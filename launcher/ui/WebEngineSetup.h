#pragma once

namespace launcher {

// The seven panes all show pages of one host. Asking the browser engine for
// one renderer per site (instead of one per pane) keeps the panel's memory
// near that of a single page; call before the application object is made.
void shareRendererPerSite();

} // namespace launcher
