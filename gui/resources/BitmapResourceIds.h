// Resource ids of the embedded images and their sizes in pixels, read by the library, the artwork
// generator and the tests.
#pragma once

#include "gui/resources/GuiBitmapIds.h"

#include <array>
#include <cstdint>

// One row of kEmbeddedImageSpecs, keyed by the same resource id as the embedded PNG table. The
// rows are not sorted by id (99990 comes before 90001), unlike kEmbeddedImages. The table also
// lists ids the GUI keeps no holder for, such as 12300, 12301 and the photos outside the ten shown
// ones; findBitmapHolder returns null for these.
struct QelImageSpec {
    int32_t id;
    int32_t width;  // pixels
    int32_t height; // pixels
    // Set only in the rows 90035 and 90063; every other image, each editor image included, is
    // flagged as having alpha.
    bool rgb;       // stored without alpha (the two RGB photos)
};

// The editor's images and the side-chain slider's (44), then the 54 designer photos of 240 x 240 pixels.
inline constexpr std::array<QelImageSpec, 98> kEmbeddedImageSpecs = {{
    {130, 82, 160, false},      {142, 164, 28, false},    {143, 164, 28, false},      {145, 38, 28, false},
    {148, 64, 28, false},       {149, 66, 28, false},     {150, 264, 100, false},     {12100, 2384, 465, false},
    {12101, 144, 154, false},   {12102, 144, 154, false}, {12110, 2384, 465, false},  {12120, 828, 782, false},
    {12121, 1548, 1462, false}, {12130, 62, 188, false},  {12131, 1728, 1632, false}, {12133, 1728, 1632, false},
    {12135, 1824, 1824, false}, {12138, 72, 240, false},  {12139, 72, 240, false},    {12140, 44, 660, false},
    {12142, 264, 100, false},   {12143, 28, 32, false},   {12144, 28, 224, false},    {12145, 22, 48, false},
    {12146, 22, 250, false},    {12147, 28, 32, false},   {12152, 62, 188, false},    {12153, 22, 24, false},
    {12154, 22, 24, false},     {12155, 44, 64, false},   {12156, 22, 24, false},     {12157, 22, 24, false},
    {12160, 326, 320, false},   {12165, 772, 44, false},  {12166, 114, 44, false},    {12167, 68, 52, false},
    {12168, 46, 36, false},     {12170, 34, 70, false},   {12171, 34, 70, false},     {12300, 122, 276, false},
    {12301, 122, 184, false},   {12400, 34, 60, false},   {99990, 32, 32, false},     {99991, 152, 32, false},
    {90001, 240, 240, false},   {90002, 240, 240, false}, {90003, 240, 240, false},   {90004, 240, 240, false},
    {90005, 240, 240, false},   {90006, 240, 240, false}, {90007, 240, 240, false},   {90008, 240, 240, false},
    {90009, 240, 240, false},   {90010, 240, 240, false}, {90011, 240, 240, false},   {90012, 240, 240, false},
    {90013, 240, 240, false},   {90014, 240, 240, false}, {90015, 240, 240, false},   {90016, 240, 240, false},
    {90017, 240, 240, false},   {90018, 240, 240, false}, {90019, 240, 240, false},   {90020, 240, 240, false},
    {90021, 240, 240, false},   {90022, 240, 240, false}, {90023, 240, 240, false},   {90024, 240, 240, false},
    {90025, 240, 240, false},   {90026, 240, 240, false}, {90027, 240, 240, false},   {90028, 240, 240, false},
    {90029, 240, 240, false},   {90030, 240, 240, false}, {90031, 240, 240, false},   {90032, 240, 240, false},
    {90033, 240, 240, false},   {90034, 240, 240, false}, {90035, 240, 240, true},    {90036, 240, 240, false},
    {90037, 240, 240, false},   {90038, 240, 240, false}, {90039, 240, 240, false},   {90040, 240, 240, false},
    {90041, 240, 240, false},   {90042, 240, 240, false}, {90043, 240, 240, false},   {90044, 240, 240, false},
    {90045, 240, 240, false},   {90046, 240, 240, false}, {90060, 240, 240, false},   {90061, 240, 240, false},
    {90062, 240, 240, false},   {90063, 240, 240, true},  {90064, 240, 240, false},   {90065, 240, 240, false},
    {90067, 240, 240, false},   {90068, 240, 240, false},
}};

// The ten designer photos that the designer table shows, in its row order (row 9 is the maker's).
#define QEL_SHOWN_PHOTO_ID(id) id,
// Each id of QEL_DESIGNER_PHOTO_BITMAP_IDS expands to "id,", so the list must hold exactly ten
// ids. An eleventh id fails to compile as an excess initializer, while a list of nine leaves the
// last element 0, an id no row of kEmbeddedImageSpecs carries. All ten present ids appear among
// its 240 x 240 rows.
inline constexpr std::array<int32_t, 10> kShownDesignerPhotoIds = {QEL_DESIGNER_PHOTO_BITMAP_IDS(QEL_SHOWN_PHOTO_ID)};
#undef QEL_SHOWN_PHOTO_ID
