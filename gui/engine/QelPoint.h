// Point of the GUI: mouse and pen positions, sizes and offsets, in unscaled editor pixels.
#pragma once

struct QelPoint {
    double x = 0.0;
    double y = 0.0;

    QelPoint() = default;
    QelPoint(double px, double py) : x(px), y(py) {}
};
