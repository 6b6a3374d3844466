/*
 * Axes for relative sizes, in the order in which the element factories list their names.
 */
#pragma once

namespace TarvexSdk::UI {

enum class RelativeAxis { Width, Height };
enum class RelativeAxisWithNone { None, Width, Height };

} // namespace TarvexSdk::UI
