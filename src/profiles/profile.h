#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

/// Half hours from 00:00 of the first day to 00:00 of the third, both included.
constexpr int slotCount = 97;

/// Insulin units acting in each slot.
using Profile = std::array<double, slotCount>;

/// The action of one unit in each half hour after the injection. A 0 ends it; an empty cell is a gap.
using ReferenceProfile = std::vector<std::optional<double>>;

/// Nothing for a time off the half-hour grid or outside the two days.
std::optional<int> slotAt(double hours);

/// The action begins in the slot after the injection's own, and is cut off after the last slot.
Profile spread(int injectionSlot, double units, const ReferenceProfile& reference);

/// The slots' totals, added in the order given. Nothing, if one is not finite.
std::optional<Profile> SumProfileTotals(std::span<const Profile> spreads);
