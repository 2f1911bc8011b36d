// Artwork generator: paints every embedded image deterministically and writes the file that embeds them;
// with --sheet, renders the artwork sheet from a folder of generated images.
#include "gui/resources/BitmapResourceIds.h"
#include "tools/artgen/Artwork.h"
#include "tools/artgen/Embedder.h"
#include "tools/artgen/Sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Sheet mode needs exactly four arguments and exits 0 or 1; any other count but three prints
    // the usage and exits 2.
    if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0)
        return artgen::renderArtworkSheet(argv[2], argv[3]) ? 0 : 1;
    if (argc != 3) {
        std::fprintf(stderr, "usage: vt_artgen <png folder> <embedding .cpp>\n"
                             "       vt_artgen --sheet <png folder> <sheet.png>\n");
        return 2;
    }
    // Made absolute so the paths handed to the embedder do not depend on the working directory.
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(folder);
    std::vector<int32_t> ids;
    std::vector<std::string> paths;
    for (const QelImageSpec& spec : kEmbeddedImageSpecs) {
        // Each image is painted on a canvas of its spec's size and written as <id>.png; the first
        // image with no painter or a failed write stops the run with 1, and files already written
        // stay.
        artgen::Canvas canvas(spec.width, spec.height, spec.rgb);
        if (!artgen::paintArtwork(spec.id, canvas)) {
            std::fprintf(stderr, "vt_artgen: no painter for image %d\n", spec.id);
            return 1;
        }
        const std::string path = (folder / (std::to_string(spec.id) + ".png")).string();
        if (!canvas.writePng(path)) {
            std::fprintf(stderr, "vt_artgen: cannot write %s\n", path.c_str());
            return 1;
        }
        ids.push_back(spec.id);
        paths.push_back(path);
    }
    // The lookup table is binary-searched: sort by id.
    std::vector<size_t> order(ids.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorting an index permutation keeps each id paired with its path; std::sort gives equal ids
    // no set order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ids[a] < ids[b]; });
    std::vector<int32_t> sortedIds;
    std::vector<std::string> sortedPaths;
    for (size_t i : order) {
        sortedIds.push_back(ids[i]);
        sortedPaths.push_back(paths[i]);
    }
    // Cairo's static data is reset once every canvas has gone out of scope, before the embedding
    // source is written.
    cairo_debug_reset_static_data();
    return artgen::writeEmbeddingSource(argv[2], sortedIds, sortedPaths) ? 0 : 1;
}
