// Dry and wet gains of the equal-power mix, times the output gain.
#pragma once

#include <cmath>

// Recomputed only when the mix or the output gain has moved: once the smoothers have settled, the
// sine and cosine are skipped.
class EqualPowerMix {
public:
    void update(double mix, double outputGain)
    {
        if (mix == forMix && outputGain == forGain)
            return;
        forMix = mix;
        forGain = outputGain;
        const double angle = mix * kQuarterTurn;
        dryGain = std::cos(angle) * outputGain;
        wetGain = std::sin(angle) * outputGain;
    }
    double dry() const { return dryGain; }
    double wet() const { return wetGain; }

private:
    static constexpr double kQuarterTurn = 1.5707963705062866; // pi / 2 in single precision
    double dryGain = 0.0, wetGain = 0.0;
    double forMix = -1.0, forGain = -1.0; // the values the gains belong to
};
