#include <lqui/LQUiCustomizePage.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiCustomizeSheet.h>

#include <mfc/CMenu.h>

#include <mfcwnd/WindowFunctions.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

QString qt(const CString& s) { return QString::fromUtf8(s.GetString()); }

// A menu text without its mnemonic marks and the shortcut after a tab: "&Open...\tCtrl+O" is "Open...".
CString CommandCaption(const CString& text)
{
    CString caption = text;
    const int tab = caption.Find('\t');
    if (tab >= 0)
        caption = caption.Left(tab);
    CString plain;
    for (int i = 0; i < caption.GetLength(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.GetLength() && caption[i + 1] != '&')
            continue;
        plain += caption[i];
        if (caption[i] == '&')
            ++i;
    }
    return plain;
}

void CollectCommands(const CMenu& menu, bool subItems, std::vector<LQUiCustomizeCommand>& out)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (const CMenu* popup = menu.GetSubMenu(i)) {
            if (subItems)
                CollectCommands(*popup, subItems, out);
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (id && !text.IsEmpty())
            out.push_back({id, CommandCaption(text)});
    }
}

// The command list: a drag of a row carries the command in the bars' command format.
class CommandList : public QListWidget
{
public:
    explicit CommandList(const LQUiCustomizeCommandsPage* page) : m_page(page)
    {
        setDragEnabled(page != nullptr);
        setDragDropMode(page ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
    }

protected:
    QStringList mimeTypes() const override { return {LQUI_COMMAND_MIMETYPE}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        return m_page && !items.isEmpty() ? m_page->CreateDragData(row(items.front())) : nullptr;
    }

private:
    const LQUiCustomizeCommandsPage* m_page;
};

ACCEL AccelFromKeys(const QKeyCombination& keys)
{
    ACCEL accel{FVIRTKEY, static_cast<WORD>(VirtualKeyFromQt(keys.key())), 0};
    if (keys.keyboardModifiers() & Qt::ControlModifier)
        accel.fVirt |= FCONTROL;
    if (keys.keyboardModifiers() & Qt::ShiftModifier)
        accel.fVirt |= FSHIFT;
    if (keys.keyboardModifiers() & Qt::AltModifier)
        accel.fVirt |= FALT;
    return accel;
}

bool SameKey(const ACCEL& a, const ACCEL& b)
{
    const BYTE mask = FCONTROL | FSHIFT | FALT;
    return a.key == b.key && (a.fVirt & mask) == (b.fVirt & mask);
}

} // namespace

LQUiCustomizePage::LQUiCustomizePage(LQUiCustomizeSheet* sheet, const CString& caption)
    : m_pSheet(sheet), m_strCaption(caption)
{
}

LQUiCustomizeToolbarsPage::LQUiCustomizeToolbarsPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizePage(sheet, "Toolbars"), m_list(new QListWidget(this)),
      m_reset(new QPushButton("&Reset", this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_reset, 0, Qt::AlignTop);
    connect(m_list, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { OnItemChanged(m_list->row(item)); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_reset, &QPushButton::clicked, this, [this] {
        LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
        QListWidgetItem* item = m_list->currentItem();
        if (!bars || !item)
            return;
        if (LQUiToolBar* bar = bars->GetAt(item->data(Qt::UserRole).toInt()))
            bar->SetVisible(TRUE);
        bars->RecalcFrameLayout();
        RefreshToolbarsList();
    });
}

void LQUiCustomizeToolbarsPage::showEvent(QShowEvent* e)
{
    RefreshToolbarsList();
    LQUiCustomizePage::showEvent(e);
}

void LQUiCustomizeToolbarsPage::RefreshToolbarsList()
{
    m_filling = true;
    m_list->clear();
    LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
    for (int i = 0; bars && i < bars->GetCount(); ++i) {
        LQUiToolBar* bar = bars->GetAt(i);
        auto* item = new QListWidgetItem(qt(bar->GetTitle()), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->IsVisible() ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, i);
    }
    m_filling = false;
    UpdateButtons();
}

void LQUiCustomizeToolbarsPage::UpdateButtons() { m_reset->setEnabled(m_list->currentItem() != nullptr); }

void LQUiCustomizeToolbarsPage::OnItemChanged(int row)
{
    LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
    QListWidgetItem* item = m_list->item(row);
    if (m_filling || !bars || !item)
        return;
    if (LQUiToolBar* bar = bars->GetAt(item->data(Qt::UserRole).toInt())) {
        bar->SetVisible(item->checkState() == Qt::Checked);
        bars->RecalcFrameLayout();
    }
}

LQUiCustomizeCategoryPage::LQUiCustomizeCategoryPage(LQUiCustomizeSheet* sheet, const CString& caption)
    : LQUiCustomizePage(sheet, caption), m_categoryList(new QListWidget(this)), m_commandList(nullptr)
{
    connect(m_categoryList, &QListWidget::currentRowChanged, this, [this](int row) { SelectCategory(row); });
}

BOOL LQUiCustomizeCategoryPage::AddCategory(const CString& name, const CMenu* menu, BOOL listSubItems)
{
    if (!menu || name.IsEmpty())
        return FALSE;
    const CString caption = CommandCaption(name);
    for (const auto& category : m_categories)
        if (category.name == caption)
            return FALSE;
    LQUiCustomizeCategory category{caption, {}};
    CollectCommands(*menu, listSubItems != FALSE, category.commands);
    m_categories.push_back(std::move(category));
    m_categoryList->addItem(qt(caption));
    if (m_categoryList->currentRow() < 0)
        m_categoryList->setCurrentRow(0);
    return TRUE;
}

BOOL LQUiCustomizeCategoryPage::AddAllCommandsCategory()
{
    LQUiCustomizeCategory all{"All Commands", {}};
    for (const auto& category : m_categories) {
        if (category.name == all.name)
            return FALSE;
        for (const auto& command : category.commands)
            if (std::none_of(all.commands.begin(), all.commands.end(),
                             [&](const LQUiCustomizeCommand& c) { return c.id == command.id; }))
                all.commands.push_back(command);
    }
    std::sort(all.commands.begin(), all.commands.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.caption, b.caption) < 0; });
    m_categories.push_back(std::move(all));
    m_categoryList->addItem(qt(m_categories.back().name));
    return TRUE;
}

const LQUiCustomizeCategory* LQUiCustomizeCategoryPage::GetCategory(int index) const
{
    return index >= 0 && index < GetCategoryCount() ? &m_categories[static_cast<std::size_t>(index)]
                                                    : nullptr;
}

void LQUiCustomizeCategoryPage::SelectCategory(int index)
{
    if (m_categoryList->currentRow() != index)
        m_categoryList->setCurrentRow(index);
    if (!m_commandList)
        return;
    m_commandList->clear();
    if (const LQUiCustomizeCategory* category = GetCategory(index))
        for (const auto& command : category->commands)
            m_commandList->addItem(qt(command.caption));
    OnCommandChanged();
}

const LQUiCustomizeCommand* LQUiCustomizeCategoryPage::CurrentCommand() const
{
    const LQUiCustomizeCategory* category = GetCategory(m_categoryList->currentRow());
    const int row = m_commandList ? m_commandList->currentRow() : -1;
    return category && row >= 0 && row < static_cast<int>(category->commands.size())
               ? &category->commands[static_cast<std::size_t>(row)]
               : nullptr;
}

LQUiCustomizeCommandsPage::LQUiCustomizeCommandsPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizeCategoryPage(sheet, "Commands")
{
    m_commandList = new CommandList(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_categoryList, 1);
    layout->addWidget(m_commandList, 2);
}

BOOL LQUiCustomizeCommandsPage::InsertNewMenuCategory(UINT id)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, id, "New Menu");
    return AddCategory("New Menu", &menu);
}

QMimeData* LQUiCustomizeCommandsPage::CreateDragData(int row) const
{
    const LQUiCustomizeCategory* category = GetCategory(m_categoryList->currentRow());
    if (!category || row < 0 || row >= static_cast<int>(category->commands.size()))
        return nullptr;
    const LQUiCustomizeCommand& command = category->commands[static_cast<std::size_t>(row)];
    return LQUiToolBar::CreateCommandMimeData(command.id, command.caption);
}

LQUiCustomizeKeyboardPage::LQUiCustomizeKeyboardPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizeCategoryPage(sheet, "Keyboard"), m_keys(new QListWidget(this)),
      m_keyEdit(new QKeySequenceEdit(this))
{
    m_commandList = new CommandList(nullptr);
    m_commandList->setParent(this);
    auto* assign = new QPushButton("&Assign", this);
    auto* remove = new QPushButton("&Remove", this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_categoryList, 1);
    layout->addWidget(m_commandList, 2);
    auto* keys = new QVBoxLayout;
    keys->addWidget(new QLabel("Current Keys:", this));
    keys->addWidget(m_keys);
    keys->addWidget(new QLabel("Press New Shortcut Key:", this));
    keys->addWidget(m_keyEdit);
    keys->addWidget(assign);
    keys->addWidget(remove);
    layout->addLayout(keys, 2);
    connect(m_commandList, &QListWidget::currentRowChanged, this, [this] { OnCommandChanged(); });
    connect(assign, &QPushButton::clicked, this, [this] {
        const QKeySequence sequence = m_keyEdit->keySequence();
        if (!sequence.isEmpty())
            AssignShortcut(AccelFromKeys(sequence[0]));
        m_keyEdit->clear();
    });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveShortcuts(); });
}

BOOL LQUiCustomizeKeyboardPage::AssignShortcut(const ACCEL& key)
{
    const LQUiCustomizeCommand* command = CurrentCommand();
    LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
    if (!command || !bars || !key.key)
        return FALSE;
    std::vector<ACCEL> entries = bars->GetShortcutManager()->GetAccelerators();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const ACCEL& a) { return SameKey(a, key); }),
        entries.end());
    ACCEL added = key;
    added.fVirt |= FVIRTKEY;
    added.cmd = static_cast<WORD>(command->id);
    entries.push_back(added);
    bars->GetShortcutManager()->SetAccelerators(std::move(entries));
    OnCommandChanged();
    return TRUE;
}

BOOL LQUiCustomizeKeyboardPage::RemoveShortcuts()
{
    const LQUiCustomizeCommand* command = CurrentCommand();
    LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
    if (!command || !bars)
        return FALSE;
    std::vector<ACCEL> entries = bars->GetShortcutManager()->GetAccelerators();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const ACCEL& a) { return a.cmd == command->id; }),
        entries.end());
    bars->GetShortcutManager()->SetAccelerators(std::move(entries));
    OnCommandChanged();
    return TRUE;
}

std::vector<CString> LQUiCustomizeKeyboardPage::GetCurrentShortcuts() const
{
    std::vector<CString> keys;
    const LQUiCustomizeCommand* command = CurrentCommand();
    LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
    if (!command || !bars)
        return keys;
    for (const ACCEL& a : bars->GetShortcutManager()->GetAccelerators())
        if (a.cmd == command->id)
            keys.push_back(LQUiShortcutManager::Format(a));
    return keys;
}

void LQUiCustomizeKeyboardPage::OnCommandChanged()
{
    m_keys->clear();
    for (const CString& key : GetCurrentShortcuts())
        m_keys->addItem(qt(key));
}

LQUiCustomizeOptionsPage::LQUiCustomizeOptionsPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizePage(sheet, "Options"), m_tips(new QCheckBox("Show Screen&Tips on toolbars", this)),
      m_shortcutTips(new QCheckBox("Show s&hortcut keys in ScreenTips", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tips);
    layout->addWidget(m_shortcutTips);
    layout->addStretch(1);
    LQUiCommandBars* bars = sheet ? sheet->GetCommandBars() : nullptr;
    if (bars) {
        m_tips->setChecked(bars->GetCommandBarsOptions()->bShowScreenTips);
        m_shortcutTips->setChecked(bars->GetCommandBarsOptions()->bShowShortcutsInTips);
    }
    connect(m_tips, &QCheckBox::toggled, this, [bars](bool on) {
        if (bars)
            bars->GetCommandBarsOptions()->bShowScreenTips = on;
    });
    connect(m_shortcutTips, &QCheckBox::toggled, this, [bars](bool on) {
        if (bars)
            bars->GetCommandBarsOptions()->bShowShortcutsInTips = on;
    });
}
