#pragma once

namespace TarvexSdk::UI {

/// Lets layouts use `AutoTranslateLabel`, `RatioPanel` and `ScaledPanel` under those names.
void RegisterElementFactories();

} // namespace TarvexSdk::UI
