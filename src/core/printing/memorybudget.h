#pragma once

// How much memory the print job may still take: the least of what the system can give without
// swapping, what the process's control group still allows and what its address-space limit
// leaves, so that a canvas the process could never hold is refused before it is made.

#include <QByteArray>

#include <vector>

namespace tavro {

// The figures the budget is made from, as the system gives them.
struct MemoryFigures
{
    QByteArray meminfo; // /proc/meminfo
    QByteArray status; // /proc/self/status
    qint64 addressSpaceLimit = -1; // RLIMIT_AS in bytes; -1 for none
    // memory.max and memory.current of the process's control group and of each group above it.
    struct Group
    {
        QByteArray max;
        QByteArray current;
    };
    std::vector<Group> groups;
};

// The bytes the process may still take by these figures: the smallest of MemAvailable, each
// group's memory.max less its memory.current ("max" sets no bound), and the address-space limit
// less VmSize; never below 0. -1 when no figure sets a bound.
qint64 memoryBudget(const MemoryFigures &figures);

// The figures of the running process (control groups of version 2, under /sys/fs/cgroup).
MemoryFigures systemMemoryFigures();

// memoryBudget(systemMemoryFigures()).
qint64 systemAvailableMemory();

} // namespace tavro
