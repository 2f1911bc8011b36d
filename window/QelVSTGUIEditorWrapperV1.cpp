// First editor-window layer: engine operations, open and close, the control listener.
#include "window/QelVSTGUIEditorWrapperV1.h"

#include "gui/engine/QelBaseEditor.h"
#include "gui/toolkit/CQelBitmap.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/PlatformFrame.h"
#include "window/QelFrame.h"
#include "window/QelProductEditorFactory.h"

namespace Kelvorn {

namespace {

// Opaque dark grey, painted behind the content when the frame opens and again whenever a
// background is set.
constexpr guikit::Color kFrameBackground{30, 30, 30, 255};

} // namespace

QelVSTGUIEditorWrapperV1::QelVSTGUIEditorWrapperV1(Steinberg::Vst::EditController* controller, Backend backend)
    : VSTGUIEditor(controller, nullptr, backend)
{
    // The window owns what the maker returns and deletes it in the destructor. A maker that
    // returns null makes every later open fail.
    productEditor = createProductEditor(this);
}

QelVSTGUIEditorWrapperV1::~QelVSTGUIEditorWrapperV1()
{
    delete productEditor;
    productEditor = nullptr;
}

QelFrame* QelVSTGUIEditorWrapperV1::getQelFrame() const
{
    // openFrame only ever stores a QelFrame here; the result is null while the window is closed.
    return static_cast<QelFrame*>(frame);
}

void QelVSTGUIEditorWrapperV1::setBackgroundBitmap(QelBitmap* bitmap)
{
    // Like most engine calls here, this does nothing before open or after close, because it needs
    // both the frame and the content container.
    if (frame == nullptr || content == nullptr)
        return;
    frame->setBackgroundColor(kFrameBackground);
    content->setBackground(CQelBitmapWrapper::kitBitmapOf(bitmap));
}

void QelVSTGUIEditorWrapperV1::setBackgroundBitmapId(int32_t resourceId)
{
    if (frame == nullptr || content == nullptr)
        return;
    frame->setBackgroundColor(kFrameBackground);
    auto* bitmap = new CQelBitmap(resourceId);
    content->setBackground(bitmap);
    bitmap->forget(); // the container keeps its own reference
}

void QelVSTGUIEditorWrapperV1::addViewContainer(QelViewContainer* container)
{
    // A container that createViewContainer did not make is not a CQelViewContainerWrapper, so it
    // is ignored without error.
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    // The container takes over the view's reference; removing hands it back, so the view lives on.
    if (content != nullptr && wrapper != nullptr && wrapper->getView() != nullptr)
        content->addView(wrapper->getView());
}

void QelVSTGUIEditorWrapperV1::removeViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    if (content != nullptr && wrapper != nullptr && wrapper->getView() != nullptr)
        content->removeView(wrapper->getView(), false);
}

QelViewContainer* QelVSTGUIEditorWrapperV1::createViewContainer(const QelRect& rect)
{
    // Before open there is nowhere to put a container, so the product editor gets null.
    if (frame == nullptr)
        return nullptr;
    auto* view = new CQelViewContainer(toKitRect(rect));
    view->setMouseableArea(toKitRect(rect));
    return new CQelViewContainerWrapper(this, view, this, false);
}

bool QelVSTGUIEditorWrapperV1::containsViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    return content != nullptr && wrapper != nullptr && wrapper->getView() != nullptr &&
           content->isChild(wrapper->getView(), false);
}

QelBitmap* QelVSTGUIEditorWrapperV1::createBitmap(int32_t resourceId, int32_t source)
{
    // Only source 0 yields a bitmap; any other source gives null.
    return source == 0 ? new CQelBitmapWrapper(resourceId) : nullptr;
}

QelPoint* QelVSTGUIEditorWrapperV1::getMousePosition(QelPoint* where)
{
    // Scaled by mouseScale, so (100, 40) at scale 2.0 reads (200, 80). A null pointer is returned
    // untouched.
    if (where != nullptr)
        *where = QelPoint(mousePosition.x * mouseScale, mousePosition.y * mouseScale);
    return where;
}

int32_t* QelVSTGUIEditorWrapperV1::getMouseButtons(int32_t* buttons)
{
    if (buttons != nullptr)
        *buttons = mouseInFrame ? (buttonState & 0x7FE) : 0;
    return buttons;
}

// At this layer an edit goes nowhere; QelVST3EditorWrapper overrides it to reach the controller
// and the host.
void QelVSTGUIEditorWrapperV1::performParameterEdit(int32_t, double) {}

void QelVSTGUIEditorWrapperV1::setEditorSize(int32_t width, int32_t height)
{
    // Outside a popup this layer ignores the request. During one, setEditorSize(800, 600) is kept
    // as the rectangle from (0, 0) to (800, 600), and a later request replaces it.
    if (popupOpen)
        pendingSize = QelRect::fromCorners(0.0, 0.0, width, height);
}

void QelVSTGUIEditorWrapperV1::setPopupOpen(bool open)
{
    if (open) {
        // A new popup drops any size left over from an earlier one.
        popupOpen = true;
        pendingSize = QelRect();
        return;
    }
    popupOpen = false;
    // Cleared and popupOpen reset before the call, so the virtual setEditorSize applies the size
    // instead of storing it again.
    const QelRect pending = pendingSize;
    pendingSize = QelRect();
    // Applied once; a request with no area is dropped.
    if (pending.getWidth() > 0.0 && pending.getHeight() > 0.0)
        setEditorSize(static_cast<int32_t>(pending.getWidth()), static_cast<int32_t>(pending.getHeight()));
}

void QelVSTGUIEditorWrapperV1::invalidateFrame()
{
    if (frame != nullptr)
        frame->invalidateAll();
}

void QelVSTGUIEditorWrapperV1::parameterChanged(int32_t id, double value)
{
    if (productEditor != nullptr)
        productEditor->parameterChanged(id, value);
}

void QelVSTGUIEditorWrapperV1::setPresetManager(QelPresetManager*) {}

bool QelVSTGUIEditorWrapperV1::open(void* parent, const char*)
{
    if (productEditor == nullptr)
        return false;
    // Frame and content both take the product editor's rectangle.
    const QelRect& r = productEditor->editorRect;
    return openFrame(parent, r, r);
}

bool QelVSTGUIEditorWrapperV1::openFrame(void* parent, const QelRect& frameRect, const QelRect& contentRect)
{
    // A second open while a frame exists fails instead of making another frame.
    if (frame != nullptr)
        return false;
    std::unique_ptr<guikit::PlatformFrame> platform = makePlatformFrame(parent);
    if (!platform)
        return false;
    editorRect = QelRect::fromCorners(frameRect.left, frameRect.top, frameRect.right, frameRect.bottom);
    auto* qelFrame = new QelFrame(toKitRect(editorRect), this);
    qelFrame->setBackgroundColor(kFrameBackground);
    frame = qelFrame;
    frame->open(std::move(platform));
    const guikit::Rect contentSize = toKitRect(contentRect);
    content = new guikit::ViewContainer(contentSize);
    content->setMouseableArea(contentSize);
    frame->addView(content);
    // Opened only after the content container is in the frame, so the containers the product
    // editor creates and adds have somewhere to go.
    productEditor->open();
    nativeWindow = frame->getPlatformFrame();
    return true;
}

void QelVSTGUIEditorWrapperV1::close()
{
    nativeWindow = nullptr;
    // The product editor closes first, while the frame and content still exist for it to remove
    // its containers from.
    if (productEditor != nullptr)
        productEditor->close();
    if (frame != nullptr) {
        guikit::Frame* closing = frame;
        // Cleared before the frame closes, so engine calls made during teardown see no frame and
        // return early.
        frame = nullptr;
        content = nullptr;
        forgetPlatformFrame();
        closing->close();
    }
    // Hover and tooltip state is reset so the next open does not start from a stale view or
    // countdown.
    mouseInFrame = false;
    hoverView = nullptr;
    tooltipShown = false;
    stillTicks = 0;
}

void QelVSTGUIEditorWrapperV1::valueChanged(guikit::Control* control)
{
    // Each control's tag and value are passed on unchanged, with the value widened to double.
    if (productEditor != nullptr && control != nullptr)
        productEditor->valueChanged(control->getTag(), static_cast<double>(control->getValue()));
}

} // namespace Kelvorn
