// Third editor-window layer: the preset bar's place in the window, its operations and the relays to it.
#include "window/QelVSTGUIEditorWrapperV4_PresetBar.h"

#include "gui/engine/QelBaseEditor.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/Frame.h"
#include "platform/os/FileChooser.h"
#include "presetbar/PresetBarScaleOptionMenuHandler.h"

namespace Kelvorn {

QelVSTGUIEditorWrapperV4_PresetBar::QelVSTGUIEditorWrapperV4_PresetBar(Steinberg::Vst::EditController* controller,
                                                                       Backend backend)
    : QelVSTGUIEditorWrapperV2(controller, backend), QelPresetBarEditor(this)
{}

QelVSTGUIEditorWrapperV4_PresetBar::~QelVSTGUIEditorWrapperV4_PresetBar() = default;

int32_t QelVSTGUIEditorWrapperV4_PresetBar::productWidth() const
{
    return productEditor != nullptr ? static_cast<int32_t>(productEditor->editorRect.right) : 0;
}

int32_t QelVSTGUIEditorWrapperV4_PresetBar::productHeight() const
{
    return productEditor != nullptr ? static_cast<int32_t>(productEditor->editorRect.bottom) : 0;
}

void QelVSTGUIEditorWrapperV4_PresetBar::setHintsState(bool on)
{
    hintsState = on ? 1 : 0;
}

namespace {

std::string textOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// Runs the chooser (modal) and copies one chosen path that fits the bar's buffer; result untouched otherwise.
bool chooseInto(const FileChooserRequest& request, char* result)
{
    const std::optional<std::string> chosen = getFileChooser().choose(request);
    return chosen && copyChosenPath(*chosen, result, QelPresetBarEditor::kFileDialogPathSize);
}

} // namespace

bool QelVSTGUIEditorWrapperV4_PresetBar::openFileDialog(const char* title, const char* folder, const char* extension,
                                                        const char* description, char* result)
{
    if (frame == nullptr || result == nullptr)
        return false;
    FileChooserRequest request;
    request.title = textOrEmpty(title);
    request.folder = textOrEmpty(folder);
    request.extension = textOrEmpty(extension);
    request.description = textOrEmpty(description);
    return chooseInto(request, result);
}

bool QelVSTGUIEditorWrapperV4_PresetBar::saveFileDialog(const char* title, const char* folder, const char* defaultName,
                                                        const char* description, const char* extension, char* result)
{
    if (frame == nullptr || result == nullptr)
        return false;
    FileChooserRequest request;
    request.save = true;
    request.title = textOrEmpty(title);
    request.folder = textOrEmpty(folder);
    request.defaultName = textOrEmpty(defaultName);
    request.description = textOrEmpty(description);
    request.extension = textOrEmpty(extension);
    return chooseInto(request, result);
}

QelViewContainer* QelVSTGUIEditorWrapperV4_PresetBar::createFrameViewContainer(const QelRect& rect)
{
    if (frame == nullptr)
        return nullptr;
    auto* view = new CQelViewContainer(toKitRect(rect));
    view->setMouseableArea(toKitRect(rect));
    frameContainers.push_back(std::make_unique<CQelViewContainerWrapper>(this, view, this, true));
    return frameContainers.back().get();
}

void QelVSTGUIEditorWrapperV4_PresetBar::addViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    if (wrapper == nullptr || wrapper->getView() == nullptr)
        return;
    if (!wrapper->isFrameLevel()) {
        QelVSTGUIEditorWrapperV2::addViewContainer(container);
        return;
    }
    // Above everything the frame holds; the frame takes over the view's reference.
    if (frame != nullptr)
        frame->addView(wrapper->getView());
}

void QelVSTGUIEditorWrapperV4_PresetBar::removeViewContainer(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    if (wrapper == nullptr || wrapper->getView() == nullptr)
        return;
    if (!wrapper->isFrameLevel()) {
        QelVSTGUIEditorWrapperV2::removeViewContainer(container);
        return;
    }
    if (frame != nullptr)
        frame->removeView(wrapper->getView(), false);
}

QelPoint* QelVSTGUIEditorWrapperV4_PresetBar::getMousePosition(QelPoint* where)
{
    if (where != nullptr) {
        const QelPoint& raw = QelVSTGUIEditorWrapperV1::mousePosition;
        *where = QelPoint(raw.x * mouseScale, raw.y * mouseScale - kStripHeight);
    }
    return where;
}

void QelVSTGUIEditorWrapperV4_PresetBar::idle()
{
    QelVSTGUIEditorWrapperV2::idle();
    onIdle();
}

void QelVSTGUIEditorWrapperV4_PresetBar::parameterChanged(int32_t id, double value)
{
    if (productEditor != nullptr)
        productEditor->parameterChanged(id, value);
    QelPresetBarEditor::parameterChanged(id, value);
}

void QelVSTGUIEditorWrapperV4_PresetBar::valueChanged(guikit::Control* control)
{
    if (control == nullptr)
        return;
    const int32_t tag = control->getTag();
    const double value = control->getValue();
    QelPresetBarEditor::valueChanged(tag, value);
    if (productEditor != nullptr)
        productEditor->valueChanged(tag, value);
}

void QelVSTGUIEditorWrapperV4_PresetBar::setPresetManager(QelPresetManager* presetManager)
{
    manager = presetManager;
}

bool QelVSTGUIEditorWrapperV4_PresetBar::open(void* parent, const char* platformType)
{
    if (productEditor == nullptr)
        return false;
    if (!QelVSTGUIEditorWrapperV2::open(parent, platformType))
        return false;
    // The window's zoom outlives its frames, and the view kept the zoomed size that the host has given
    // its new window: the new frame shows that zoom before the bar builds into it.
    takeTarget(zoomTarget(zoom));
    QelPresetBarEditor::open(productWidth(), productHeight());
    return true;
}

void QelVSTGUIEditorWrapperV4_PresetBar::close()
{
    releaseZoomMenuPackage();
    // The bar lets go first (its pop-up objects may point into its views), then its hidden pop-ups go,
    // then the frame with everything it shows.
    QelPresetBarEditor::close();
    presetMenuOpen = false;
    configMenuOpen = false;
    for (const auto& container : frameContainers)
        if (guikit::View* view = container->getView(); view != nullptr && view->getParentView() == nullptr)
            view->forget();
    QelVSTGUIEditorWrapperV2::close();
    frameContainers.clear();
}

void QelVSTGUIEditorWrapperV4_PresetBar::releaseZoomMenuPackage()
{
    if (zoomMenuHandler == nullptr)
        return;
    // The zoom menu's two layers came from createViewContainer, whose wrappers belong to the caller and never
    // own their views. An open package goes with the frame; a shut one hangs in no tree and goes now (the
    // list's layer inside the catchers' one, unless the package was left half built).
    auto* catchers = dynamic_cast<CQelViewContainerWrapper*>(zoomMenuHandler->getCatcherLayer());
    auto* list = dynamic_cast<CQelViewContainerWrapper*>(zoomMenuHandler->getMenuLayer());
    const auto loose = [](CQelViewContainerWrapper* layer) {
        return layer != nullptr && layer->getView() != nullptr && layer->getView()->getParentView() == nullptr;
    };
    const bool listLoose = loose(list);
    if (loose(catchers))
        catchers->getView()->forget();
    if (listLoose)
        list->getView()->forget();
    zoomMenuHandler->forgetPackage();
    delete catchers;
    delete list;
}

} // namespace Kelvorn
