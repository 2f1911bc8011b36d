// Which painter makes which image, with the frame layouts that the controls read.
#include "tools/artgen/Artwork.h"

#include "tools/artgen/Controls.h"
#include "tools/artgen/Displays.h"
#include "tools/artgen/Knobs.h"
#include "tools/artgen/MainPanel.h"
#include "tools/artgen/Photos.h"

namespace artgen {

// Each case paints and returns true at once, so an id the switch handles never reaches the photo
// check below; the canvas comes from the caller, and the frame notes beside the cases give the
// layout the painter fills in it.
bool paintArtwork(int32_t id, Canvas& canvas)
{
    switch (id) {
    case 130: paintPushButton(canvas, LampColour::Amber, false); return true; // 2 frames of 41 x 40
    case 142: paintReadoutLabel(canvas, "HOST TEMPO"); return true;
    case 143: paintReadoutLabel(canvas, "MANUAL TEMPO"); return true;
    case 145: paintReadoutLabel(canvas, "BPM"); return true;
    case 148: paintReadoutLabel(canvas, "DOTTED"); return true;
    case 149: paintReadoutLabel(canvas, "TRIPLET"); return true;
    case 150: paintReadoutBackground(canvas); return true;
    // The same panel painter serves two ids, told apart only by the flag.
    case 12100: paintMainPanel(canvas, true); return true;
    case 12110: paintMainPanel(canvas, false); return true;
    case 12101: paintLfoPanel(canvas, false); return true;
    case 12102: paintLfoPanel(canvas, true); return true;
    case 12120: paintKnobStrip(canvas, 299, 18, KnobLook::Small); return true;
    case 12121: paintKnobStrip(canvas, 299, 18, KnobLook::Main); return true;
    // The arguments are the same as for 12121, so both ids get identical strips; if they must stay
    // alike, change them together.
    case 12131: paintKnobStrip(canvas, 299, 18, KnobLook::Main); return true;
    case 12133: paintKnobStrip(canvas, 299, 18, KnobLook::Modulation); return true;
    case 12135: paintKnobStrip(canvas, 360, 19, KnobLook::Encoder); return true;
    case 12130: paintPushButton(canvas, LampColour::Amber, true); return true; // 2 frames of 31 x 47
    case 12152: paintPushButton(canvas, LampColour::Red, true); return true;
    case 12155: paintPushButton(canvas, LampColour::Amber, false); return true; // 2 frames of 22 x 16
    case 12400: paintPushButton(canvas, LampColour::Amber, false); return true; // 2 frames of 17 x 15
    case 12138: paintNudgeKey(canvas, false); return true;                      // 3 frames of 36 x 40
    case 12139: paintNudgeKey(canvas, true); return true;
    case 12140: paintDigits(canvas); return true; // 11 frames of 22 x 30
    case 12142: paintReadoutGlass(canvas); return true;
    case 12143: paintLedLit(canvas, kLedRed); return true;
    case 12147: paintLedBase(canvas); return true;
    case 12144: paintRepeatLamp(canvas); return true; // 4 frames of 14 x 28
    case 12145: paintBypassLamp(canvas); return true; // 2 frames of 11 x 12
    case 12146: paintLedMeter(canvas); return true;   // off above, lit below
    case 12153: paintLedBase(canvas); return true;
    case 12154: paintLedLit(canvas, kLedGreen); return true;
    case 12156: paintLedBase(canvas); return true;
    case 12157: paintLedLit(canvas, kLedRed); return true;
    case 12160: paintFourWaySwitch(canvas); return true; // 4 frames of 163 x 40
    case 12165: paintGlobalTag(canvas, true); return true;
    // These three ids fall through to one call and get the same unflagged tag.
    case 12166:
    case 12167:
    case 12168: paintGlobalTag(canvas, false); return true;
    case 12170: paintThumbwheel(canvas, false); return true;
    case 12171: paintThumbwheel(canvas, true); return true;
    case 12300: paintRackHandle(canvas); return true;
    case 12301: paintSerialPlate(canvas); return true;
    case 99990: paintSliderHandle(canvas); return true;
    case 99991: paintSliderTrack(canvas); return true;
    // Breaking instead of returning lets any id not listed above go on to the photo ranges.
    default: break;
    }
    // The photo ids are two inclusive ranges plus two single ids, so 90047 to 90059 and 90066 are
    // left out: 90066, for example, falls through and returns false. The painter gets the id
    // itself, which is how it tells one photo from another.
    if ((id >= 90001 && id <= 90046) || (id >= 90060 && id <= 90065) || id == 90067 || id == 90068) {
        paintDesignerPhoto(canvas, id);
        return true;
    }
    // Any other id gets false, and this function draws nothing on the canvas.
    return false;
}

} // namespace artgen
