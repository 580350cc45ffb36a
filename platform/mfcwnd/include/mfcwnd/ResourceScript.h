#pragma once
// The resource scripts of a module's lang/ folder, as the resource compiler (lqrc) and the tests read
// them:
//   <short>.txt  string table, lines "<id><TAB><UTF-8 text>" with the escapes \n \t \\ ; '#' starts a comment
//   <short>.rc   DIALOG <id> <x> <y> <cx> <cy> <style> <exstyle> "<caption>" <points> "<face>"
//                  CONTROL <id> <class> <x> <y> <cx> <cy> <style> "<text>" | #<string id>
//                  EDITTEXT|COMBOBOX|LISTBOX|SCROLLBAR <id> <x> <y> <cx> <cy> [<style>]
//                END
//                BITMAP|ICON|ANIMATION <id> "<file relative to the folder>"
//                MENU <id>                     (a menu bar or a popup menu)
//                  POPUP "<text>" ... END
//                  MENUITEM "<text>" <command id> [GRAYED] [CHECKED] | MENUITEM SEPARATOR
//                END
//                ACCELERATORS <id>
//                  <key> <command id> [VIRTKEY] [CONTROL] [SHIFT] [ALT]
//                END
// An accelerator key is a quoted character, a VK_ name or a number; with VIRTKEY a quoted letter is its
// upper-case virtual key. Menus and tables compile to the layouts of <mfcwnd/MenuResource.h>.
// The class of CONTROL may be quoted. EDITTEXT, COMBOBOX, LISTBOX and SCROLLBAR make an item of that
// class; without a style they take the usual one (bordered tab-stop edit, simple combo box, bordered
// notifying list, horizontal bar), and WS_CHILD | WS_VISIBLE are always added.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/DialogTemplate.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

struct ResourceScript
{
    std::map<UINT, DialogTemplate> dialogs;
    // Bitmaps, icons and animations by (RT_ type, id): the bytes of their files.
    std::map<std::pair<WORD, UINT>, std::vector<BYTE>> files;
    // Compiled menus (RT_MENU) and accelerator tables (RT_ACCELERATOR) by id.
    std::map<UINT, std::vector<BYTE>> menus;
    std::map<UINT, std::vector<BYTE>> accelerators;
};

// False with "<file>:<line>: <what>" in *error for a script that does not read.
MFCWNDLAYER_EXPORT bool ReadResourceScript(const std::string& folder, const std::string& file,
                                           ResourceScript* script, std::string* error);
MFCWNDLAYER_EXPORT bool ReadStringTable(const std::string& file, std::map<UINT, std::string>* strings,
                                        std::string* error);
