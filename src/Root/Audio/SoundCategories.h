#pragma once

/// The sounds that the rules ask the audio manager for.
namespace Root::SoundCategories {

inline constexpr const char* UiClick = "UiClick";
inline constexpr const char* PickupItem = "PickupItem";
inline constexpr const char* Wrong = "Wrong";
inline constexpr const char* CashRegister = "CashRegister";
inline constexpr const char* Achievement = "Achievement";

} // namespace Root::SoundCategories
