/*
 * Pairs the model of each carried thing with the size it takes up in a stack or grid, through
 * `Item`. Each call makes a new template, and the goods' variant changes the model but not the
 * size.
 */
#pragma once

#include "Content/Models/Items.h"
#include "Content/Templates/Parts.h"

/// What is carried from station to station.
namespace Content::Templates::Items {

inline Template ProductBox() {
    return Item("ProductBox", Models::ProductBox(), Models::ProductBoxSize);
}

inline Template Goods(int variant) {
    return Item("Goods", Models::Goods(variant), Models::GoodsSize);
}

inline Template HotDog() {
    return Item("HotDog", Models::HotDog(), Models::HotDogSize);
}

inline Template Leftovers() {
    return Item("Leftovers", Models::Leftovers(), Models::LeftoversSize);
}

inline Template ToiletTrash() {
    return Item("ToiletTrash", Models::ToiletTrash(), Models::ToiletTrashSize);
}

} // namespace Content::Templates::Items
