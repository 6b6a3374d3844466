#pragma once

/// The kinds of thing that can be carried on a stack.
namespace Root::ItemTypes {

inline constexpr const char* HotDog = "hotdog";
inline constexpr const char* HotDogBox = "hotdogbox";
inline constexpr const char* Product = "product";
inline constexpr const char* FoodTrash = "food-trash";
inline constexpr const char* ToiletTrash = "toilet-trash";
inline constexpr const char* ToiletPaper = "toilet-paper";
/// No item, but whichever there is.
inline constexpr const char* Any = "*";

} // namespace Root::ItemTypes
