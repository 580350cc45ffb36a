#include <quendalimage/CGVLImageWnd.h>

#include <quendalimage/CGVLAnnotationObjectManager.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEInputObjectManager.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqbase/CLQPathName.h>

#include <mfcwnd/CFrameWnd.h>

IMPLEMENT_DYNCREATE(CGVLImageWnd, CLQDisplayWnd)

namespace {

CGVLImageWnd* g_pVideoWnd = nullptr;

// "Live Image"
constexpr UINT kLiveImageString = 530;

} // namespace

CGVLImageWnd::CGVLImageWnd()
{
    m_ID.Create();
    CLQDisplayProperty settings = CGVLConfig::DisplayProperty;
    SetDisplayProperty(settings);
    SetScale(1.0F);
    SetActionMode(static_cast<LQDisplayWndActionMode>(4));
    m_pAnnotationManager = new CGVLAnnotationObjectManager;
    const int index = AddGraphicManager(m_pAnnotationManager);
    m_pAnnotationManager->SetDisplayWnd(this);
    m_pAnnotationManager->SetMSGReceiveWnd(this);
    SetActiveGraphicManager(index);
    // Clicks go to the manager the window's mode names, not to whichever holds an object there.
    GetDisplayProperty().SetAutoSelectGraphicManager(0);
}

CGVLImageWnd::~CGVLImageWnd()
{
    if (g_pVideoWnd == this)
        g_pVideoWnd = nullptr;
    if (m_hWnd)
        DestroyWindow();
    DetachInputManager();
    if (m_pAnnotationManager) {
        RemoveGraphicManager(m_pAnnotationManager);
        m_pAnnotationManager->RemoveAll();
        delete m_pAnnotationManager;
        m_pAnnotationManager = nullptr;
    }
}

void CGVLImageWnd::SetPathName(const CString& path)
{
    m_strPathName = path;
    UpdateTitle();
}

CString CGVLImageWnd::GetTitle() const
{
    return m_strPathName.IsEmpty() ? CString() : CLQPathName::GetName(m_strPathName.GetString());
}

void CGVLImageWnd::UpdateTitle()
{
    CString title = GetTitle();
    if (m_pContainer && m_pContainer->m_bShowLiveTitle && g_pVideoWnd)
        title = g_pVideoWnd->GetTitle();
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) {
        frame->setWindowTitle(QString::fromUtf8(title.GetString()));
        if (QWidget* sub = frame->parentWidget())
            sub->setWindowTitle(QString::fromUtf8(title.GetString()));
    }
}

void CGVLImageWnd::SetModified(int modified)
{
    CLQDisplayWnd::SetModified(modified);
    if (m_pAnnotationManager)
        m_pAnnotationManager->SetModified(modified);
}

int CGVLImageWnd::IsModified()
{
    return CLQDisplayWnd::IsModified() || (m_pAnnotationManager && m_pAnnotationManager->IsModified());
}

void CGVLImageWnd::SetVideoWindow(BOOL video)
{
    CLQDisplayWnd::SetVideoWindow(video);
    if (video) {
        g_pVideoWnd = this;
        CString live;
        live.LoadString(kLiveImageString);
        SetPathName(live);
    } else if (g_pVideoWnd == this) {
        g_pVideoWnd = nullptr;
    }
}

CGVLImageWnd* CGVLImageWnd::GetVideoWnd() { return g_pVideoWnd; }

void CGVLImageWnd::AttachInputManager()
{
    if (m_pInputManager)
        return;
    m_pInputManager = &GetGEInputObjectManager();
    const int index = AddGraphicManager(m_pInputManager);
    m_pInputManager->SetDisplayWnd(this);
    if (index >= 0)
        SetActiveGraphicManager(index);
}

void CGVLImageWnd::DetachInputManager()
{
    if (!m_pInputManager)
        return;
    CGEInputObjectManager* inputs = m_pInputManager;
    m_pInputManager = nullptr;
    RemoveGraphicManager(inputs);
    // The manager is the engine's: it is emptied, never freed.
    inputs->RemoveAll();
    inputs->SetDisplayWnd(nullptr);
    if (m_pAnnotationManager)
        SetActiveGraphicManager(0);
}

int CGVLImageWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQDisplayWnd::OnCreate(createStruct) == -1)
        return -1;
    SetZoomMax(CGVLConfig::DisplayProperty.GetZoomMax());
    SetZoomMin(CGVLConfig::DisplayProperty.GetZoomMin());
    SetBKOutsideColor(CGVLConfig::DisplayProperty.GetBKOutsideColor());
    ModifyStyle(WS_CAPTION | WS_THICKFRAME, WS_CLIPCHILDREN);
    return 0;
}

void CGVLImageWnd::OnDestroy()
{
    if (m_pAnnotationManager) {
        RemoveGraphicManager(m_pAnnotationManager);
        m_pAnnotationManager->RemoveAll();
        delete m_pAnnotationManager;
        m_pAnnotationManager = nullptr;
    }
    DetachInputManager();
    CLQDisplayWnd::OnDestroy();
}

void CGVLImageWnd::OnSetFocus(CWnd* oldWnd)
{
    CLQDisplayWnd::OnSetFocus(oldWnd);
    UpdateTitle();
    if (m_pContainer) {
        CGVLImageWndContainer::SetCurrentContainer(m_pContainer);
        m_pContainer->SelectImageWindow(this);
    }
}
