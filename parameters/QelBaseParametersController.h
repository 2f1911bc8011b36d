// What the controller binding asks of the product controller.
#pragma once

#include <cstdint>

#include "parameters/QelMasterController.h"

// Created by the binding with itself as host and deleted through the virtual destructor; the
// product controller may call `host` from its constructor on. UI thread only.
class QelBaseParametersController {
public:
    explicit QelBaseParametersController(QelMasterController* masterController) : host(masterController) {}
    virtual ~QelBaseParametersController() = default;

    // Every parameter or pseudo-id change the binding receives, except the heartbeat.
    virtual void setParamNormalized(int32_t id, double value) = 0;
    // Size in bytes of the controller state written to *data, 0 when there is none. The bytes
    // stay owned by this object until the next call or its destruction.
    virtual int32_t saveState(uint8_t** data) = 0;
    // Restores a state the host hands back; size in bytes.
    virtual void loadState(const uint8_t* data, int32_t size) = 0;
    // Every editor timer tick of an open editor of this instance.
    virtual void onIdle() = 0;

    QelMasterController* host; // not owned
};
