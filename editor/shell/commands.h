#pragma once
// The main window's commands as one table: every menu entry with its French text (the "&" marks
// the access letter), its accelerator, the Qt object name tests and features find it by, and the
// rule that enables it. A command whose feature is not built yet has no handler and stays
// disabled; a feature plugs in by giving the command a handler through the editor host.
#include <QString>
#include <optional>
#include <vector>

namespace shell {

// When a command may run, besides having a handler.
enum class EnableRule {
    Always,
    Document,   // an open document
    Selection,  // an open document with a non-empty selection
    CanUndo,    // the active document can undo
    CanRedo,    // the active document can redo
};

// The menus, each enabled or not as a whole.
enum class MenuId { File, Reopen, Edit, Page, Site, Options, Tools, Help, HelpReference, HelpOnline };

struct CommandSpec {
    const char* objectName;
    MenuId menu;
    const char* text;
    const char* shortcut = "";  // portable text form, "" for none
    EnableRule rule = EnableRule::Document;
    bool checkable = false;
    bool separatorBefore = false;
    // The icon of the desktop's theme, by its freedesktop name, where one means the same; ""
    // for none (the entry then shows the icon of its tag bar button, if it has one).
    const char* themeIcon = "";
};

struct MenuSpec {
    MenuId id;
    const char* objectName;
    const char* text;
    std::optional<MenuId> parent = std::nullopt;  // none: the menu bar
    const char* placedBefore = "";  // a submenu stands before this command of its parent
};

// The menus in menu-bar order, submenus after their parent.
const std::vector<MenuSpec>& menuTable();
// The commands in menu order.
const std::vector<CommandSpec>& commandTable();
const CommandSpec* findCommand(const QString& objectName);

// A button of the top bar or of a tag bar: it runs a command, is enabled when its command is, and
// carries its own hint.
enum class BarId { Top, LeftTags, RightTags };
struct ButtonSpec {
    BarId bar;
    const char* objectName;
    const char* command;  // object name of the command it runs
    const char* hint;
    const char* icon;                // file under the resources' "icones/"; the command's theme
                                     // icon comes first when the theme has it
    bool hiddenInSiteMode = false;  // the top bar's page buttons make way for the site buttons
};
const std::vector<ButtonSpec>& buttonTable();

// Keys of the window that no menu entry carries: moving between the open pages, to a view and to
// the findings of the page check. The help lists them.
struct KeySpec {
    const char* objectName;
    const char* text;                    // what the key does, in French
    std::vector<const char*> shortcuts;  // portable text forms
};
const std::vector<KeySpec>& keyTable();

}  // namespace shell
