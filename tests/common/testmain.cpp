/*
 * Runs the test classes whose factories sit in one shared list, one after another under a single
 * QApplication, and turns their summed failure counts into exit code 0 or 1.
 */
#include "testmain.h"

#include <QApplication>

#include <memory>

namespace tavro::test {

std::vector<Factory> &registry()
{
    // Built on the first call, so code that runs before main can already add to it.
    static std::vector<Factory> r;
    return r;
}

QString dataPath(const QString &name)
{
    return QStringLiteral(TAVRO_TEST_DATA) + u'/' + name;
}

} // namespace tavro::test

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    int classes = 0;
    for (const auto &make : tavro::test::registry()) {
        std::unique_ptr<QObject> t(make());
        failed += QTest::qExec(t.get(), argc, argv);
        ++classes;
    }
    if (classes == 0) {
        qWarning("no test classes registered");
        return 1;
    }
    return failed == 0 ? 0 : 1;
}
