#pragma once

// The wizard's windows live in a library of their own beside the program
// (kWizardLibrary), loaded only when the wizard opens: "Webloom --build" and
// "Webloom --help" then start without the widget and browser engine
// libraries, which take longer to load than a small site takes to build.

// The library's file name, beside the program.
inline constexpr char kWizardLibrary[] = "libwebloom-windows.so";

// Its one entry point: opens the wizard and runs it to its end. argc and
// argv are main's; the application object keeps argc by reference.
inline constexpr char kWizardEntry[] = "webloomRunWizard";
using WizardEntryFunction = int(int *argc, char **argv);
