#pragma once
// "Setup Construct Gage" between two lines: the gage diameter (greater than 0), previewed as a gage
// circle for the gage-circle tool and as a gage line otherwise; kept as "Gage Distnace" (so spelled).

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <lqdata/CLQGUID.h>

class CGEOptionDataGage;

class GAUGEENGINE_EXPORT CGEOptionGage2LinesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 18970;
    static constexpr UINT IDC_DIAMETER = 18975;

    // toolId: the construction tool (copied; null: none).
    CGEOptionGage2LinesDlg(CGEMeasurePtrArray* measures, const CLQGUID* toolId, CWnd* parent = nullptr);
    ~CGEOptionGage2LinesDlg() override;

    int QueryCanConstruct() override;
    // Sets the diameter into every preview and fits anew: the gage changes the drawing's extent.
    void SetOption(unsigned long option, CLQDataCell& value) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void GetOptionData(CGEOptionDataGage& record);
    double GetDiameter() const { return m_diameter; }
    CLQNumericSpin& GetSpin() { return m_spin; }

protected:
    int CreatePreview();
    void OnDiameterChanged();

    CLQGUID m_tool;
    double m_diameter = 5.0;
    int m_initialised = 0;
    CLQNumericEdit m_edit;
    CLQNumericSpin m_spin;
};
