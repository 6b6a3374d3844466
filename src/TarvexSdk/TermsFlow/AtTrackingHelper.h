#pragma once

namespace TarvexSdk::TermsFlow {

class AtTrackingHelper {
public:
    /// This platform has no user-tracking prompt.
    static bool IsSupported() { return false; }
};

} // namespace TarvexSdk::TermsFlow
