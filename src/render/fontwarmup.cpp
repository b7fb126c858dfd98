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

// The same library Qt's font database reads the configuration with (already loaded with
// Qt's GUI library), so its configuration is then simply there when Qt asks for it.
void initFontconfig()
{
    QLibrary fontconfig(QStringLiteral("fontconfig"), 1);
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(fontconfig.resolve("FcInit")))
        init();
}

} // namespace

void startFontWarmUp()
{
    WarmUp &w = warmUp();
    const std::lock_guard lock(w.mutex);
    if (w.started)
        return;
    w.started = true;
    w.thread = std::thread(initFontconfig);
}

void finishFontWarmUp()
{
    WarmUp &w = warmUp();
    const std::lock_guard lock(w.mutex);
    if (w.thread.joinable())
        w.thread.join();
}

} // namespace tavro
