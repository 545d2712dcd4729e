/*
 * Holds the main window's menus, commands and bar buttons as three static tables, each built on
 * its first call and returned by reference. Menus hang under parent menus, each command names the
 * menu it sits in, and each button names the command it runs by that command's object name, which
 * findCommand resolves by a linear search. Menu and command rows are in the order the entries are
 * laid out, so moving a row moves the entry on screen and can change which of two rows sharing an
 * accelerator keeps it.
 */
#include "commands.h"

namespace shell {

// Rows give the menu's id, its Qt object name, its French text with the access letter after "&",
// and where it hangs. Submenus come after their parent, so a builder walking the rows in order
// meets each parent before its children.
const std::vector<MenuSpec>& menuTable() {
    // A function-local static: built once on the first call, and the language runs that first
    // initialisation only once even if callers race.
    static const std::vector<MenuSpec> menus = {
        {MenuId::File, "menuFile", "&Fichier", -1},
        {MenuId::Reopen, "menuReopen", "&Réouvrir", 0},
        {MenuId::Edit, "menuEdit", "&Edition", -1},
        {MenuId::Page, "menuPage", "&Page HTML", -1},
        {MenuId::Site, "menuSite", "&Site WEB", -1},
        {MenuId::Options, "menuOptions", "&Options", -1},
        {MenuId::Tools, "menuTools", "Ou&tils", -1},
        {MenuId::Help, "menuHelp", "&Aide", -1},
        {MenuId::HelpReference, "menuHelpReference", "Référence HTML 4.0", 7},
        {MenuId::HelpOnline, "menuHelpOnline", "&Ressources en ligne...", 7},
    };
    // The reference stays valid for the rest of the program, and since the vector is const its
    // rows never move.
    return menus;
}

// Where two entries claim one accelerator, the first in menu order keeps it: Ctrl+Alt+L goes to
// the external link, Ctrl+I to printing.
const std::vector<CommandSpec>& commandTable() {
    using R = EnableRule;
    // Each row reads: object name, menu, text, accelerator, enable rule, then optionally checkable
    // and separatorBefore, later fields keeping their defaults when left out. So "false, true"
    // starts a new group under a separator, a lone "true" (the document list, Netscape) makes an
    // entry checkable, and "true, true" on Explorer does both. An empty accelerator means none. No
    // row sets a theme icon, so each keeps "". Within a menu, rows appear in display order; the
    // submenu notes only say where a submenu is placed.
    static const std::vector<CommandSpec> commands = {
        {"fileNewPage", MenuId::File, "&Nouvelle page HTML...", "Ctrl+N", R::Always},
        {"fileNewSite", MenuId::File, "Nouveau site &Web...", "", R::Always},
        {"fileOpen", MenuId::File, "&Ouvrir une page...", "Ctrl+O", R::Always, false, true},
        // "&Réouvrir" stands here (a submenu).
        {"fileInsertText", MenuId::File, "Insérer un fichier &TXT...", "", R::Document, false, true},
        {"fileImportRtf", MenuId::File, "Importer un texte au format &RTF...", "", R::Document},
        {"fileCompress", MenuId::File, "Com&pression du code HTML...", "", R::Document},
        {"fileSave", MenuId::File, "&Enregistrer", "Ctrl+S", R::Document, false, true},
        {"fileSaveAs", MenuId::File, "Enregistrer &sous...", "", R::Document},
        {"fileClose", MenuId::File, "&Fermer", "Ctrl+W", R::Document, false, true},
        {"fileCloseAll", MenuId::File, "Fermer &Tout", "", R::Document},
        {"filePrint", MenuId::File, "&Imprimer", "Ctrl+I", R::Document, false, true},
        {"fileQuit", MenuId::File, "&Quitter", "", R::Always, false, true},

        {"editUndo", MenuId::Edit, "&Annuler", "Ctrl+Z", R::CanUndo},
        {"editRedo", MenuId::Edit, "&Refaire", "Ctrl+Shift+Z", R::CanRedo},
        {"editCut", MenuId::Edit, "&Couper", "Ctrl+X", R::Selection, false, true},
        {"editCopy", MenuId::Edit, "Co&pier", "Ctrl+C", R::Selection},
        {"editPaste", MenuId::Edit, "C&oller", "Ctrl+V", R::Document},
        {"editSelectAll", MenuId::Edit, "&Tout sélectionner", "Ctrl+A", R::Document, false, true},
        {"editFind", MenuId::Edit, "&Rechercher...", "Ctrl+R", R::Document, false, true},
        {"editReplace", MenuId::Edit, "R&emplacer...", "", R::Document},
        {"editFindNext", MenuId::Edit, "&Occurence suivante", "F3", R::FindNext},
        {"editGoToLine", MenuId::Edit, "Aller à la &Ligne...", "Ctrl+L", R::Document, false, true},

        {"pageProperties", MenuId::Page, "&Propriétés de la page...", "Ctrl+Alt+G", R::Document},
        {"pageComment", MenuId::Page, "Mise en comme&ntaires", "Ctrl+Alt+N", R::Document, false, true},
        {"pageExternalLink", MenuId::Page, "&Lien externe...", "Ctrl+Alt+L", R::Document},
        {"pageImage", MenuId::Page, "&Image...", "Ctrl+Alt+I", R::Document},
        {"pageTextAttributes", MenuId::Page, "&Attributs du texte...", "Ctrl+Alt+A", R::Document},
        {"pageRule", MenuId::Page, "&Barre horizontale...", "Ctrl+Alt+B", R::Document},
        {"pageCenter", MenuId::Page, "C&entrer", "Ctrl+Alt+E", R::Document},
        {"pageList", MenuId::Page, "&Liste...", "", R::Document},
        {"pageSpecialCharacters", MenuId::Page, "Caractères s&péciaux...", "Ctrl+Alt+P", R::Document},
        {"pageLineBreak", MenuId::Page, "&Retour à la ligne", "Ctrl+Alt+R", R::Document},
        {"pageInternalLink", MenuId::Page, "Lien interne...", "Ctrl+Alt+V", R::Document, false, true},
        {"pageMedia", MenuId::Page, "C&omposant multimedia...", "Ctrl+Alt+O", R::Document},
        {"pageGradientText", MenuId::Page, "Texte en &dégradé de couleurs...", "Ctrl+Alt+D", R::Document},
        {"pageTable", MenuId::Page, "&Tableau...", "Ctrl+Alt+T", R::Document},
        {"pageFrames", MenuId::Page, "&Cadres...", "Ctrl+Alt+C", R::Document},
        {"pageForms", MenuId::Page, "&Formulaires...", "Ctrl+Alt+F", R::Document},
        {"pageImageMap", MenuId::Page, "Image &ré&active...", "Ctrl+Alt+Q", R::Document},
        {"pageStylesheet", MenuId::Page, "Feuilles de &style...", "Ctrl+Alt+S", R::Document, false, true},
        {"pageJavaEffects", MenuId::Page, "Effets spéciau&x de texte (JAVA)...", "Ctrl+Alt+X", R::Document},
        {"pageJavascript", MenuId::Page, "Composants &Javascripts...", "Ctrl+Alt+J", R::Document},
        {"pageCustomTags", MenuId::Page, "Balises &personnalisées...", "", R::Document, false, true},

        {"siteDefine", MenuId::Site, "&Définir...", "", R::Always},
        {"siteDocumentList", MenuId::Site, "Liste des &Documents", "Ctrl+D", R::Always, true},
        {"siteSearchReplace", MenuId::Site, "&Chercher/Remplacer dans toutes les pages du site...", "",
         R::Always, false, true},
        {"siteReferencing", MenuId::Site, "&Référencement aux moteurs de recherche...", "", R::Always},
        {"siteFtp", MenuId::Site, "&Assistant FTP..", "", R::Always},

        {"optionsNetscapePath", MenuId::Options, "&Chemin d'accès de Netscape...", "", R::Always},
        {"optionsExplorer", MenuId::Options, "Microsoft &Explorer", "Ctrl+E", R::Always, true, true},
        {"optionsNetscape", MenuId::Options, "Nestca&pe Navigator", "Ctrl+P", R::Always, true},
        {"optionsPreferences", MenuId::Options, "&Préférences générales..", "", R::Always, false, true},
        {"optionsShortcuts", MenuId::Options, "&Raccourcis texte...", "Ctrl+T", R::Always},

        {"toolsExternalPreview", MenuId::Tools, "&Aperçu avec navigateur externe...", "F10", R::Document},
        {"toolsToEntities", MenuId::Tools, "&Conversion des caractères accentués", "F2", R::Document, false,
         true},
        {"toolsFromEntities", MenuId::Tools, "&Retour vers caractères accentués", "Ctrl+F2", R::Document},
        {"toolsTextToList", MenuId::Tools, "&Transformer le texte sélectionné en liste", "", R::Document,
         false, true},
        {"toolsColours", MenuId::Tools, "Couleurs R&GB en hexadécimal...", "Ctrl+G", R::Document},
        {"toolsHierarchicalReference", MenuId::Tools, "Référence HTML 4.0 hiérarchique...", "Ctrl+U",
         R::Document, false, true},
        {"toolsInteractiveReference", MenuId::Tools, "Référence HTML 4.0 interactive...", "", R::Document},
        {"toolsCheckPage", MenuId::Tools, "Vérifier la &syntaxe de la page...", "Ctrl+H", R::Document, false,
         true},

        {"helpContents", MenuId::Help, "&Sommaire...", "F1", R::Always},
        // "Référence HTML 4.0" stands here (a submenu).
        {"helpReferenceHierarchical", MenuId::HelpReference, "Hiérarchique...", "", R::Always},
        {"helpReferenceInteractive", MenuId::HelpReference, "Interactive...", "", R::Always},
        {"helpIntroduction", MenuId::Help, "I&ntroduction...", "", R::Always, false, true},
        {"helpFaq", MenuId::Help, "&Questions fréquentes...", "", R::Always},
        // "&Ressources en ligne..." stands here (a submenu).
        {"helpOnlineHome", MenuId::HelpOnline, "&Site de Tramelle", "", R::Always},
        {"helpOnlineNews", MenuId::HelpOnline, "&Nouveautés", "", R::Always},
        {"helpOnlineForum", MenuId::HelpOnline, "&Forum des utilisateurs", "", R::Always},
        {"helpOnlineSupport", MenuId::HelpOnline, "Support &technique", "", R::Always},
        {"helpAbout", MenuId::Help, "&A propos...", "", R::Always, false, true},
    };
    // Returned by reference to the static, so findCommand can hand out pointers into it that stay
    // valid.
    return commands;
}

// Walks the command table in order and returns a pointer to the first row whose object name equals
// the given one, or null when none does, so callers must check the result. Matching is exact and
// case-sensitive: "FileSave" does not find "fileSave".
const CommandSpec* findCommand(const QString& objectName) {
    // The object names are plain ASCII, so reading them as Latin-1 compares them exactly; each
    // lookup costs one comparison per row until a match.
    for (const CommandSpec& c : commandTable())
        if (objectName == QLatin1String(c.objectName))
            return &c;
    // An unknown name, such as a button's command not spelled as in the command table, ends here.
    return nullptr;
}

// Buttons are grouped by bar: the top bar first, then the left tag bar, then the right one, each
// group in row order. The command field must be an object name from commandTable, since the button
// takes its enabled state from that command; buttonQuickPreview, for example, runs
// toolsExternalPreview.
const std::vector<ButtonSpec>& buttonTable() {
    // In each row, after the bar, object name, command and hint, comes the icon file and then
    // hiddenInSiteMode. On the top bar new page, open, options and help carry false and stay in
    // site mode, while save, undo, redo, the clipboard buttons, colours and the page check carry
    // true and give way to the site buttons. Hints are shown as written in the rows.
    static const std::vector<ButtonSpec> buttons = {
        {BarId::Top, "buttonNewPage", "fileNewPage", "Créer une nouvelle page", "nouveau.png", false, true},
        {BarId::Top, "buttonOpen", "fileOpen", "Ouvrir une page existante", "ouvrir.png", false, true},
        {BarId::Top, "buttonSave", "fileSave", "Enregistrer la page courante", "enregistrer.png", true, true},
        {BarId::Top, "buttonOptions", "optionsPreferences", "Options d'environnement...", "options.png",
         false, true},
        // The help button's hint speaks of the about box, but it opens the help contents.
        {BarId::Top, "buttonHelp", "helpContents", "A propos de Tramelle...", "aide.png", false, true},
        {BarId::Top, "buttonUndo", "editUndo", "Annuler", "annuler.png", true, true},
        {BarId::Top, "buttonRedo", "editRedo", "Refaire", "refaire.png", true, true},
        {BarId::Top, "buttonCut", "editCut", "Couper", "couper.png", true, true},
        {BarId::Top, "buttonCopy", "editCopy", "Copier", "copier.png", true, true},
        {BarId::Top, "buttonPaste", "editPaste", "Coller", "coller.png", true, true},
        {BarId::Top, "buttonColours", "toolsColours", "Couleurs en Hexadécimal", "couleurs.png", true, true},
        {BarId::Top, "buttonCheckPage", "toolsCheckPage", "Vérifier la syntaxe de la page...", "verifier.png",
         true, true},

        {BarId::LeftTags, "buttonPageProperties", "pageProperties", "Propriétés de la page", "proprietes.png",
         true, false},
        {BarId::LeftTags, "buttonComment", "pageComment", "Commentaires", "commentaire.png", true, false},
        {BarId::LeftTags, "buttonExternalLink", "pageExternalLink", "Lien externe", "lien.png", true, false},
        {BarId::LeftTags, "buttonImage", "pageImage", "Insérer une image", "image.png", true, false},
        {BarId::LeftTags, "buttonTextAttributes", "pageTextAttributes",
         "modifier les propriétés du texte sélectionné", "texte.png", true, false},
        {BarId::LeftTags, "buttonRule", "pageRule", "inserer une barre horizontale", "barre.png", true,
         false},
        {BarId::LeftTags, "buttonCenter", "pageCenter", "Centrer", "centrer.png", true, false},
        {BarId::LeftTags, "buttonList", "pageList", "Créer une liste", "liste.png", true, false},
        {BarId::LeftTags, "buttonSpecialCharacters", "pageSpecialCharacters", "Insérer un caractère spécial",
         "caracteres.png", true, false},
        {BarId::LeftTags, "buttonLineBreak", "pageLineBreak", "Retour à la ligne", "retour.png", true, false},
        {BarId::LeftTags, "buttonQuickPreview", "toolsExternalPreview",
         "Aperçu rapide de la page (navigateur externe)", "apercu.png", true, false},

        {BarId::RightTags, "buttonInternalLink", "pageInternalLink", "Lien interne", "ancre.png", true,
         false},
        {BarId::RightTags, "buttonMedia", "pageMedia", "Insérer un composant multimedia", "multimedia.png",
         true, false},
        {BarId::RightTags, "buttonGradientText", "pageGradientText", "Créer un texte en dégradé de couleurs",
         "degrade.png", true, false},
        {BarId::RightTags, "buttonTable", "pageTable", "Tableaux", "tableau.png", true, false},
        {BarId::RightTags, "buttonFrames", "pageFrames", "Création de cadres", "cadres.png", true, false},
        {BarId::RightTags, "buttonForms", "pageForms", "Création de formulaire", "formulaire.png", true,
         false},
        {BarId::RightTags, "buttonImageMap", "pageImageMap", "Créer une image réactive", "reactive.png", true,
         false},
        {BarId::RightTags, "buttonStylesheet", "pageStylesheet", "Créer une feuille de style", "style.png",
         true, false},
        {BarId::RightTags, "buttonJavaEffects", "pageJavaEffects",
         "Créer un effet spécial de texte (JAVA)...", "java.png", true, false},
        {BarId::RightTags, "buttonJavascript", "pageJavascript", "Insérer un composant javascript",
         "javascript.png", true, false},
        {BarId::RightTags, "buttonCustomTags", "pageCustomTags",
         "Utiliser les balises personnalisées de l'utilisateur", "perso.png", true, false},
    };
    // Static like the other tables; the returned reference lives as long as the program.
    return buttons;
}

}  // namespace shell
