#include <lquiex/CLQLineTypeCombo.h>

#include "LineSampleCombo.h"

IMPLEMENT_DYNAMIC(CLQLineTypeCombo, CComboBox)

CLQLineTypeCombo::CLQLineTypeCombo() = default;
CLQLineTypeCombo::~CLQLineTypeCombo() = default;

void CLQLineTypeCombo::PreSubclassWindow()
{
    lqlinesample::FillItems(*this);
    CComboBox::PreSubclassWindow();
}

void CLQLineTypeCombo::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    // The index is the GDI pen style of the same number (solid, dash, dot, dash-dot, dash-dot-dot).
    lqlinesample::Draw(*drawItem, static_cast<int>(drawItem->itemID), 1, true);
}
