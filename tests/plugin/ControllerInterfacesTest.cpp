// Controller interfaces: a product controller reaches its binding from its constructor on.
#include <memory>

#include <gtest/gtest.h>

#include "parameters/QelBaseParametersController.h"

namespace {

// Records the last edit it receives. The other callbacks do nothing, and getParametersController
// returns whatever the test stores after construction.
class FakeBinding : public QelMasterController {
public:
    void editParameter(int32_t id, double value) override
    {
        lastId = id;
        lastValue = value;
    }
    void writeGlobalSetting(int32_t, double) override {}
    void readGlobalSetting(int32_t, double*) override {}
    QelPresetManager* getPresetManager() override { return nullptr; }
    QelBaseParametersController* getParametersController() override { return controller; }

    int32_t lastId = -1;
    double lastValue = 0.0;
    QelBaseParametersController* controller = nullptr;
};

class FakeProductController : public QelBaseParametersController {
public:
    explicit FakeProductController(QelMasterController* binding) : QelBaseParametersController(binding)
    {
        // This runs in the derived constructor, so the base constructor must already have set host
        // from the binding; the test checks that edit 41 = 1.0 arrived.
        host->editParameter(41, 1.0);
    }
    void setParamNormalized(int32_t, double) override {}
    int32_t saveState(uint8_t** data) override
    {
        *data = nullptr;
        return 0;
    }
    void loadState(const uint8_t*, int32_t) override {}
    void onIdle() override {}
};

TEST(ControllerInterfaces, ProductControllerTalksToItsHostFromConstruction)
{
    FakeBinding binding;
    std::unique_ptr<QelBaseParametersController> controller = std::make_unique<FakeProductController>(&binding);
    // Stored only after make_unique returns, because the binding can only refer to a controller
    // that is already built.
    binding.controller = controller.get();
    EXPECT_EQ(controller->host, &binding);
    EXPECT_EQ(binding.lastId, 41);
    EXPECT_EQ(binding.lastValue, 1.0);
    EXPECT_EQ(binding.getParametersController(), controller.get());
}

} // namespace
