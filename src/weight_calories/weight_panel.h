#pragma once

#include <vector>

#include "platform/panel.h"

/// Body-mass index, weight verdict and calorie needs, in boxes bound to the weight-analysis record.
class WeightPanel : public Panel {
public:
    WeightPanel(Panel& parent, DataSource& record);

    /// The need against which the day's meals are held; it is there also while the panel is hidden.
    const Box& dailyNeed() const { return *dailyNeed_; }

private:
    void addInputs();
    void addResults();
    void AnalyseWeight();
    double activityFactor() const;

    DataSource& record_;
    Box* weight_ = nullptr;
    Box* wrist_ = nullptr;
    Box* sex_ = nullptr;
    Box* height_ = nullptr;
    Box* age_ = nullptr;
    std::vector<Option*> activities_;
    Label* indexCaption_ = nullptr;
    Box* index_ = nullptr;
    Box* verdict_ = nullptr;
    Box* minimumNeed_ = nullptr;
    Box* dailyNeed_ = nullptr;
    std::vector<QWidget*> shownByAnalysis_;
};
