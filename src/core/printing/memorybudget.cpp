#include "printing/memorybudget.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>

#include <algorithm>
#include <optional>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> number(const QByteArray &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// The value of a "Key:   123 kB" line, in bytes.
std::optional<qint64> kilobytesField(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.first(colon).trimmed() != key)
            continue;
        const QList<QByteArray> words = line.sliced(colon + 1).simplified().split(' ');
        const std::optional<qint64> kB = number(words.value(0));
        if (!kB || *kB < 0 || (words.size() > 1 && words.at(1) != "kB"))
            return std::nullopt;
        return *kB * 1024;
    }
    return std::nullopt;
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(64 * 1024); // the files read here are a few kilobytes at most
}

} // namespace

qint64 memoryBudget(const MemoryFigures &f)
{
    std::optional<qint64> budget;
    const auto bound = [&](qint64 v) {
        budget = std::min(budget.value_or(v), std::max<qint64>(v, 0));
    };

    if (const std::optional<qint64> available = kilobytesField(f.meminfo, "MemAvailable"))
        bound(*available);
    for (const MemoryFigures::Group &g : f.groups) {
        const std::optional<qint64> max = number(g.max);
        if (!max)
            continue; // "max", or no such file: this group sets no bound
        bound(*max - number(g.current).value_or(0));
    }
    if (f.addressSpaceLimit >= 0) {
        // Without VmSize the limit is all that is known.
        bound(f.addressSpaceLimit - kilobytesField(f.status, "VmSize").value_or(0));
    }
    return budget.value_or(-1);
}

MemoryFigures systemMemoryFigures()
{
    MemoryFigures f;
    f.meminfo = readSmallFile(u"/proc/meminfo"_s);
    f.status = readSmallFile(u"/proc/self/status"_s);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        f.addressSpaceLimit = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(INT64_MAX)));

    // The version 2 group is the line "0::/path". Its folder and every one above it up to the
    // mount point are read: a bound on any of them holds for the process. Inside a container the
    // path may name a group the container does not see; the folders above it that exist still
    // count, the mount point itself included.
    const QString root = u"/sys/fs/cgroup"_s;
    for (const QByteArray &line : readSmallFile(u"/proc/self/cgroup"_s).split('\n')) {
        if (!line.startsWith("0::"))
            continue;
        QString path = QDir::cleanPath(root + u'/' + QString::fromUtf8(line.sliced(3).trimmed()));
        if (!path.startsWith(root))
            break;
        for (;;) {
            const QByteArray max = readSmallFile(path + u"/memory.max"_s);
            if (!max.isEmpty())
                f.groups.push_back({max, readSmallFile(path + u"/memory.current"_s)});
            if (path.size() <= root.size())
                break;
            path = path.first(path.lastIndexOf(u'/'));
        }
        break;
    }
    return f;
}

qint64 systemAvailableMemory()
{
    return memoryBudget(systemMemoryFigures());
}

} // namespace tavro
