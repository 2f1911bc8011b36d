// The VST 3 edit controller binding on the SDK's EditControllerEx1.
#include "plugin/QelVST3ControllerWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "parameters/ParameterTable.h"
#include "platform/vst3/HostCallGuard.h"
#include "platform/vst3/StateStream.h"
#include "plugin/QelParameterChangeListener.h"
#include "plugin/QelVST3ParameterWrapper.h"
#include "plugin/QelVST3UnitParameter.h"
#include "plugin/QelVantorTavine_v2Controller.h"
#include "pluginterfaces/base/ibstream.h"
#include "presets/FactoryBank.h"
#include "presets/GlobalSettings.h"
#include "presets/PresetFileLoader.h"
#include "presets/QelPresetManager.h"

namespace Kelvorn {

using namespace Steinberg;

namespace {

constexpr int32_t kEditorListCapacity = 10;

bool inUnitRange(double value)
{
    return value >= 0.0 && value <= 1.0;
}

// Scoped marking of a change as the host's.
class HostChangeScope {
public:
    HostChangeScope(bool& flag, bool value) : flag(flag), previous(flag) { flag = value; }
    ~HostChangeScope() { flag = previous; }
    HostChangeScope(const HostChangeScope&) = delete;
    HostChangeScope& operator=(const HostChangeScope&) = delete;

private:
    bool& flag;
    bool previous;
};

} // namespace

QelVST3ControllerWrapper::QelVST3ControllerWrapper()
{
    editors.reserve(kEditorListCapacity);
}

QelVST3ControllerWrapper::~QelVST3ControllerWrapper()
{
    // Both write shared settings as they go: nothing they throw may leave a destructor.
    guardCleanup([this] { productController.reset(); });
    guardCleanup([this] { presetManager.reset(); });
}

FUnknown* QelVST3ControllerWrapper::createInstance(void*)
{
    return static_cast<Vst::IEditController*>(new QelVST3ControllerWrapper());
}

tresult PLUGIN_API QelVST3ControllerWrapper::initialize(FUnknown* context)
{
    // A second call finds the context already held (or, for a host that gave none, the product
    // controller already made) and changes nothing.
    if (productController)
        return kResultFalse;
    return guardHostCall([&] { return setUp(context); });
}

tresult QelVST3ControllerWrapper::setUp(FUnknown* context)
{
    const tresult result = EditControllerEx1::initialize(context);
    if (result != kResultOk)
        return result;
    registerParameters();
    heartbeat = 0.0;
    lastHeartbeat = 0.0;
    stallTicks = 0;
    // The product controller's constructor already edits parameters; with no product controller
    // and no preset manager yet, those calls only set the host parameter objects.
    productController = std::make_unique<QelVantorTavine_v2Controller>(this);
    presetManager = std::make_unique<QelPresetManager>(this);
    gPresetFileLoader = loadLegacyPresetFile;
    return kResultOk;
}

void QelVST3ControllerWrapper::registerParameters()
{
    double factoryDefaults[kEffectParameterCount] = {};
    getFactoryPreset(0, factoryDefaults, nullptr, nullptr);
    for (int32_t id = 0; id < kParameterTableSize; ++id) {
        const int32_t flags = getParameterFlags(id);
        if (flags == 0)
            continue;
        char name[kParameterNameSize] = {};
        char shortName[kParameterShortNameSize] = {};
        getParameterName(id, name);
        getParameterShortName(id, shortName);
        const double defaultValue = id < kEffectParameterCount ? factoryDefaults[id] : getParameterDefault(id);
        int32 hostFlags = 0;
        if (flags & kParamHidden)
            hostFlags = Vst::ParameterInfo::kIsHidden;
        else if (flags & kParamReadOnly)
            hostFlags = Vst::ParameterInfo::kIsReadOnly;
        else if (flags & kParamAutomatable)
            hostFlags = Vst::ParameterInfo::kCanAutomate;
        auto* parameter = new QelVST3ParameterWrapper(static_cast<Vst::ParamID>(id), name, shortName, " ", hostFlags,
                                                      defaultValue, getParameterStepCount(id));
        parameter->setUnitID(Vst::kRootUnitId);
        parameters.addParameter(parameter);
    }
    parameters.addParameter(new QelVST3UnitParameter(
        u"Bypass", 1, Vst::ParameterInfo::kCanAutomate | Vst::ParameterInfo::kIsBypass, kHostBypass));
    parameters.addParameter(
        new QelVST3UnitParameter(u"Processing", 0, Vst::ParameterInfo::kIsReadOnly, kProcessingHeartbeat));
}

tresult PLUGIN_API QelVST3ControllerWrapper::terminate()
{
    guardCleanup([this] { productController.reset(); });
    guardCleanup([this] { presetManager.reset(); });
    return guardHostCall([this] { return EditControllerEx1::terminate(); });
}

tresult QelVST3ControllerWrapper::routeParameterChange(int32_t id, double value)
{
    // A NaN from anywhere would reach the presets and every state written afterwards.
    if (std::isnan(value))
        value = 0.0;
    tresult result = kResultOk;
    const int32_t flags = getParameterFlags(id);
    if ((flags & (kParamAutomatable | kParamHidden)) != 0 || id == kHostBypass) {
        if (Vst::Parameter* parameter = getParameterObject(static_cast<Vst::ParamID>(id)))
            parameter->setNormalized(value);
        else
            result = kResultFalse;
    }
    if (id == kProcessingHeartbeat) {
        heartbeat = value;
        return result;
    }
    if (productController) {
        productController->setHostChange(hostChange);
        productController->setParamNormalized(id, value);
        productController->setHostChange(false);
    }
    if (presetManager) {
        if ((flags & kParamInPreset) != 0)
            presetManager->onParameterChange(id, value);
        if (id == kHostBypass)
            presetManager->hostBypass = value >= 0.5 ? 1 : 0;
    }
    notifyEditors(id, value);
    return result;
}

tresult PLUGIN_API QelVST3ControllerWrapper::setParamNormalized(Vst::ParamID id, Vst::ParamValue value)
{
    HostChangeScope scope(hostChange, true);
    return guardHostCall([&] { return routeParameterChange(static_cast<int32_t>(id), value); });
}

void QelVST3ControllerWrapper::performUserEdit(int32_t id, double value)
{
    {
        HostChangeScope scope(hostChange, false);
        routeParameterChange(id, value);
    }
    performEdit(static_cast<Vst::ParamID>(id), value);
}

void QelVST3ControllerWrapper::editParameter(int32_t id, double value)
{
    // Re-entry through our own routing (the product controller, an editor) is dropped.
    if (editing)
        return;
    editing = true;
    if ((getParameterFlags(id) & kParamAutomatable) != 0 || id == kHostBypass) {
        const auto tag = static_cast<Vst::ParamID>(id);
        beginEdit(tag);
        routeParameterChange(id, value);
        performEdit(tag, value);
        endEdit(tag);
    } else {
        routeParameterChange(id, value);
    }
    editing = false;
}

void QelVST3ControllerWrapper::notifyEditors(int32_t id, double value)
{
    // Index walk: a listener may attach or remove editors while it is told.
    for (std::size_t i = 0; i < editors.size(); ++i)
        if (editors[i].listener != nullptr)
            editors[i].listener->parameterChanged(id, value);
}

void QelVST3ControllerWrapper::watchHeartbeat()
{
    if (heartbeat == lastHeartbeat) {
        if (++stallTicks >= kStallTickLimit) {
            stallTicks = 0;
            if (productController)
                productController->setParamNormalized(kAudioStalled, 1.0);
            notifyEditors(kAudioStalled, 1.0);
        }
    } else {
        stallTicks = 0;
    }
    lastHeartbeat = heartbeat;
}

tresult PLUGIN_API QelVST3ControllerWrapper::setComponentState(IBStream* stream)
{
    return guardHostCall([&] { return readComponentState(stream); });
}

tresult QelVST3ControllerWrapper::readComponentState(IBStream* stream)
{
    if (stream == nullptr)
        return kResultOk;
    HostChangeScope scope(hostChange, true);
    routeParameterChange(kBeginLoad, 1.0);
    // -1.0 marks a value the processor never received; a failed read skips only that id.
    double value = 0.0;
    for (int32_t id = 0; id < kEffectParameterCount; ++id)
        if (readDoubleLE(*stream, value) && inUnitRange(value))
            routeParameterChange(id, value);
    if (readDoubleLE(*stream, value) && inUnitRange(value))
        routeParameterChange(kHostBypass, value);
    routeParameterChange(kEndLoad, 1.0);
    return kResultOk;
}

tresult PLUGIN_API QelVST3ControllerWrapper::setState(IBStream* stream)
{
    return guardHostCall([&] { return readState(stream); });
}

tresult QelVST3ControllerWrapper::readState(IBStream* stream)
{
    if (stream == nullptr)
        return kResultFalse;
    // The state starts where the host left the stream (a host may keep it inside a larger file)
    // and runs to the stream's end. Positions are only what the host reports: a negative one, an
    // end before the start or a seek that lands elsewhere is refused before anything is read.
    int64 start = -1;
    int64 end = -1;
    if (stream->tell(&start) != kResultOk || start < 0)
        return kResultFalse;
    if (stream->seek(0, IBStream::kIBSeekEnd, &end) != kResultOk || end < start) {
        stream->seek(start, IBStream::kIBSeekSet, nullptr);
        return kResultFalse;
    }
    const int64 size = end - start;
    int64 back = -1;
    const bool returned = stream->seek(start, IBStream::kIBSeekSet, &back) == kResultOk && back == start;
    // Refuse to allocate for anything no state can be.
    if (!returned || size > kMaxStateSize)
        return kResultFalse;
    std::vector<uint8_t> stateData(static_cast<std::size_t>(size));
    int32 read = 0;
    if (size > 0 && (stream->read(stateData.data(), static_cast<int32>(size), &read) != kResultOk || read != size))
        return kResultFalse;
    if (productController)
        productController->loadState(stateData.data(), static_cast<int32_t>(size));
    return kResultOk;
}

tresult PLUGIN_API QelVST3ControllerWrapper::getState(IBStream* stream)
{
    return guardHostCall([&]() -> tresult {
        uint8_t* data = nullptr;
        const int32_t size = productController ? productController->saveState(&data) : 0;
        if (stream == nullptr || size <= 0 || data == nullptr)
            return kResultFalse;
        int32 written = 0;
        if (stream->write(data, size, &written) != kResultOk || written != size)
            return kResultFalse;
        return kResultOk;
    });
}

namespace {
EditorViewFactory gEditorViewFactory = nullptr;
} // namespace

void setEditorViewFactory(EditorViewFactory factory)
{
    gEditorViewFactory = factory;
}

IPlugView* PLUGIN_API QelVST3ControllerWrapper::createView(FIDString name)
{
    if (name == nullptr || std::strcmp(name, Vst::ViewType::kEditor) != 0 || gEditorViewFactory == nullptr)
        return nullptr;
    return gEditorViewFactory(this);
}

void QelVST3ControllerWrapper::editorAttached(Vst::EditorView* editor)
{
    if (auto* listener = dynamic_cast<QelParameterChangeListener*>(editor))
        editors.push_back({editor, listener});
}

void QelVST3ControllerWrapper::editorRemoved(Vst::EditorView* editor)
{
    // The first entry of that view only, as it was attached once per entry.
    const auto found =
        std::find_if(editors.begin(), editors.end(), [editor](const OpenEditor& open) { return open.view == editor; });
    if (editor != nullptr && found != editors.end())
        editors.erase(found);
}

void QelVST3ControllerWrapper::editorDestroyed(Vst::EditorView* editor)
{
    // By now the view is only an EditorView: it is found by address, never by its listener side.
    std::erase_if(editors, [editor](const OpenEditor& open) { return open.view == editor; });
}

void QelVST3ControllerWrapper::writeGlobalSetting(int32_t index, double value)
{
    ::writeGlobalSetting(index, value);
}

void QelVST3ControllerWrapper::readGlobalSetting(int32_t index, double* value)
{
    ::readGlobalSetting(index, value);
}

QelPresetManager* QelVST3ControllerWrapper::getPresetManager()
{
    return presetManager.get();
}

QelBaseParametersController* QelVST3ControllerWrapper::getParametersController()
{
    return productController.get();
}

} // namespace Kelvorn
