/*
 * Builds the second map's layout as one value, which BuildSecondScene asks for once and hands on
 * to the map and scenery builders.
 */
#include "Content/Scenes/SecondPlan.h"

namespace Content::SecondPlan {

SitePlan Site() {
    using enum Models::Fuel;
    // Rows keep the pitches of SitePlan: pumps step south by 6, parking places north by 4.8, also
    // from one block to the next (23.4 to 28.2).
    return {
        .setting = Models::Setting::Desert,
        .pumps = {{"pump-1", 0, {Blue, Red}},
                  {"pump-2", -6, {Red, Yellow}},
                  {"pump-3", -12, {Blue, Yellow}},
                  {"pump-4", -18, {Blue, Red, Yellow}}},
        .parking = {{"parking-1", {18.6f, 23.4f}},
                    {"parking-2", {28.2f}},
                    {"parking-3", {33}},
                    {"parking-4", {37.8f}}},
        .entranceRow = 15,
        .exitRow = -23,
        .fence = {{4, -26.5f},
                  {-13.5f, -26.5f},
                  {-13.5f, -9},
                  {-23, -9},
                  {-23, 22},
                  {-36.5f, 22},
                  {-36.5f, 55.5f},
                  {4, 55.5f}},
        .playerStart = {-0.4f, 0, 7.3f},
        .tank = {-3.9f, 0, 7.8f},
        .tanker = {1.95f, 0, 11.9f},
        .plazaCrossingRow = 5.2f,
    };
}

} // namespace Content::SecondPlan
