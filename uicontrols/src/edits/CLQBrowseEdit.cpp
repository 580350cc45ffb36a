/*
 * Adds a browse button to an edit field: a click opens a folder or file dialog on the current
 * text, writes the chosen path back and then informs the parent given to Initialize. Create makes
 * the button, and resizeEvent keeps it at the right end with the text area stopping where it
 * begins.
 */
#include <lquiex/CLQBrowseEdit.h>

#include <lquiex/LQUIExMessages.h>

#include <lqui/LQUiBrowseFolder.h>

#include <mfcwnd/CFileDialog.h>

#include <QToolButton>

IMPLEMENT_DYNAMIC(CLQBrowseEdit, CEdit)

CLQBrowseEdit::CLQBrowseEdit() = default;
CLQBrowseEdit::~CLQBrowseEdit() = default;

BOOL CLQBrowseEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CEdit::Create(style, rect, parent, id))
        return FALSE;
    delete m_button;
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QToolButton::clicked, this, [this] { OnBrowse(); });
    m_button->show();
    // The field already has its size, so the null event asks for the layout alone.
    resizeEvent(nullptr);
    return TRUE;
}

void CLQBrowseEdit::Initialize(CWnd* parent, DWORD flags, LPCSTR filter)
{
    m_pParentWnd = parent;
    m_flags = flags;
    m_filter = filter ? filter : "";
}

void CLQBrowseEdit::OnBrowse()
{
    if (!m_hWnd)
        return;
    if (m_flags & BES_FOLDER) {
        LQUiBrowseFolder browse(this);
        browse.SetSelPath(GetWindowText());
        if (browse.DoModal() == IDOK)
            SetWindowText(browse.GetSelPath());
    } else {
        // The filter is pairs of 0-ended texts ended by one more 0; '|' separates them in what we keep.
        std::string filter(m_filter.GetString());
        for (char& c : filter)
            if (c == '|')
                c = '\0';
        // For "Text|*.txt" this zero and the one that ends c_str() make the closing pair.
        if (!filter.empty())
            filter.push_back('\0');
        const CString current = GetWindowText();
        CFileDialog dialog(!(m_flags & BES_SAVE), nullptr, current, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           filter.empty() ? nullptr : filter.c_str(), this);
        if (dialog.DoModal() == IDOK)
            SetWindowText(dialog.GetPathName());
    }
    // Sent after a cancelled dialog too. The pointer is kept from Initialize, so the parent has to
    // outlive its use here.
    if (m_pParentWnd && m_pParentWnd->m_hWnd)
        m_pParentWnd->SendMessage(LQUXM_BROWSE, 0, 0);
}

void CLQBrowseEdit::resizeEvent(QResizeEvent* e)
{
    if (e)
        CEdit::resizeEvent(e);
    if (!m_button)
        return;
    const int side = height();
    // In a field of 200 by 24 the button starts at 176.
    m_button->setGeometry(width() - side, 0, side, side);
    const RECT text{0, 0, width() - side, height()};
    SetRect(&text);
}
