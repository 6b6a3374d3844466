/*
 * Names the kinds by which `EmojiUIController` looks up its pictures.
 */
#pragma once

namespace Root::UI::SceneUI {

enum class EmojiType { CrazyDriver, DownedPlayer, TouchedCustomer, CustomerInToilet, LazyWorker, MoneyLover };

} // namespace Root::UI::SceneUI
