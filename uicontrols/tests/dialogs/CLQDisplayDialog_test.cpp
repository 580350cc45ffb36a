/*
 * Opens a CLQDisplayDialog subclass from a dialog template built in memory and checks how the
 * dialog, its display window and a graphic manager given to it are tied together. The fixture
 * stores the template before each test, because the dialog is created from it by number. A test
 * hands the manager over before Create, and the display window is then expected to lie on the
 * placeholder and to hold that manager. Lifetime is followed through a counter that belongs to the
 * test and outlives the dialog.
 */
#include <lquiex/CLQDisplayDialog.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <mfcwnd/DialogTemplate.h>

#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kTemplate = 32051;
constexpr UINT kPlaceholder = 0x3101;

void RegisterTemplate()
{
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    d.cx = 300;
    d.cy = 200;
    d.caption = "Preview";
    // These positions are dialog units, whose size in pixels depends on the font, so no test
    // measures against them; PreviewDialog moves the placeholder to fixed pixels first.
    d.items = {
        {kPlaceholder, 0, 4, 4, 60, 40, "STATIC", "", 0},
        {IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 240, 180, 40, 14, "BUTTON", "OK", 0},
    };
    const auto bytes = BuildDialogTemplate(d);
    AddModuleResource(nullptr, RT_DIALOG, kTemplate, bytes.data(), bytes.size());
}

// A manager of a derived class, as the preview dialogs hand over; it tells when it is destroyed.
class CountingManager : public CLQGraphicObjectManager
{
public:
    // The destructor writes through this pointer, so the counter must outlive the manager and
    // therefore the dialog that frees it.
    explicit CountingManager(int* destroyed) : m_destroyed(destroyed) {}
    ~CountingManager() override { ++*m_destroyed; }
    // The requested id is ignored and a point is returned for it, which is why the tests can pass
    // a default CLQGUID.
    CLQGraphicObjectBase* CreateObject(const CLQGUID&) override { return new CLQGraphicObjectPoint(this); }

private:
    int* m_destroyed;
};

// Lays the template's placeholder at a known pixel rectangle before the base places the display window,
// and records the manager notifications the dialog itself receives.
class PreviewDialog : public CLQDisplayDialog
{
public:
    PreviewDialog() : CLQDisplayDialog(kTemplate, nullptr) { SetPlaceholderID(kPlaceholder); }
    BOOL OnInitDialog() override
    {
        // MoveWindow takes a position and a size, so the placeholder ends at 10 + 200 = 210 and 20
        // + 150 = 170, the rectangle the first test expects. It has to run before the base call,
        // which reads the placeholder to place the display window.
        GetDlgItem(static_cast<int>(kPlaceholder))->MoveWindow(10, 20, 200, 150);
        return CLQDisplayDialog::OnInitDialog();
    }
    // Notifications are noted by message range and still passed to the base, so recording doesn't
    // change how the dialog reacts.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message >= LQGOM_CREATING && message <= LQGOM_OVERLAPPED)
            received.push_back(message);
        return CLQDisplayDialog::OnWndMsg(message, wParam, lParam, result);
    }
    CLQDisplayWnd& Display() { return m_displayWnd; }
    std::vector<UINT> received;
};

class DisplayDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        RegisterTemplate();
    }
};

// Only the top left corner is converted from screen to client coordinates; width and height are
// added to it afterwards, since a shift of origin leaves the size alone.
CRect ClientRectOf(CWnd* child, CWnd* parent)
{
    CRect r;
    child->GetWindowRect(&r);
    CPoint topLeft = r.TopLeft();
    parent->ScreenToClient(&topLeft);
    return CRect(topLeft.x, topLeft.y, topLeft.x + r.Width(), topLeft.y + r.Height());
}

} // namespace

TEST_F(DisplayDialog, DisplayWindowCoversThePlaceholderAndIsBoundToTheManager)
{
    // Declared before the dialog so that it is still alive when the dialog goes out of scope and
    // its manager counts itself.
    int destroyed = 0;
    PreviewDialog dialog;
    auto* manager = new CountingManager(&destroyed);
    dialog.SetGraphicManager(manager);
    ASSERT_TRUE(dialog.Create(kTemplate));

    CLQDisplayWnd& display = dialog.Display();
    ASSERT_TRUE(display.GetSafeHwnd());
    EXPECT_EQ(display.GetParent(), &dialog);
    EXPECT_EQ(ClientRectOf(&display, &dialog), CRect(10, 20, 210, 170));
    EXPECT_FALSE(dialog.GetPlaceholder()->IsWindowVisible());

    EXPECT_EQ(display.GetGraphicManagerCount(), 1);
    EXPECT_EQ(display.GetActiveGraphicManager(), manager);
    EXPECT_EQ(manager->GetDisplayWnd(), &display);
    // No receiver was set here, so this is the default: notifications go to the display window
    // until SetMSGReceiveWnd names another.
    EXPECT_EQ(manager->GetMSGReceiveWnd(), &display);
    EXPECT_EQ(dialog.GetGraphicManager(), manager);
}

TEST_F(DisplayDialog, ManagerNotificationsGoToTheDisplayWindowNotTheDialog)
{
    int destroyed = 0;
    PreviewDialog dialog;
    auto* manager = new CountingManager(&destroyed);
    dialog.SetGraphicManager(manager);
    ASSERT_TRUE(dialog.Create(kTemplate));

    // Starting and cancelling a creation gives two notifications, so an empty list afterwards
    // means that they went elsewhere, not that none were due.
    ASSERT_NE(manager->SetCreatingGraphicObjectShape(CLQGUID()), nullptr);
    manager->CancelCreatingObject();
    EXPECT_TRUE(dialog.received.empty());

    // A derived dialog that takes the notifications over receives them.
    manager->SetMSGReceiveWnd(&dialog);
    manager->SetCreatingGraphicObjectShape(CLQGUID());
    manager->CancelCreatingObject();
    EXPECT_EQ(dialog.received, (std::vector<UINT>{LQGOM_CREATING, LQGOM_CREATE_CANCELLED}));
}

// Runs the four combinations of having a manager and having a window. A manager must be freed
// exactly once even if Create was never called, so its release can't hang on the window being
// destroyed.
TEST_F(DisplayDialog, DestructionFreesADerivedManagerOnceAndNothingWithoutOne)
{
    struct Case
    {
        const char* name;
        bool setManager;
        bool createWindow;
        int expectedDestroyed;
    };
    const Case cases[] = {
        {"manager, window created", true, true, 1},
        {"manager, window never created", true, false, 1},
        {"no manager, window created", false, true, 0},
        {"no manager, window never created", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        {
            // The inner scope ends the dialog's life before the counter is read: 0 inside the
            // braces, the expected count just after them.
            PreviewDialog dialog;
            if (c.setManager)
                dialog.SetGraphicManager(new CountingManager(&destroyed));
            if (c.createWindow) {
                ASSERT_TRUE(dialog.Create(kTemplate));
                EXPECT_EQ(dialog.Display().GetGraphicManagerCount(), c.setManager ? 1 : 0);
            }
            EXPECT_EQ(destroyed, 0);
        }
        EXPECT_EQ(destroyed, c.expectedDestroyed);
    }
}

TEST_F(DisplayDialog, FailingDisplayWindowCreationFailsTheDialog)
{
    PreviewDialog dialog;
    // A display window that exists already cannot be created again.
    ASSERT_TRUE(dialog.Display().CWnd::Create(nullptr, nullptr, WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    // The error arises while the dialog is initialising, so Create has to pass it on and leave no
    // half-built window behind, hence the null handle.
    EXPECT_FALSE(dialog.Create(kTemplate));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}
