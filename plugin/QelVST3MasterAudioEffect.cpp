// Transport of the current VST 3 block, offered to the effect as a QelTimeInfo.
#include "plugin/QelVST3MasterAudioEffect.h"

#include "platform/os/TickClock.h"

namespace Kelvorn {

using Steinberg::Vst::ProcessContext;

// The effect tests the host's own bits; keep our names in step with the SDK's.
static_assert(QelTimeInfo::kProjectTimeMusicValid == ProcessContext::kProjectTimeMusicValid);
static_assert(QelTimeInfo::kTempoValid == ProcessContext::kTempoValid);

uint32_t QelVST3MasterAudioEffect::getTickCount()
{
    return SystemTickClock::instance().nowMs();
}

void QelVST3MasterAudioEffect::fillTimeInfo(const ProcessContext& c, QelTimeInfo& t)
{
    t.samplePosition = static_cast<double>(c.projectTimeSamples);
    t.sampleRate = c.sampleRate;
    t.systemTime = static_cast<double>(c.systemTime);
    t.musicalPosition = c.projectTimeMusic;
    t.tempo = c.tempo;
    t.barStartPosition = c.barPositionMusic;
    t.cycleStart = c.cycleStartMusic;
    t.cycleEnd = c.cycleEndMusic;
    t.timeSigNumerator = c.timeSigNumerator;
    t.timeSigDenominator = c.timeSigDenominator;
    t.smpteOffset = c.smpteOffsetSubframes;
    t.frameRate = static_cast<int32_t>(c.frameRate.framesPerSecond);
    t.samplesToNextClock = c.samplesToNextClock;
    t.flags = c.state;
}

QelTimeInfo* QelVST3MasterAudioEffect::getTimeInfo(int32_t /*filter*/)
{
    if (context == nullptr)
        return nullptr;
    fillTimeInfo(*context, info);
    return &info;
}

void QelVST3MasterAudioEffect::setProcessContext(const ProcessContext* processContext)
{
    context = processContext;
}

} // namespace Kelvorn
