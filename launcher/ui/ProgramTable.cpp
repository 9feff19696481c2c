/*
 * Returns the first tab's five entries in this order; only the last is opened as a document
 * instead of run.
 */
#include "launcher/ui/ProgramTable.h"

namespace launcher {

QList<ProgramEntry> programTable()
{
    return {
        {QStringLiteral("Snipsy"), QStringLiteral("ruzidar/Snipsy"), false},
        {QStringLiteral("Resizo"), QStringLiteral("Resizo/Resizo"), false},
        {QStringLiteral("Camvigil"), QStringLiteral("Camvigil/Camvigil"), false},
        {QStringLiteral("Webloom"), QStringLiteral("Webloom/Webloom"), false},
        {QStringLiteral("Chessline"), QStringLiteral("Chessline/index.html"), true},
    };
}

} // namespace launcher
