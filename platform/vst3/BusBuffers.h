// Safe access to the host's per-bus channel buffers of one process call.
#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"

namespace Kelvorn {

// Sample type selects the 32-bit or the 64-bit view of the buffers.
template <typename Sample> Sample** channelBuffersOf(Steinberg::Vst::AudioBusBuffers& bus);
template <> inline float** channelBuffersOf<float>(Steinberg::Vst::AudioBusBuffers& bus)
{
    return bus.channelBuffers32;
}
template <> inline double** channelBuffersOf<double>(Steinberg::Vst::AudioBusBuffers& bus)
{
    return bus.channelBuffers64;
}

// The buffer of one channel, or null when the block has no such bus or channel (or the host gave none).
template <typename Sample>
Sample* channelOf(Steinberg::Vst::AudioBusBuffers* buses, Steinberg::int32 numBuses, Steinberg::int32 bus,
                  Steinberg::int32 channel)
{
    if (!buses || bus < 0 || bus >= numBuses)
        return nullptr;
    Steinberg::Vst::AudioBusBuffers& b = buses[bus];
    Sample** channels = channelBuffersOf<Sample>(b);
    if (!channels || channel < 0 || channel >= b.numChannels)
        return nullptr;
    return channels[channel];
}

// Writes zeros to every channel buffer of every bus that has one.
template <typename Sample>
void clearAllChannels(Steinberg::Vst::AudioBusBuffers* buses, Steinberg::int32 numBuses, Steinberg::int32 numSamples)
{
    if (!buses || numSamples <= 0)
        return;
    for (Steinberg::int32 bus = 0; bus < numBuses; ++bus)
        for (Steinberg::int32 channel = 0; channel < buses[bus].numChannels; ++channel)
            if (Sample* samples = channelOf<Sample>(buses, numBuses, bus, channel))
                for (Steinberg::int32 i = 0; i < numSamples; ++i)
                    samples[i] = Sample(0);
}

} // namespace Kelvorn
