#pragma once
// The view of the edit dialogs: a display window over the dialog's own edit-object manager. Holding
// the right button pans the view; releasing it returns to selecting.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQDisplayWnd.h>

class CLQGraphicObjectManager;

class GAUGEENGINE_EXPORT CGEEditObjectDisplayWnd : public CLQDisplayWnd
{
public:
    CGEEditObjectDisplayWnd() = default;

    void SetEditManager(CLQGraphicObjectManager* manager) { m_manager = manager; }
    // Panning: manager state 1, mouse scrolling on, hand mode; selecting: state 8, scrolling off.
    void SetPanning(bool panning);
    bool IsPanning() const { return m_panning; }

protected:
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;

private:
    CLQGraphicObjectManager* m_manager = nullptr;
    bool m_panning = false;
};
