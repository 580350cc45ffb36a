#pragma once
// The up-down button of a CLQNumericEdit: each click steps the edit by its step. Every operation
// forwards to the buddy when it is a CLQNumericEdit and does nothing otherwise.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CSpinButtonCtrl.h>

class CLQNumericEdit;

class LQUIEX_EXPORT CLQNumericSpin : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(CLQNumericSpin)

public:
    CLQNumericSpin() = default;

    virtual void SetDelta(float delta);
    // 0.0 without a numeric buddy.
    virtual float GetDelta();
    virtual void SetPos(float value);
    virtual float GetPos();
    // Also gives the button its own range 0..1000.
    virtual void SetRange(float minimum, float maximum);
    virtual void GetRange(float& minimum, float& maximum) const;
    // The edit becomes the buddy, with the value 0.0.
    virtual void SetBuddy(CLQNumericEdit* edit);
    virtual CLQNumericEdit* GetBuddy() const;

protected:
    BOOL OnDeltaPos(NMUPDOWN* notify, LRESULT* result) override;
};
