#pragma once
// The "Zoom & Navigator Property" pane (dialog 7525): the magnifier's zoom factor and crosshair colour
// and the navigator's frame colour, edited on copies of the live records; Apply copies a changed copy
// into its live record, Reset copies the live values back. It posts nothing itself.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQPreferencePage.h>

#include <lqdisplay/CLQNavigatorProperty.h>
#include <lqdisplay/CLQZoomProperty.h>

constexpr UINT IDD_LQZOOMNAVIGATOR_PROPERTY = 7525;
constexpr UINT IDC_LQZOOMNAV_ZOOM_GROUP = 7526;
constexpr UINT IDC_LQZOOMNAV_ZOOM_LIST = 7528;
constexpr UINT IDC_LQZOOMNAV_ZOOM_COLOR = 7530;
constexpr UINT IDC_LQZOOMNAV_NAVIGATOR_GROUP = 7531;
constexpr UINT IDC_LQZOOMNAV_BORDER_COLOR = 7533;

class LQUIMANAGER_EXPORT CLQZoomNavigatorPropertyWnd : public CLQPreferencePage
{
public:
    // Either live record may be null; the edited copies start as copies of them.
    CLQZoomNavigatorPropertyWnd(CLQZoomProperty* liveZoom, CLQNavigatorProperty* liveNavigator,
                                CWnd* parent = nullptr);
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    void SetLocalZoom(CLQZoomProperty* live) { m_pLocalZoom = live; }
    CLQZoomProperty* GetLocalZoom() const { return m_pLocalZoom; }
    void SetLocalNavigator(CLQNavigatorProperty* live) { m_pLocalNavigator = live; }
    CLQNavigatorProperty* GetLocalNavigator() const { return m_pLocalNavigator; }
    void SetZoomProperty(const CLQZoomProperty& zoom) { m_zoomProperty = zoom; }
    CLQZoomProperty& GetZoomProperty() { return m_zoomProperty; }
    void SetNavigatorProperty(const CLQNavigatorProperty& navigator) { m_navigatorProperty = navigator; }
    CLQNavigatorProperty& GetNavigatorProperty() { return m_navigatorProperty; }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    void FillControls();
    void OnZoomIndex();
    void OnZoomColor(bool automatic);
    void OnBorderColor();
    void UpdateModified();

private:
    CLQZoomProperty* m_pLocalZoom = nullptr;
    CLQNavigatorProperty* m_pLocalNavigator = nullptr;
    CLQZoomProperty m_zoomProperty;
    CLQNavigatorProperty m_navigatorProperty;
    CLQColorPicker m_cpZoomColor;
    CLQColorPicker m_cpBorderColor;
};
