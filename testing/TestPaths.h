#pragma once

#include <QString>

namespace testing_support {

// Where the built install layout and the sources' fixtures lie. Every test
// target is compiled with both paths, so a test binary run by hand finds
// them as well as one run by ctest.
inline QString distDir()
{
    return QStringLiteral(SUITE_DIST_DIR);
}

inline QString sourceDir()
{
    return QStringLiteral(SUITE_SOURCE_DIR);
}

} // namespace testing_support
