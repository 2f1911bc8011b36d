// Transport of the current VST 3 block, offered to the effect as a QelTimeInfo.
#pragma once

#include "dsp/QelBaseAudioProcessor.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"

namespace Kelvorn {

// Owned by the processor binding, which points it at the host's ProcessContext at the start of
// each processed block and clears it in set-up, activation and initialisation. Audio thread only.
class QelVST3MasterAudioEffect : public QelMasterAudioProcessor {
public:
    ~QelVST3MasterAudioEffect() override = default;
    // Null without a context; otherwise every field is refilled from it. The filter is ignored.
    QelTimeInfo* getTimeInfo(int32_t filter) override;
    // The operating system's monotonic tick count.
    uint32_t getTickCount() override;
    // Stores the pointer only; null is allowed.
    virtual void setProcessContext(const Steinberg::Vst::ProcessContext* processContext);

    // Fills a record from a host context: every carried field, `flags` = the host's state word.
    static void fillTimeInfo(const Steinberg::Vst::ProcessContext& processContext, QelTimeInfo& timeInfo);

private:
    const Steinberg::Vst::ProcessContext* context = nullptr; // not owned; valid during one process call
    QelTimeInfo info;
};

} // namespace Kelvorn
