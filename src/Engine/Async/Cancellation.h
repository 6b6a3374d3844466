#pragma once

#include <memory>

namespace Engine {

/// Tells work whether it is still wanted. A fresh token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<const bool> _cancelled;
};

/// Cancels the tokens that it gave out. Assigning a fresh source leaves the earlier tokens as they are.
class CancellationTokenSource {
public:
    CancellationToken Token() const {
        CancellationToken token;
        token._cancelled = _cancelled;
        return token;
    }

    void Cancel() { *_cancelled = true; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

} // namespace Engine
