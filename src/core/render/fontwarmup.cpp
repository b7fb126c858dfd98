#include "render/fontwarmup.h"

#include <QLibrary>

#include <mutex>
#include <thread>

namespace tavro {

namespace {

struct WarmUp
{
    std::mutex mutex;
    std::thread thread;
    bool started = false;
    // A thread still running at exit would end the program abnormally.
    ~WarmUp()
    {
        if (thread.joinable())
            thread.join();
    }
};

WarmUp &warmUp()
{
    static WarmUp w;
    return w;
}

using FcInitFunction = int (*)();

// FcInit of the library Qt's font database reads the configuration with (already loaded with
// Qt's GUI library), so the configuration is simply there when Qt asks for it. It is looked up
// on the calling thread: the first thread that makes a Qt object is taken for the main thread,
// so the worker must make none.
FcInitFunction fontconfigInit()
{
    return reinterpret_cast<FcInitFunction>(
        QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit"));
}

} // namespace

void startFontWarmUp()
{
    WarmUp &w = warmUp();
    const std::lock_guard lock(w.mutex);
    if (w.started)
        return;
    w.started = true;
    if (const FcInitFunction init = fontconfigInit())
        w.thread = std::thread(init);
}

void finishFontWarmUp()
{
    WarmUp &w = warmUp();
    const std::lock_guard lock(w.mutex);
    if (w.thread.joinable())
        w.thread.join();
}

} // namespace tavro
