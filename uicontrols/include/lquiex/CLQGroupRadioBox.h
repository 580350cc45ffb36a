#pragma once
// A group box titled by a radio button; boxes of one group id exclude each other.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQGroupBox.h>

class LQUIEX_EXPORT CLQGroupRadioBox : public CLQGroupBox
{
    DECLARE_DYNAMIC(CLQGroupRadioBox)

public:
    UINT GetGroupID() const { return m_group; }
    void SetGroupID(UINT group) { m_group = group; }

protected:
    DWORD TitleStyle() const override { return BS_RADIOBUTTON; }
    int TitleSize() const override { return 15; }
    void OnTitleClicked() override;

private:
    UINT m_group = 0;
};
