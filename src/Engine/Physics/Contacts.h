#pragma once

#include "Engine/Physics/ColliderSet.h"

namespace Engine {

/// Remembers which colliders touch, and tells their components when that begins, lasts and ends.
class Contacts {
public:
    /// Tests the pairs in which one has changed. All exits are told first, and then enters and stays, each in
    /// the order in which the colliders were made.
    void Step(ColliderSet& colliders);
    /// Drops a collider's contacts without a word.
    void Forget(int number);

private:
    struct Side {
        std::uint64_t serial = 0;
        Collider* collider = nullptr;
        int number = 0;
        /// Only a side that has heard of the enter hears of the exit.
        bool hasEntered = false;
    };

    struct Contact {
        Side older;
        Side younger;
        bool isTrigger = false;

        auto Key() const { return std::pair(older.serial, younger.serial * 2 + isTrigger); }
    };

    void FindAround(const ColliderSet& colliders, int number);
    void KeepStill(const ColliderSet& colliders);
    void TellExits();
    static void TellTouch(Side& side, Collider& other, bool isTrigger);
    static void TellExit(const Side& side, Collider& other, bool isTrigger);

    /// Both are sorted by key.
    std::vector<Contact> _now;
    std::vector<Contact> _before;
};

} // namespace Engine
