#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <variant>

namespace capture {

// Where the picture is taken from.
enum class GrabMode {
    // The capture window: the user selects and annotates.
    Interactive,
    // The whole screen, saved at once.
    Full,
    // A rectangle given on the command line.
    Region,
    // The rectangle of the last interactive selection.
    LastRegion,
};

// Where a picture taken without the window goes.
enum class Destination { File, Clipboard, StandardOutput };

// What the command line asks for.
struct CaptureRequest {
    GrabMode mode = GrabMode::Interactive;
    QRect region;
    Destination destination = Destination::File;
    QString file;
    // Seconds to wait before the screen is frozen.
    double delaySeconds = 0;
    // 1 for the first monitor; 0 for the primary one.
    int screen = 0;
    // Interactive: print the chosen rectangle as WxH+X+Y.
    bool printGeometry = false;
};

// The longest delay taken, an hour: anything longer is a typing slip.
inline constexpr double kLongestDelaySeconds = 3600;

// The usage line shown with a mistake on the command line.
QString usageText();

// Reads the arguments after the program name. A mistake gives its message
// (in Chinese) instead of a request.
std::variant<CaptureRequest, QString> parseCommandLine(const QStringList &arguments);

// Checks a region against the screen: a message for a rectangle without
// size or off the screen, empty when it fits.
QString regionProblem(const QRect &region, const QString &asTyped, QSize screen);

// "WxH+X+Y".
QString geometryText(const QRect &rect);

} // namespace capture
