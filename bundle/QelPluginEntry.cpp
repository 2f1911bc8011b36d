// The bundle's plug-in factory: the classes "Vantor Tavine" offers to a VST 3 host.
#include "dsp/QelVantorTavine_v2Effect.h"
#include "platform/vst3/ModuleEntry.h"
#include "platform/vst3/PluginFactory.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "plugin/QelVST3EffectWrapper.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "window/QelVST3EditorWrapper.h"

using namespace Steinberg;

namespace {

// The controller's createView("editor") makes the VST 3 editor window; installed when the library loads.
const bool gEditorViewInstalled = (Kelvorn::setEditorViewFactory(Kelvorn::createEditorView), true);

// The module's own reference; each GetPluginFactory caller gets one more.
Kelvorn::PluginFactory* gFactory = nullptr;

// Handed to setModuleExitHandler on the first GetPluginFactory call; drops the module's own
// reference and nulls the pointer, so a later GetPluginFactory would build a fresh factory.
void releaseFactory()
{
    if (gFactory)
        gFactory->release();
    gFactory = nullptr;
}

FUnknown* createProcessor(void* /*context*/)
{
    auto* wrapper = new Kelvorn::QelVST3EffectWrapper(new QelVantorTavine_v2Effect());
    // Casting through IAudioProcessor names one base, so the FUnknown the host receives is that
    // interface's.
    return static_cast<Vst::IAudioProcessor*>(wrapper);
}

Kelvorn::PluginFactory* buildFactory()
{
    const PFactoryInfo info("Kelvorn", "https://kelvorn.example", "mailto:support@kelvorn.example",
                            PFactoryInfo::kUnicode);
    auto* factory = new Kelvorn::PluginFactory(info);
    TUID cid;
    // One cid buffer serves both classes: it is filled here for the processor, then refilled for
    // the controller once the processor's class info has been built from it.
    Kelvorn::kQelProcessorClassId.toTUID(cid);
    const PClassInfo2 processor(cid, PClassInfo::kManyInstances, kVstAudioEffectClass, "Vantor Tavine",
                                Vst::kDistributable, "Fx|Delay", nullptr, "2.0.0", "VST 3.7.1");
    factory->registerClass(processor, createProcessor);
    Kelvorn::kQelControllerClassId.toTUID(cid);
    const PClassInfo2 controller(cid, PClassInfo::kManyInstances, kVstComponentControllerClass,
                                 "Vantor TavineController", 0, "", nullptr, "2.0.0", "VST 3.7.1");
    factory->registerClass(controller, Kelvorn::QelVST3ControllerWrapper::createInstance);
    return factory;
}

} // namespace

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    if (!gFactory) {
        gFactory = buildFactory();
        // This runs only on the first build, so the exit handler is set once, for the factory it
        // releases.
        Kelvorn::setModuleExitHandler(releaseFactory);
    }
    // Every caller, the first included, gets its own reference on top of the module's.
    gFactory->addRef();
    return gFactory;
}
