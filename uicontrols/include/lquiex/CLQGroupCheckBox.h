#pragma once
// A group box titled by a check box.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQGroupBox.h>

class LQUIEX_EXPORT CLQGroupCheckBox : public CLQGroupBox
{
    DECLARE_DYNAMIC(CLQGroupCheckBox)

protected:
    DWORD TitleStyle() const override { return BS_AUTOCHECKBOX; }
    int TitleSize() const override { return 16; }
    void OnTitleClicked() override;
};
