#pragma once

namespace Engine {

/// A driver that draws in software takes and frees many megabytes for each picture. From here on the heap
/// keeps what is freed, and comes in large pages where the system has them: handing memory back makes drawing
/// up to three times slower, and taking it in small pages is up to half of a launch. The sooner the better.
void PrepareHeapForDrawing();

} // namespace Engine
