#pragma once

#include "platform/panel.h"

/// The user's list of physical loads, with the minutes of each that burn the day's surplus.
class PhysicalLoadsPanel : public Panel {
public:
    PhysicalLoadsPanel(Panel& parent, DataSource& loads);

    /// Gives every load its duration and shows the panel.
    void suggestFor(double surplusKcal);

private:
    DataSource& loads_;
};
