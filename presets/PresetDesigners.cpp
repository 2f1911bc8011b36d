// The table of preset designers: names, web pages and the resource ids of their photos.
#include "presets/FactoryBank.h"

#include <cstring>

namespace {

// One designer's static data, copied field by field into a QelPresetDesigner.
struct DesignerRow {
    const char* name;
    const char* link;
    int32_t logo;
};

// Indexed by designer row; the last row, kMakerDesigner, is the one designerOf returns for presets
// outside the guest runs.
constexpr DesignerRow kDesigners[kPresetDesignerCount] = {
    {"Ansel Brightwater", "https://kelvorn.example/designers/ansel-brightwater", 90061},
    {"Corin Delacourt", "https://kelvorn.example/designers/corin-delacourt", 90033},
    {"Elwin Fenmore", "https://kelvorn.example/designers/elwin-fenmore", 90014},
    {"Greta Hollowell", "https://kelvorn.example/designers/greta-hollowell", 90017},
    {"Ilka Jorvane", "https://kelvorn.example/designers/ilka-jorvane", 90068},
    {"Kestrel Lorne", "https://kelvorn.example/designers/kestrel-lorne", 90063},
    {"Mavena Norquill", "https://kelvorn.example/designers/mavena-norquill", 90064},
    {"Odile Pennrose", "https://kelvorn.example/designers/odile-pennrose", 90015},
    {"Quill Rasmore", "https://kelvorn.example/designers/quill-rasmore", 90067},
    {"Kelvorn", "https://kelvorn.example", 90001},
};

// Truncates to 63 characters and always terminates, since strncpy alone leaves no terminator when
// the text reaches the limit.
void copyBounded(char (&out)[64], const char* text)
{
    std::strncpy(out, text, sizeof out - 1);
    out[sizeof out - 1] = '\0';
}

} // namespace

void getPresetDesigner(int32_t row, QelPresetDesigner* out)
{
    if (out == nullptr)
        return;
    if (row < 0 || row >= kPresetDesignerCount) {
        // Only the first byte is cleared, which is enough to empty the name.
        out->name[0] = '\0';
        out->logo = 0;
        return;
    }
    const DesignerRow& designer = kDesigners[row];
    copyBounded(out->name, designer.name);
    copyBounded(out->link, designer.link);
    out->logo = designer.logo;
}
