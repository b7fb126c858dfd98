#pragma once

// Each test executable holds one test class and ends with TAVRO_TEST(Class), its main: so the
// command line (-functions, a function's name, -o) reaches that class alone. Tests run on the
// offscreen platform unless QT_QPA_PLATFORM names another. Every test class checks the scripted
// dialogs in its cleanup() with checkDialogs().

#include "scripteddialogs.h"

#include <QObject>
#include <QtTest>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#define TAVRO_TEST_APPLICATION QApplication
#else
#include <QGuiApplication>
#define TAVRO_TEST_APPLICATION QGuiApplication
#endif

namespace tavro::test {

// The folder of the running test's sources, where its fixtures live.
inline QString dataPath(const QString &name)
{
    return QStringLiteral(TAVRO_TEST_DATA) + u'/' + name;
}

} // namespace tavro::test

#define TAVRO_TEST(Class)                                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        TAVRO_TEST_APPLICATION app(argc, argv);                                                    \
        Class tc;                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
