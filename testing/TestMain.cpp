#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Widget tests run without a screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests that start the built programs or read fixtures find them here.
    if (qEnvironmentVariableIsEmpty("SUITE_DIST_DIR"))
        qputenv("SUITE_DIST_DIR", SUITE_DIST_DIR);
    if (qEnvironmentVariableIsEmpty("SUITE_SOURCE_DIR"))
        qputenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR);
    // WebEngine refuses to run as root with its sandbox on; only tests turn it off.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
