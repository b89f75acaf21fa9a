/*
 * Creates the Qt application, with widget support if ORIVEK_TEST_WIDGETS is defined, and runs the
 * GoogleTest tests inside it.
 */
#ifdef ORIVEK_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so QT_QPA_PLATFORM must be set before it.
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("ORIVEK 2006"));
    TestApplication::setApplicationVersion(QStringLiteral(ORIVEK_VERSION));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
