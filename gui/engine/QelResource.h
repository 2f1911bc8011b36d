// Reference counting of drawing resources (bitmaps ignore it, fonts count).
#pragma once

class QelResource {
public:
    virtual ~QelResource() = default;
    virtual void remember() = 0;
    virtual void forget() = 0;
};
