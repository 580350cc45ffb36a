#include <quendalnavigator/CGVLNavigatorDlg.h>

CGVLNavigatorDlg::CGVLNavigatorDlg(CWnd* parent) : CDialog(IDD, parent) {}

CGVLNavigatorDlg::~CGVLNavigatorDlg() = default;
