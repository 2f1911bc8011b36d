// Stereo level stage of the delay: saturation, a soft-knee feedback limiter and a peak band limiter.
#pragma once

// The effect owns two: one runs saturation and limiter, the other the band limiter. Settings written
// between calls (enable, drive, levelScale) glide in through a 0.1-second smoother inside each call.
struct DynamicsStage {
    DynamicsStage();

    void reset();
    void setAttack(double value);  // 0..1: 1 to 100 ms
    void setRelease(double value); // 0..1: 0.1 to 1 s

    void processSaturation(double* left, double* right);
    void processLimiter(double* left, double* right);
    void processBandLimiter(double* left, double* right);

    // Set by the effect; call reset after changing sampleRate.
    double sampleRate = 44100.0;
    double enable = 1.0;
    double drive = 1.0;              // detector drive, 20^(1 - drive setting)
    double bandValue = 0.88;         // band hold setting, 0..1
    double bandSeconds = 0.43651583224016; // 1000^bandValue * 0.001
    double levelScale = 1.0;         // 1 / (reference gain * 0.7071)

    double smoothCoef = 0.0;
    double releaseValue = 0.5, releaseSeconds = 0.0, releaseCoefHalf = 0.0, releaseCoef = 0.0;
    double enableSmoothed = 1.0, driveSmoothed = 1.0;
    double attackValue = 0.5, attackSeconds = 0.0, attackCoefQuarter = 0.0, attackCoefSlow = 0.0;
    double levelSmoothed = 1.0;
    double envelopeL = 0.25, envelopeR = 0.25, gainStateL = 0.25, gainStateR = 0.25;
    double meterL = 1.0, meterR = 1.0; // gain in force, 1.0 = no reduction
    double meterRelease = 0.0;
    double detectorL = 0.01, detectorR = 0.01; // last output level, fed back to the detector
    double bandGainL = 1.0, bandGainR = 1.0;

private:
    void smoothSettings();
};
