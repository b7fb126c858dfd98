#pragma once

// Reading the system's font configuration is the largest single cost of showing the first
// text. startFontWarmUp() begins it on a worker thread as the program starts, so that it runs
// while the application object is being set up; interfaceFamily() waits for it before the first
// font is looked up. Where the system has no fontconfig, neither does anything.

namespace tavro {

// Starts reading the font configuration in the background (once; later calls do nothing).
// Called on the main thread first thing in main(), before the application object.
void startFontWarmUp();
// Returns when the reading started by startFontWarmUp() has finished (at once if none was
// started).
void finishFontWarmUp();

} // namespace tavro
