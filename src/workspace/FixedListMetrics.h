// Block heights by the display's rules with fixed metrics: 16-pixel lines, a
// one-line edit line, no graph window; a string answer is taken to wrap every
// 26 characters (156 pixels at 6 per character) since nothing is measured.
// answerRows follows the given format settings' current slot (1 without).
#pragma once
#include "workspace/ListMetrics.h"

struct FormatSettings;

class FixedListMetrics : public ListMetrics {
public:
    static constexpr int LineHeight = 16;
    static constexpr int FullArea = 180;

    explicit FixedListMetrics(const FormatSettings* settings = nullptr, int area = FullArea)
        : settings_(settings), area_(area) {}
    int blockHeight(const Block& block, bool isActive) const override;
    int listAreaHeight() const override { return area_; }
    void setListAreaHeight(int area) { area_ = area; }

private:
    const FormatSettings* settings_;
    int area_;
};
