// One embedded PNG: the table entry that the generated artwork file provides.
#pragma once

#include <cstddef>
#include <cstdint>

struct QelEmbeddedImage {
    int32_t id;
    const uint8_t* begin;
    const uint8_t* end;
};

// Defined by the build-generated artwork file, sorted by id.
extern const QelEmbeddedImage kEmbeddedImages[];
extern const size_t kEmbeddedImageCount;
