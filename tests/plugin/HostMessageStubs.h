// A host message with an id and no attributes, as a careless host may send one.
#pragma once

#include "pluginterfaces/vst/ivstmessage.h"

namespace vt_test {

class BareMessage : public Steinberg::Vst::IMessage {
public:
    explicit BareMessage(Steinberg::FIDString id) : id(id) {}
    Steinberg::FIDString PLUGIN_API getMessageID() override { return id; }
    void PLUGIN_API setMessageID(Steinberg::FIDString newId) override { id = newId; }
    Steinberg::Vst::IAttributeList* PLUGIN_API getAttributes() override { return nullptr; }
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID, void** obj) override
    {
        *obj = nullptr;
        return Steinberg::kNoInterface;
    }
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Steinberg::FIDString id;
};

} // namespace vt_test
