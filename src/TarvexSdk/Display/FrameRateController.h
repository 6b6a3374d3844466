/*
 * Sets the clock's target frame rate from a public field when the controller initialises, so a
 * changed value must be in place before then.
 */
#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Display {

class FrameRateController : public TarvexSdkController {
public:
    int TargetFrameRate = 120;

private:
    void Init() override { Clock::SetTargetFrameRate(TargetFrameRate); }
};

} // namespace TarvexSdk::Display
