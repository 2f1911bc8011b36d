// Kit text label hosting a QelTextLabel: the engine's text-edit side of a label.
#pragma once

#include "gui/toolkit/CQelTextLabel.h"
#include "gui/toolkit/CQelTextViewBridge.h"

namespace Kelvorn {

class CQelTextLabelWrapper : public CQelTextViewBridge<CQelTextLabel> {
public:
    // Links both ways with the control, which it owns from now on. No listener, tag -1.
    explicit CQelTextLabelWrapper(QelBaseControl* control);

    void valueChanged() override {}
    void takeFocus() override {}

protected:
    ~CQelTextLabelWrapper() override = default;
};

} // namespace Kelvorn
