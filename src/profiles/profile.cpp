/*
 * Places injections on a half-hour grid, spreads their units along a reference action and adds up
 * the spreads.
 */
#include "profiles/profile.h"

#include <cmath>

#include "data/rounding.h"

std::optional<int> slotAt(double hours) {
    const double slot = hours * 2;
    // 1.5 hours gives slot 3 and 48 gives 96, the last; NaN fails the floor comparison.
    if (slot < 0 || slot >= slotCount || slot != std::floor(slot))
        return std::nullopt;
    return static_cast<int>(slot);
}

Profile spread(int injectionSlot, double units, const ReferenceProfile& reference) {
    Profile profile{};
    int slot = injectionSlot;
    for (const std::optional<double>& share : reference) {
        // An empty share is not equal to 0, so a gap passes on.
        if (++slot == slotCount || share == 0)
            break;
        profile[slot] = units * share.value_or(0);
    }
    return profile;
}

std::optional<Profile> SumProfileTotals(std::span<const Profile> spreads) {
    Profile totals{};
    for (int slot = 0; slot < slotCount; ++slot) {
        for (const Profile& profile : spreads)
            totals[slot] += profile[slot];
        if (!allFinite({roundTo(totals[slot], 2)}))
            return std::nullopt;
    }
    return totals;
}
