#pragma once

namespace Engine {

/// A base that counts the instances of `Kind`, so that a long run can show that nothing piles up.
template <class Kind>
class Census {
public:
    static int Population() { return _population; }

protected:
    Census() { ++_population; }
    Census(const Census&) : Census() {}
    Census& operator=(const Census&) = default;
    ~Census() { --_population; }

private:
    static inline int _population = 0;
};

} // namespace Engine
