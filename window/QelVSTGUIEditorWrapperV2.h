// Second editor-window layer: the 30 ms editor timer, the deferred-update timer, the 52-pixel strip above
// the product GUI, one fixed window size, the host's edit brackets and the parameter finder.
#pragma once

#include "pluginterfaces/vst/ivstplugview.h"
#include "window/QelVSTGUIEditorWrapperV1.h"

#include <utility>
#include <vector>

namespace Kelvorn {

class QelVSTGUIEditorWrapperV2 : public QelVSTGUIEditorWrapperV1, public Steinberg::Vst::IParameterFinder {
public:
    static constexpr int32_t kStripHeight = 52;
    static constexpr Steinberg::int32 kEditorTimerMs = 30;

    explicit QelVSTGUIEditorWrapperV2(Steinberg::Vst::EditController* controller, Backend backend = Backend::X11);
    ~QelVSTGUIEditorWrapperV2() override;

    // False when max is smaller than min on either axis; an open window is brought into the limits (the
    // host is asked for the size).
    virtual bool setSizeLimits(const QelPoint& min, const QelPoint& max);

    // VSTGUIEditor
    bool open(void* parent, const char* platformType) override;
    void close() override;
    void onEditorTimer() override;
    // The SDK editor's own brackets do nothing: the control listener sends them, once per edit.
    bool beginEdit(Steinberg::int32) override { return false; }
    bool endEdit(Steinberg::int32) override { return false; }

    // IPlugView
    Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override;

    // Control listener: a gesture's begin and end reach the host on its parameter id, never for a
    // control that stands for no host parameter.
    void controlBeginEdit(guikit::Control* control) override;
    void controlEndEdit(guikit::Control* control) override;

    // IParameterFinder: the window names no parameter under the mouse.
    Steinberg::tresult PLUGIN_API findParameter(Steinberg::int32 xPos, Steinberg::int32 yPos,
                                                Steinberg::Vst::ParamID& resultTag) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return VSTGUIEditor::addRef(); }
    Steinberg::uint32 PLUGIN_API release() override { return VSTGUIEditor::release(); }

    // Host edits still open (a gesture whose release has not come), by control.
    size_t getOpenGestureCount() const { return openGestures.size(); }

protected:
    // The host parameter a gesture on this control edits, or -1 for none.
    virtual int32_t gestureParameter(guikit::Control* control) const;
    // Host begin and end of an edit; the VST 3 layer sends them, the lower layers have no host.
    virtual void hostBeginEdit(int32_t id);
    virtual void hostEndEdit(int32_t id);
    // A gesture of a control is open on this parameter.
    bool hasOpenGesture(int32_t id) const;
    // Ends every open gesture (the window closes under a drag).
    void endOpenGestures();
    // The window takes a size the host granted, at its current scale.
    void sizeGranted(const Steinberg::ViewRect& size) override;
    // The deferred-update timer runs on the run loops that open views offer.
    void runLoopStarted(Steinberg::Linux::IRunLoop* loop) override;
    void runLoopStopping(Steinberg::Linux::IRunLoop* loop) override;

    QelPoint minSize;
    QelPoint maxSize;

private:
    std::vector<std::pair<guikit::Control*, int32_t>> openGestures;
    Steinberg::Linux::IRunLoop* offeredRunLoop = nullptr;
};

} // namespace Kelvorn
