/*
 * Feeds memoryBudget stored copies of the system's memory figures and literal group limits, and
 * expects the smallest bound they give. The results hold two special values: 0 for a bound that is
 * used up and -1 when no figure can be read. A last test reads the running process's own figures,
 * so it checks relations between them instead of fixed numbers.
 */
#include "printing/memorybudget.h"

#include "testmain.h"

#include <QFile>

using namespace tavro;
using namespace tavro::test;

namespace {

// An empty name stands for a figure the system does not give. A file that cannot be opened yields
// the same empty bytes, so the caller has to tell the two apart.
QByteArray fixture(const QString &name)
{
    if (name.isEmpty())
        return QByteArray();
    QFile file(dataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr qint64 KiB = 1024;
constexpr qint64 GiB = KiB * KiB * KiB;
constexpr qint64 Available = 12000000 * KiB; // MemAvailable of meminfo.txt
constexpr qint64 Mapped = 1500000 * KiB; // VmSize of status.txt

} // namespace

class TestMemoryBudget : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void smallestBound_data()
    {
        QTest::addColumn<QString>("meminfo");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("addressSpace");
        // memory.max and memory.current of the process's group, then of each group above it.
        QTest::addColumn<QList<QByteArray>>("groups");
        QTest::addColumn<qint64>("budget");
        const QString m = QStringLiteral("meminfo.txt");
        const QString s = QStringLiteral("status.txt");
        const QByteArray eightG = QByteArray::number(8 * GiB) + '\n';
        const QByteArray sixG = QByteArray::number(6 * GiB) + '\n';

        QTest::newRow("system only") << m << s << qint64(-1) << QList<QByteArray>() << Available;
        QTest::newRow("group without a bound")
            << m << s << qint64(-1) << QList<QByteArray>{"max\n", "123456\n"} << Available;
        QTest::newRow("group tighter")
            << m << s << qint64(-1) << QList<QByteArray>{eightG, sixG} << 2 * GiB;
        // The first pair sets no bound; the second leaves 20000000000 - 19000000000 = 1000000000
        // bytes, less than the 12288000000 of the system.
        QTest::newRow("group above tighter")
            << m << s << qint64(-1)
            << QList<QByteArray>{"max\n", "0\n", "20000000000\n", "19000000000\n"}
            << qint64(1000000000);
        // 6 GiB less 8 GiB in use is negative and must become 0, since -1 would read as "not
        // known".
        QTest::newRow("group over its bound")
            << m << s << qint64(-1) << QList<QByteArray>{sixG, eightG} << qint64(0);
        QTest::newRow("group looser than the system")
            << m << s << qint64(-1) << QList<QByteArray>{"64000000000\n", "1000\n"} << Available;
        // ulimit -v 7000000: the mapped 1.5 GB already count against it.
        QTest::newRow("address space")
            << m << s << qint64(7000000 * KiB) << QList<QByteArray>() << 7000000 * KiB - Mapped;
        QTest::newRow("address space used up")
            << m << s << qint64(1000000 * KiB) << QList<QByteArray>() << qint64(0);
        // Without VmSize nothing is taken off the limit, so the full 7 GiB stand.
        QTest::newRow("address space, no status")
            << m << QString() << qint64(7 * GiB) << QList<QByteArray>() << 7 * GiB;
        // The address space leaves 4194304 - 1500000 = 2694304 KiB, more than the group's 2 GiB.
        QTest::newRow("all three")
            << m << s << qint64(4 * GiB) << QList<QByteArray>{eightG, sixG} << 2 * GiB;
        QTest::newRow("no MemAvailable, a group")
            << QString() << s << qint64(-1) << QList<QByteArray>{eightG, sixG} << 2 * GiB;
        QTest::newRow("nothing known")
            << QString() << QString() << qint64(-1) << QList<QByteArray>() << qint64(-1);
        // Text that is no number must count as no bound, not as a bound of 0.
        QTest::newRow("unreadable group figures")
            << QString() << s << qint64(-1) << QList<QByteArray>{"", "", "junk\n", "0\n"}
            << qint64(-1);
    }

    void smallestBound()
    {
        QFETCH(QString, meminfo);
        QFETCH(QString, status);
        QFETCH(qint64, addressSpace);
        QFETCH(QList<QByteArray>, groups);
        QFETCH(qint64, budget);
        MemoryFigures f;
        f.meminfo = fixture(meminfo);
        // A missing fixture file would otherwise pass for a system without the figure.
        QVERIFY(meminfo.isEmpty() || !f.meminfo.isEmpty());
        f.status = fixture(status);
        f.addressSpaceLimit = addressSpace;
        // The flat list is taken in pairs, limit first and then use, from the process's own group
        // upwards.
        for (qsizetype i = 0; i + 1 < groups.size(); i += 2)
            f.groups.push_back({groups.at(i), groups.at(i + 1)});
        QCOMPARE(memoryBudget(f), budget);
    }

    // The running process: its figures are read, and the budget is no more than the system's.
    void runningProcess()
    {
        const MemoryFigures f = systemMemoryFigures();
        QVERIFY(f.meminfo.contains("MemAvailable:"));
        QVERIFY(f.status.contains("VmSize:"));
        MemoryFigures systemOnly;
        systemOnly.meminfo = f.meminfo;
        const qint64 budget = systemAvailableMemory();
        QVERIFY(budget > 0);
        // Memory may be freed between the two readings, hence 64 MiB of slack.
        QVERIFY(budget <= memoryBudget(systemOnly) + 64 * KiB * KiB);
    }
};

TAVRO_TEST(TestMemoryBudget)
#include "test_memorybudget.moc"
