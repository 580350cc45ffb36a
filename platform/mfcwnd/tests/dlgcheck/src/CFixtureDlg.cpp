// What the dead-button check must read: a handler by constant, by a loop over a table of records, one of
// a base class that passes its ids on; a dead button beside them; a disabled one and a check box.
#include <mfcwnd/CDialog.h>

namespace {

enum : UINT
{
    IDD_FIXTURE = 100,
    IDC_MAPPED = 101,
    IDC_LOOPED = 102,
    IDC_BASE = 105,
};

// The fixture stands alone: the one notification code it names besides the click.
constexpr UINT kEditChange = 0x0300;

struct Row
{
    const char* name;
    UINT id;
};

constexpr Row kRows[] = {{"looped", IDC_LOOPED}};

} // namespace

class CFixtureBaseDlg : public CDialog
{
public:
    CFixtureBaseDlg(UINT templateId, UINT baseButton) : CDialog(templateId)
    {
        OnCommand(baseButton, BN_CLICKED, [] {});
    }
};

class CFixtureDlg : public CFixtureBaseDlg
{
public:
    CFixtureDlg() : CFixtureBaseDlg(IDD_FIXTURE, IDC_BASE)
    {
        OnCommand(IDC_MAPPED, BN_CLICKED, [] {});
        for (const Row& row : kRows)
            OnCommand(row.id, BN_CLICKED, [] {});
        OnCommand(IDC_MAPPED + 2, kEditChange, [] {}); // another code: no click handler of 103
    }
};
