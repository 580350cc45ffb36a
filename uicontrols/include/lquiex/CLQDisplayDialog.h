#pragma once
// Base of dialogs with a live graphic preview: a display window created as the dialog's child, laid over
// a placeholder static of the template and bound to the overlay manager the derived dialog supplies.
//
// The window layer has no control subclassing, so the placeholder is the template's own static, named by
// its control id (SetPlaceholderID) rather than bound into a member by data exchange.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <lqdisplay/CLQDisplayWnd.h>

class CLQGraphicObjectManager;

class LQUIEX_EXPORT CLQDisplayDialog : public CLQResizeDialog
{
    DECLARE_DYNAMIC(CLQDisplayDialog)

public:
    CLQDisplayDialog(const UINT& templateId, CWnd* parent);
    // Frees the manager once it is set; the display window lets go of it first.
    ~CLQDisplayDialog() override;

    // Stores the manager, which the dialog then owns; a previous one is not freed. Set it before the
    // dialog window is created.
    void SetGraphicManager(CLQGraphicObjectManager* manager) { m_graphicManager = manager; }
    CLQGraphicObjectManager* GetGraphicManager() const { return m_graphicManager; }

    // The control id of the template's static that marks where the display window goes.
    void SetPlaceholderID(UINT id) { m_placeholderId = id; }
    UINT GetPlaceholderID() const { return m_placeholderId; }
    // The placeholder control once the dialog exists, else null.
    CWnd* GetPlaceholder() const;
    CLQDisplayWnd& GetDisplayWnd() { return m_displayWnd; }

    // Creates the display window and binds the manager: its notifications go to the display window.
    // Without a manager the display window is created with none attached. -1 when creation fails.
    int OnCreate(CREATESTRUCT* createStruct) override;
    BOOL OnInitDialog() override;

protected:
    UINT m_placeholderId = 0;
    CLQDisplayWnd m_displayWnd;
    CLQGraphicObjectManager* m_graphicManager = nullptr;
};
