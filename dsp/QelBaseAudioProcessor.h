// Host-neutral interfaces between the effect and its host binding, so the effect never sees the SDK.
#pragma once

#include <cstdint>

#include "dsp/QelTimeInfo.h"

// What the effect asks of its host: the transport of the current block.
class QelMasterAudioProcessor {
public:
    virtual ~QelMasterAudioProcessor() = default;
    // Null when the host gave no transport for this block. `filter` names the flag bits the caller
    // needs; callers still test `flags` themselves. Valid until the next call.
    virtual QelTimeInfo* getTimeInfo(int32_t filter) = 0;
    // Milliseconds of a monotonic clock: 32 bits, wrapping, differences taken as unsigned 32-bit
    // numbers. Read on the audio thread, so it never blocks.
    virtual uint32_t getTickCount() = 0;
};

// What the host binding asks of the effect. Audio-thread calls: the process operations,
// setParameter and getOutputParameter.
//
// Channel tables: inputs[0..3] are main left, main right, side-chain left, side-chain right;
// outputs[0..1] are left and right. An entry is null where the bus layout has no such channel
// (mono main input, no or mono side-chain, mono output); inputs[0] and outputs[0] always exist.
class QelBaseAudioProcessor {
public:
    virtual ~QelBaseAudioProcessor() = default;

    virtual void process32(float** inputs, float** outputs, int32_t numSamples) = 0;
    virtual void process64(double** inputs, double** outputs, int32_t numSamples) = 0;
    virtual void processBypassed32(float** inputs, float** outputs, int32_t numSamples) = 0;
    virtual void processBypassed64(double** inputs, double** outputs, int32_t numSamples) = 0;
    virtual int32_t getLatencySamples() = 0;
    // A negative value means an endless tail.
    virtual int32_t getTailSamples() = 0;
    virtual void setSampleRate(double sampleRate) = 0;
    virtual void reset() = 0;
    virtual bool canProcess32() = 0;
    virtual bool canProcess64() = 0;
    // id: a ParameterId; value: normalised 0..1.
    virtual void setParameter(int32_t id, double value) = 0;
    // True when id is an output and *value was written.
    virtual bool getOutputParameter(int32_t id, double* value) = 0;

    // Not owned. Set by the binding right after construction, before any other call.
    QelMasterAudioProcessor* host = nullptr;
};
