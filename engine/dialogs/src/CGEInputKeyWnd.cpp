/*
 * Modeless window with three coordinate fields, where each committed change makes the attached
 * input process the point. Create() must run first: until then GetDevicePoint() gives a default
 * point and SetDevicePoint() does nothing.
 */
#include <gaugeengine/CGEInputKeyWnd.h>

#include <gaugeengine/CGEInputBase.h>

#include <QDoubleSpinBox>
#include <QFormLayout>

CGEInputKeyWnd::CGEInputKeyWnd() : QDialog(nullptr) { setModal(false); }

CGEInputKeyWnd::~CGEInputKeyWnd() = default;

int CGEInputKeyWnd::Create(CWnd*)
{
    // The first field doubles as the mark that the window is built, so a repeated call adds no
    // second set.
    if (m_fields[0])
        return 1;
    auto* form = new QFormLayout(this);
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        auto* field = new QDoubleSpinBox(this);
        field->setRange(-kLimit, kLimit);
        field->setSingleStep(0.1);
        field->setDecimals(4);
        // A value counts once it is committed (Enter, focus change, arrows), not per keystroke.
        field->setKeyboardTracking(false);
        connect(field, &QDoubleSpinBox::valueChanged, this, [this] { Committed(); });
        form->addRow(names[i], field);
        m_fields[i] = field;
    }
    return 1;
}

LQPoint3D CGEInputKeyWnd::GetDevicePoint() const
{
    if (!m_fields[0])
        return LQPoint3D();
    return LQPoint3D(m_fields[0]->value(), m_fields[1]->value(), m_fields[2]->value());
}

void CGEInputKeyWnd::SetDevicePoint(const LQPoint3D& point)
{
    if (!m_fields[0])
        return;
    // Each setValue() that changes its field emits valueChanged, so Committed() runs from here
    // too.
    m_fields[0]->setValue(point.X);
    m_fields[1]->setValue(point.Y);
    m_fields[2]->setValue(point.Z);
}

void CGEInputKeyWnd::Committed()
{
    if (m_input)
        m_input->Process();
}
