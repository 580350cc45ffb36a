#include <lquiex/CLQLineWeightCombo.h>

#include "LineSampleCombo.h"

#include <gdi/GdiObjects.h>

IMPLEMENT_DYNAMIC(CLQLineWeightCombo, CComboBox)

CLQLineWeightCombo::CLQLineWeightCombo() = default;
CLQLineWeightCombo::~CLQLineWeightCombo() = default;

void CLQLineWeightCombo::PreSubclassWindow()
{
    lqlinesample::FillItems(*this);
    CComboBox::PreSubclassWindow();
}

void CLQLineWeightCombo::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    lqlinesample::Draw(*drawItem, PS_SOLID, static_cast<int>(drawItem->itemID) + 1, false);
}
