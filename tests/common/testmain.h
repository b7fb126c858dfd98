#pragma once

// Test classes register themselves with TAVRO_TEST(Class); the shared main runs every class of
// the executable in turn and fails when any of them fails.

#include <QObject>
#include <QtTest>

#include <functional>
#include <vector>

namespace tavro::test {

using Factory = std::function<QObject *()>;
std::vector<Factory> &registry();

struct Registrar {
    explicit Registrar(Factory f) { registry().push_back(std::move(f)); }
};

// The folder of the running test's sources, where its fixtures live.
QString dataPath(const QString &name);

} // namespace tavro::test

#define TAVRO_TEST(Class)                                                                          \
    static ::tavro::test::Registrar tavroRegistrar##Class([]() -> QObject * { return new Class; });
