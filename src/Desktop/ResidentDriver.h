#pragma once

/// In a build with the leak checker, the graphics driver that the window's OpenGL library loaded stays loaded
/// until the process ends. Unloaded at the window's close, it would leave behind a few allocations that its
/// own globals held, and the leak report could no longer say whose they were. Kept, they are still held, and
/// the report stays for the game's own leaks. In every other build this does nothing.
namespace Desktop::ResidentDriver {

void KeepLoaded();

} // namespace Desktop::ResidentDriver
