// The browser's information line.
#include "presetbar/QelPresetMenuBottomTextInfo.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineView.h"
#include "gui/resources/GuiStatics.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetFolder.h"

#include <cmath>
#include <filesystem>

using namespace presetbar_colors;

namespace {

constexpr const char* kFactoryText = "Factory presets are integral part of the plugin";
constexpr const char* kFactoryTooltip =
    "Factory presets are integral part of the plugin and they are NOT stored as files";
constexpr const char* kUserText = "Show file in Explorer";
constexpr const char* kNoFolderTooltip = "Error while locating the preset file";

// Name of a folder slot in the tree; a slot that getPresetFolder does not find gives an empty
// name, so the path gets a bare "/".
std::string folderName(int32_t tree, int32_t folder)
{
    const QelPresetFolder* found = getPresetFolder(tree, folder);
    return found != nullptr ? found->name : std::string();
}

// A user file's whole name, or the factory preset's name.
std::string entryName(const QelPresetEntry& entry)
{
    if (entry.factoryIndex < 0)
        return entry.fileName;
    // One byte beyond kPresetNameSize and zero-initialised, so the name is terminated even when
    // the factory name fills the whole field.
    char name[kPresetNameSize + 1] = {};
    getFactoryPreset(entry.factoryIndex, nullptr, name, nullptr);
    return name;
}

} // namespace

QelPresetMenuBottomTextInfo::QelPresetMenuBottomTextInfo(const QelRect& rect, int32_t tag)
    : QelCustomControl(rect, tag, nullptr, kQelKindCustom)
{
    compose();
    placeButton();
}

void QelPresetMenuBottomTextInfo::compose()
{
    // Every tree but My presets gets the fixed factory text; only My presets builds a file path
    // for the tooltip.
    if (tree != kMyPresetsTree) {
        copyBoundedText(text, sizeof text, kFactoryText);
        tooltipText = kFactoryTooltip;
    } else {
        copyBoundedText(text, sizeof text, kUserText);
        std::error_code error;
        // The error_code form of exists reports failure through error instead of throwing, so an
        // unreadable path just gives the error tooltip.
        if (gUserPresetFolder.empty() || !std::filesystem::exists(gUserPresetFolder, error)) {
            tooltipText = kNoFolderTooltip;
        } else {
            tooltipText = gUserPresetFolder;
            // getPresetEntry is asked only for slots inside the folder and entry ranges; otherwise
            // found stays null and the tooltip is the bare base folder.
            const bool entryKnown =
                folder >= 0 && folder < kPresetTreeFolderSlots && entry >= 0 && entry < kPresetFolderEntrySlots;
            const QelPresetEntry* found = entryKnown ? getPresetEntry(tree, folder, entry) : nullptr;
            if (entry < 0) {
                // No entry selected: the folder's name is appended, except for folder 0 (All),
                // whose tooltip is the base folder itself.
                if (folder > 0)
                    tooltipText += "/" + folderName(tree, folder);
            } else if (found != nullptr) {
                // In "All" an entry may lie in a sub-folder: its own folder names the path.
                const int32_t fileFolder = folder == 0 ? found->folder : folder;
                // Files of the main folder slot sit directly in the base folder, so no sub-folder
                // is added; an entry Pad in folder 3 gives base/<folder 3 name>/Pad.qel.
                if (fileFolder > 0 && fileFolder != kMainPresetFolderSlot)
                    tooltipText += "/" + folderName(tree, fileFolder);
                tooltipText += "/" + entryName(*found) + ".qel";
            }
        }
    }
    setTooltip(tooltipText.c_str());
}

void QelPresetMenuBottomTextInfo::placeButton()
{
    if (tree == kMyPresetsTree) {
        // The middle of three thirds, laid out as the tree tabs are: width 300 gives floor(292 *
        // 0.333) = 97 and left = rect.left + 102; the height is truncated, so 28 gives 20.
        const double width = std::floor((rect.getWidth() - 8.0) * 0.333);
        const double height = double(int32_t(rect.getHeight() - 8.0));
        const double left = rect.left + 4.0 + width + 1.0;
        buttonRect = QelRect(left, rect.top + 4.0, left + width, rect.top + 4.0 + height);
    } else {
        buttonRect = rect;
    }
}

void QelPresetMenuBottomTextInfo::setTree(int32_t newTree)
{
    tree = newTree;
    update();
}

void QelPresetMenuBottomTextInfo::update()
{
    compose();
    placeButton();
    redraw();
}

void QelPresetMenuBottomTextInfo::setViewSize(const QelRect& newRect)
{
    // The button is derived from rect, so it is placed again after the base class resizes.
    QelCustomControl::setViewSize(newRect);
    placeButton();
    redraw();
}

void QelPresetMenuBottomTextInfo::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    context->setFrameColor(kDark);
    context->setFillColor(kDark);
    drawRoundedFrame(rect, kRoundedFilledAndStroked, context, 4.0);
    context->setFont(gFontPresetBar);
    context->setFontColor(kGrey184);
    // Drawn in grey first; in My presets a hovered button is filled and the text is drawn again on
    // top in the selected colour.
    context->drawString(text, buttonRect, 1);
    if (tree != kMyPresetsTree)
        return;
    // Unhovered, two lines mark the button's left and right edges, each 3 pixels short of top and
    // bottom.
    if (!hover) {
        context->setFrameColor(kHighlightSolid);
        context->setLineWidth(1.0);
        context->drawLine(buttonRect.right, buttonRect.top + 3, buttonRect.right, buttonRect.bottom - 3);
        context->drawLine(buttonRect.left - 1, buttonRect.top + 3, buttonRect.left - 1, buttonRect.bottom - 3);
    } else {
        context->setFillColor(kHighlight);
        drawRoundedFrame(buttonRect, kRoundedFilled, context, 4.0);
        context->setFontColor(kSelectedText);
        context->drawString(text, buttonRect, 1);
    }
}

int32_t QelPresetMenuBottomTextInfo::onMouseDown(QelPoint&, QelButtonState& buttons)
{
    if (!(buttons & kQelLeftButton))
        return kQelMouseIgnored;
    // Every left click notifies the value change, in any tree; only My presets opens the folder.
    if (tree == kMyPresetsTree)
        openUserPresetFolder();
    notifyValueChanged();
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetMenuBottomTextInfo::onMouseEntered(QelPoint& where, QelButtonState&)
{
    // Hover follows the point on entry, edges included; onMouseExited clears it.
    hover = rectContains(rect, where);
    redraw();
    return kQelMouseHandled;
}

int32_t QelPresetMenuBottomTextInfo::onMouseExited(QelPoint&, QelButtonState&)
{
    hover = false;
    redraw();
    return kQelMouseHandled;
}
