#pragma once
// The modeless key-in window of the key input: three numeric fields X, Y and Z (-10000 to 10000, step
// 0.1). Every committed value makes the bound input process again, so its point always follows the
// fields.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>

#include <QDialog>

class CGEInputBase;
class CWnd;
class QDoubleSpinBox;

class GAUGEENGINE_EXPORT CGEInputKeyWnd : public QDialog
{
public:
    CGEInputKeyWnd();
    ~CGEInputKeyWnd() override;
    CGEInputKeyWnd(const CGEInputKeyWnd&) = delete;
    CGEInputKeyWnd& operator=(const CGEInputKeyWnd&) = delete;

    // Builds the fields (once); the parent is not used, the window stands alone. 1.
    int Create(CWnd* parent);
    // The input whose Process every committed value runs; null for none. Not owned.
    void SetInput(CGEInputBase* input) { m_input = input; }
    CGEInputBase* GetInput() const { return m_input; }
    // X, Y and Z as shown; (0, 0, 0) before Create.
    LQPoint3D GetDevicePoint() const;
    // Sets the fields (clamped to their range) as a user would commit them.
    void SetDevicePoint(const LQPoint3D& point);

    static constexpr double kLimit = 10000.0;

private:
    void Committed();

    CGEInputBase* m_input = nullptr;
    QDoubleSpinBox* m_fields[3] = {nullptr, nullptr, nullptr};
};
