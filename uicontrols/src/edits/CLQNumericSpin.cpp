/*
 * Turns a spin button into a stepper for the float held by a CLQNumericEdit buddy. Value, range
 * and step all live in the edit, and the methods here forward to it; the button's own integer
 * position carries no value. SetBuddy therefore has to come before the setters, which do nothing
 * without a suitable buddy.
 */
#include <lquiex/CLQNumericSpin.h>

#include <lquiex/CLQNumericEdit.h>

IMPLEMENT_DYNAMIC(CLQNumericSpin, CSpinButtonCtrl)

namespace {
// The button's own position stays in the middle of its range, so it never stops at an end.
constexpr int OWN_RANGE = 1000;
constexpr int OWN_MIDDLE = 500;
} // namespace

CLQNumericEdit* CLQNumericSpin::GetBuddy() const
{
    CWnd* buddy = CSpinButtonCtrl::GetBuddy();
    // The run-time class test makes the static_cast valid; another kind of buddy counts as none.
    return buddy && buddy->IsKindOf(RUNTIME_CLASS(CLQNumericEdit)) ? static_cast<CLQNumericEdit*>(buddy)
                                                                   : nullptr;
}

void CLQNumericSpin::SetDelta(float delta)
{
    if (CLQNumericEdit* edit = GetBuddy())
        edit->SetDelta(delta);
}

float CLQNumericSpin::GetDelta()
{
    CLQNumericEdit* edit = GetBuddy();
    return edit ? edit->GetDelta() : 0.0f;
}

void CLQNumericSpin::SetPos(float value)
{
    if (CLQNumericEdit* edit = GetBuddy()) {
        edit->SetValue(value);
        CSpinButtonCtrl::SetPos(OWN_MIDDLE);
    }
}

float CLQNumericSpin::GetPos()
{
    CLQNumericEdit* edit = GetBuddy();
    return edit ? edit->GetValue() : 0.0f;
}

void CLQNumericSpin::SetRange(float minimum, float maximum)
{
    if (CLQNumericEdit* edit = GetBuddy()) {
        edit->SetRange(minimum, maximum);
        SetRange32(0, OWN_RANGE);
    }
}

// Without a buddy both arguments keep the values the caller gave them.
void CLQNumericSpin::GetRange(float& minimum, float& maximum) const
{
    if (CLQNumericEdit* edit = GetBuddy())
        edit->GetRange(minimum, maximum);
}

void CLQNumericSpin::SetBuddy(CLQNumericEdit* edit)
{
    CSpinButtonCtrl::SetBuddy(edit);
    // The edit refuses 0 when its range excludes it and then keeps its old text.
    if (edit)
        edit->SetValue(0.0f);
}

BOOL CLQNumericSpin::OnDeltaPos(NMUPDOWN* notify, LRESULT* result)
{
    CLQNumericEdit* edit = GetBuddy();
    if (!edit)
        return FALSE;
    const int pos = CSpinButtonCtrl::GetPos();
    if (!(pos > notify->iDelta && pos < OWN_RANGE - notify->iDelta))
        CSpinButtonCtrl::SetPos(OWN_MIDDLE);
    // iDelta counts steps and the edit multiplies them by its own delta: iDelta 2 with delta 0.5
    // turns 3 into 4. The zero result lets the button move its own position as well.
    edit->ChangeAmount(notify->iDelta);
    *result = 0;
    return TRUE;
}
