#pragma once

#include "Engine/Canvas/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Support/EngineTest.h"

/// An engine fixture with a finger on its screen. Points are pixels from the bottom left.
template <class Fixture>
class WithFinger : public Fixture {
protected:
    using Fixture::Frame;

    void Tap(Vec2 point) {
        InputFeed::TouchDown(0, point);
        InputFeed::TouchUp(0, point);
        Frame(2);
    }

    /// Leaves the finger down at the end.
    void Drag(Vec2 from, Vec2 to, int frames = 4) {
        InputFeed::TouchDown(0, from);
        Frame();
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::TouchMove(0, Lerp(from, to, float(frame) / float(frames)));
            Frame();
        }
    }

    void Lift() {
        InputFeed::TouchUp(0, Input::PointerPosition());
        Frame();
    }

    static bool CanPress(std::string_view name) { return Screen::FindPressPoint(name).has_value(); }

    void Press(std::string_view name) {
        const auto point = Screen::FindPressPoint(name);
        ASSERT_TRUE(point) << name << " is hidden or covered";
        Tap(*point);
    }
};

using ScreenTest = WithFinger<EngineTest>;
