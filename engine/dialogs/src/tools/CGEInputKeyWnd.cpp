/*
 * Provides a modeless window for entering a point by three coordinates, each an edit with a spin
 * control. Create must run before SetDevicePoint has an effect. Setting a point or receiving
 * kCommitted makes the attached input process it.
 */
#include <gaugeengine/CGEInputKeyWnd.h>

#include "facade/CGEManageState.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputBase.h>

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CDataExchange.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr UINT kEdits[3] = {CGEInputKeyWnd::IDC_X, CGEInputKeyWnd::IDC_Y, CGEInputKeyWnd::IDC_Z};

} // namespace

CGEInputKeyWnd::CGEInputKeyWnd(CWnd* parent) : CLQDialog(kTemplate, parent) { SetSection(SectionName()); }

CGEInputKeyWnd::~CGEInputKeyWnd()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

int CGEInputKeyWnd::Create(CWnd* parent)
{
    // A second call keeps the existing window and reports success.
    if (GetSafeHwnd())
        return 1;
    CGEManageState state;
    return CLQDialog::Create(kTemplate, parent) ? 1 : 0;
}

void CGEInputKeyWnd::DoDataExchange(CDataExchange* dx)
{
    CLQDialog::DoDataExchange(dx);
    for (int i = 0; i < 3; ++i) {
        DDX_Control(dx, static_cast<int>(kEdits[i]), m_edits[i]);
        // Each spin's id must directly follow that of its edit.
        DDX_Control(dx, static_cast<int>(kEdits[i] + 1), m_spins[i]);
    }
}

BOOL CGEInputKeyWnd::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    UpdateData(FALSE);
    const int decimals = CGEConfig::ResultProperty.GetDecimalSize();
    for (int i = 0; i < 3; ++i) {
        m_edits[i].SetMaxDecimalPoint(decimals);
        m_spins[i].SetBuddy(&m_edits[i]);
        m_spins[i].SetRange(static_cast<float>(-kLimit), static_cast<float>(kLimit));
        m_spins[i].SetPos(0.0f);
        m_spins[i].SetDelta(0.1f);
    }
    CLQWindowPos placement(this);
    // Centres the window only when no stored position could be loaded.
    if (!placement.LoadWindowPos(SectionName()))
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    return TRUE;
}

LQPoint3D CGEInputKeyWnd::GetDevicePoint()
{
    // Without a window the last point read is returned.
    if (!GetSafeHwnd())
        return m_point;
    m_point = LQPoint3D(m_spins[0].GetPos(), m_spins[1].GetPos(), m_spins[2].GetPos());
    return m_point;
}

void CGEInputKeyWnd::SetDevicePoint(const LQPoint3D& point)
{
    if (!GetSafeHwnd())
        return;
    const double values[3] = {point.X, point.Y, point.Z};
    // The clamp uses the same limit as the spin range set in OnInitDialog.
    for (int i = 0; i < 3; ++i)
        m_spins[i].SetPos(static_cast<float>(std::clamp(values[i], -kLimit, kLimit)));
    // Sent, not posted, so the input's Process has finished when this method returns.
    SendMessage(kCommitted, 0, 0);
}

LRESULT CGEInputKeyWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kCommitted) {
        if (m_input)
            m_input->Process();
        return 0;
    }
    return CLQDialog::WindowProc(message, wParam, lParam);
}
