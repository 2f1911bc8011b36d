// The images the GUI keeps a process-wide holder `gBitmap<id>` for, in load order, in three groups:
// one list that declares, defines and finds the holders. X(id) is applied to each id.
#pragma once

// clang-format off
// Side-chain slider: handle, background.
#define QEL_SIDECHAIN_BITMAP_IDS(X) \
    X(99990) X(99991)

// Designer photos shown by the designer table, in its row order.
#define QEL_DESIGNER_PHOTO_BITMAP_IDS(X) \
    X(90061) X(90033) X(90014) X(90017) X(90068) X(90063) X(90064) X(90015) X(90067) X(90001)

// The editor's images.
#define QEL_EDITOR_BITMAP_IDS(X) \
    X(130) X(142) X(143) X(145) X(148) X(149) X(150) X(12100) X(12101) X(12102) X(12110) X(12120) X(12121) \
    X(12130) X(12131) X(12133) X(12135) X(12138) X(12139) X(12140) X(12142) X(12143) X(12144) X(12145) X(12146) \
    X(12147) X(12152) X(12153) X(12154) X(12155) X(12156) X(12157) X(12160) X(12165) X(12166) X(12167) X(12168) \
    X(12170) X(12171) X(12400)

#define QEL_GUI_BITMAP_IDS(X) QEL_SIDECHAIN_BITMAP_IDS(X) QEL_DESIGNER_PHOTO_BITMAP_IDS(X) QEL_EDITOR_BITMAP_IDS(X)
// clang-format on
