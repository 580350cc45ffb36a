#pragma once
// The small tool bar across the top of a docking pane: one button per command, its picture from a strip
// of 16 x 16 icons; a click reaches the pane as WM_COMMAND with the command id.

#include <lquiex/CLQToolBarEx.h>

#include <QImage>

#include <memory>
#include <vector>

class CWnd;

namespace GVLPaneToolBar {

// A command id of this value in a button list stands for a separator.
constexpr UINT kSeparator = 0;
constexpr UINT kBarWindowId = 0xE800;

// The `count` pictures of the strip: the alpha bitmap when the resources hold one wide enough, else the
// plain one with magenta transparent; empty pictures when neither is there.
std::vector<QImage> LoadPictures(UINT alphaBitmap, UINT plainBitmap, int count);

// A bar made as a child of the pane with the buttons (kSeparator between groups; every other command
// takes the next picture and the tip after the line feed of its string); null when the window cannot
// be made.
std::unique_ptr<CLQToolBarEx> Create(CWnd* pane, UINT barId, const std::vector<UINT>& commands,
                                     const std::vector<QImage>& pictures);

// Enables each button by the rule; repaints when one changed.
template <class Rule> void UpdateButtons(CLQToolBarEx* bar, Rule enabled)
{
    if (!bar)
        return;
    bool changed = false;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        LQUiControl* control = bar->GetControl(i);
        if (control->GetID() == kSeparator)
            continue;
        const BOOL on = enabled(control->GetID()) ? TRUE : FALSE;
        if (control->GetEnabled() != on) {
            control->SetEnabled(on);
            changed = true;
        }
    }
    if (changed)
        bar->Invalidate();
}

} // namespace GVLPaneToolBar
