/*
 * Holds the HTML 4.0 reference data and the lookups that read it. buildTable writes one row per
 * tag: a key, a syntax line with placeholder attributes, and a French description. Most syntax
 * lines are built with container and empty from shared attribute strings. referenceTable builds
 * the table once, on its first call. lookUpTag upper-cases what the user typed, scans every row,
 * and keeps the last row whose key occurs anywhere in it, so the order of rows decides between
 * overlapping keys. referenceCategories groups table keys for the tree of tags, and
 * referenceInsertion wraps a selection in a chosen syntax line.
 */
#include "htmlreference.h"

namespace components {

namespace {

// The attributes most elements share (identity, style, language) and their mouse and keyboard
// events, as HTML 4.0 defines them.
const QString kCore = QStringLiteral("ID=\"chaine\" CLASS=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\"");
// Paired with kCore alone by rows that take no event attributes, such as FONT, BLINK and ISINDEX.
const QString kLanguage = QStringLiteral("LANG=\"chaine\" DIR={ltr|rtl}");
// Every name ends with a space, the last one included, so whatever is appended next, even the
// closing '}', stays separated: "onKeyUp= }". The names are kept without braces so that
// withFocusEvents and the FORM and BODY rows can put their own events first inside a single pair
// of braces.
const QString kEventNames = QStringLiteral(
    "onClick= onDblClick= onMouseDown= onMouseUp= onMouseOver= onMouseMove= onMouseOut= onKeyPress= "
    "onKeyDown= onKeyUp= ");
// The common events wrapped in one pair of braces, the form kCommon appends after kCore and
// kLanguage.
const QString kEvents = u'{' + kEventNames + u'}';
// Core, language and events: what HTML 4.0 calls %attrs.
const QString kCommon = kCore + u' ' + kLanguage + u' ' + kEvents;
// The same with the focus events of the elements that take the keyboard focus first.
QString withFocusEvents(const QString& more = QString()) {
    // The part "more" is spliced between onBlur and the common events, so it must end with a space
    // as they do. For example, "onChange= " gives "{onFocus= onBlur= onChange= onClick= ...
    // onKeyUp= }", and the default empty string gives just the two focus events followed by the
    // common ones. Used by A, AREA, BUTTON, LABEL and the form fields INPUT, SELECT and TEXTAREA.
    return kCore + u' ' + kLanguage + QStringLiteral(" {onFocus= onBlur= ") + more + kEventNames + u'}';
}

// Block text alignment, shared by P, DIV and H1 to H6.
const QString kHorizontal = QStringLiteral("ALIGN={left|center|right|justify}");
// Alignment inside tables, shared by TR, COLGROUP, TBODY, TFOOT, THEAD and TD; TH and COL write
// their own.
const QString kCellAlign = QStringLiteral(
    "ALIGN={left|center|right|justify|char} VALIGN={top|middle|bottom|baseline} CHAR=\"chaine\" CHAROFF=n");
// Placement of embedded things beside the text, used by EMBED, APPLET, IFRAME, IMG, INPUT and
// OBJECT.
const QString kObjectAlign = QStringLiteral("ALIGN={top|middle|bottom|left|right}");

// "<TAG attributes></TAG>" for an element with content.
QString container(const QString& tag, const QString& attributes) {
    // The space comes only with non-empty attributes, so container("NOBR", QString()) gives
    // "<NOBR></NOBR>" and container("B", "X") gives "<B X></B>". The '/' of the closing tag is
    // what referenceInsertion tests to decide whether a selection can go inside.
    return u'<' + tag + (attributes.isEmpty() ? QString() : u' ' + attributes) + QStringLiteral("></") + tag +
           u'>';
}
// "<TAG attributes>" for an empty element.
QString empty(const QString& tag, const QString& attributes) {
    // No closing tag means no '/', so referenceInsertion puts a selection before these;
    // empty("WBR", QString()) gives "<WBR>".
    return u'<' + tag + (attributes.isEmpty() ? QString() : u' ' + attributes) + u'>';
}

// Rows written out as literals (U, HR, BR, COL, TABLE, TH and "!--") do not use kCore or the other
// shared strings, so changing those strings leaves these rows as they are.
std::vector<ReferenceEntry> buildTable() {
    // The IE 4 rows kept as the reference has always shown them (with their own event lists).
    const QString ieEvents = QStringLiteral(
        "{onClick= onDblClick= onHelp= onMouseDown= onMouseMove= onmouseOut= onMouseOver= onmouseUp= }");
    // Each row is key, syntax, description. The order is not alphabetical and it matters:
    // lookUpTag keeps the last row whose key matches, so a key must come after every shorter key
    // it contains in order to win. BR comes after B, TBODY after B and BODY, THEAD after TH and
    // HEAD.
    return {
        {"U",
         QStringLiteral("<U ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\" ") + ieEvents +
             QStringLiteral("></U>"),
         QStringLiteral("Affichage du texte en souligné")},
        {"B", container("B", kCommon), QStringLiteral("Affichage du texte en caractères gras")},
        {"S", container("S", kCommon), QStringLiteral("Affichage du texte barré")},
        {"P", container("P", kHorizontal + u' ' + kCommon), QStringLiteral("Paragraphe de texte")},
        {"A",
         container("A", QStringLiteral(
                            "HREF=URL NAME=\"chaine\" TARGET=\"chaine\" REL=\"chaine\" REV=\"chaine\" "
                            "HREFLANG=\"chaine\" TYPE=\"chaine\" CHARSET=\"chaine\" ACCESSKEY=\"chaine\" "
                            "TABINDEX=n SHAPE={rect|circle|poly|default} COORDS=\"chaine\" ") +
                            withFocusEvents()),
         QStringLiteral("Lien hypertexte vers une autre page, un fichier ou une ancre nommée ; avec NAME, "
                        "ancre vers laquelle un lien peut pointer")},
        {"HR",
         QStringLiteral("<HR SIZE=n WIDTH=n% ALIGN={center|left|right} COLOR=#rrggbb NOSHADE SRC=\"chaine\" "
                        "ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\" ") +
             ieEvents + u'>',
         QStringLiteral("Ligne de séparation horizontale")},
        {"I", container("I", kCommon), QStringLiteral("Affichage du texte en italique")},
        {"DD", container("DD", kCommon),
         QStringLiteral("Définition d'un terme dans une liste de définitions")},
        {"OL", container("OL", QStringLiteral("TYPE={1|a|A|i|I} START=n COMPACT ") + kCommon),
         QStringLiteral("Liste numérotée, dont les éléments sont précédés d'un numéro ou d'une lettre")},
        {"BR", QStringLiteral("<BR CLEAR={all|left|right} ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\">"),
         QStringLiteral("Retour à la ligne")},
        {"EM", container("EM", kCommon),
         QStringLiteral("Texte mis en valeur, le plus souvent affiché en italique")},
        {"LI", container("LI", QStringLiteral("TYPE={disc|square|circle|1|a|A|i|I} VALUE=n ") + kCommon),
         QStringLiteral("Elément d'une liste")},
        {"TR", container("TR", kCellAlign + QStringLiteral(" BGCOLOR=#rrggbb ") + kCommon),
         QStringLiteral("Définition d'une ligne d'un tableau")},
        {"TT", container("TT", kCommon),
         QStringLiteral("Affichage du texte dans une police à chasse fixe, comme à la machine à écrire")},
        {"UL", container("UL", QStringLiteral("TYPE={disc|square|circle} COMPACT ") + kCommon),
         QStringLiteral("Liste à puces, dont les éléments ne sont pas numérotés")},
        {"FONT",
         container("FONT",
                   QStringLiteral("SIZE=n COLOR=#rrggbb FACE=\"chaine\" ") + kCore + u' ' + kLanguage),
         QStringLiteral("Police, taille et couleur du texte qu'elle entoure")},
        {"FRAME",
         empty("FRAME",
               QStringLiteral("SRC=URL NAME=\"chaine\" FRAMEBORDER={1|0} MARGINWIDTH=n MARGINHEIGHT=n "
                              "NORESIZE SCROLLING={yes|no|auto} LONGDESC=URL ") +
                   kCore),
         QStringLiteral("Cadre d'un jeu de cadres, avec la page qui s'y affiche")},
        {"!--", QStringLiteral("<!-- commentaire -->"),
         QStringLiteral("Commentaire : texte de l'auteur que le navigateur n'affiche pas")},
        {"EMBED",
         empty("EMBED",
               QStringLiteral(
                   "SRC=URL TYPE=\"chaine\" WIDTH=n HEIGHT=n HIDDEN={true|false} AUTOSTART={true|false} "
                   "LOOP={true|false} ") +
                   kObjectAlign +
                   QStringLiteral(" BORDER=n HSPACE=n VSPACE=n NAME=\"chaine\" PLUGINSPAGE=URL")),
         QStringLiteral("Son, vidéo ou animation lu dans la page par un module externe du navigateur")},
        {"LINK",
         empty("LINK",
               QStringLiteral("REL=\"chaine\" REV=\"chaine\" HREF=URL TYPE=\"chaine\" MEDIA=\"chaine\" "
                              "HREFLANG=\"chaine\" CHARSET=\"chaine\" TARGET=\"chaine\" ") +
                   kCommon),
         QStringLiteral("Relation entre la page et un autre document, par exemple sa feuille de style")},
        {"ADDRESS", container("ADDRESS", kCommon),
         QStringLiteral("Coordonnées de l'auteur de la page ou du document")},
        {"APPLET",
         container("APPLET",
                   QStringLiteral("CODE=\"chaine\" CODEBASE=URL ARCHIVE=\"chaine\" OBJECT=\"chaine\" "
                                  "NAME=\"chaine\" ALT=\"chaine\" WIDTH=n HEIGHT=n ") +
                       kObjectAlign + QStringLiteral(" HSPACE=n VSPACE=n ") + kCore),
         QStringLiteral(
             "Applet Java exécutée dans la page ; ses paramètres sont donnés par des balises PARAM")},
        {"AREA",
         empty("AREA", QStringLiteral("SHAPE={rect|circle|poly|default} COORDS=\"chaine\" HREF=URL NOHREF "
                                      "TARGET=\"chaine\" ALT=\"chaine\" ACCESSKEY=\"chaine\" TABINDEX=n ") +
                           withFocusEvents()),
         QStringLiteral("Zone cliquable d'une image réactive, avec le lien qu'elle suit")},
        {"BASE", empty("BASE", QStringLiteral("HREF=URL TARGET=\"chaine\"")),
         QStringLiteral(
             "Adresse de base des liens relatifs de la page et cadre cible par défaut de ses liens")},
        {"BASEFONT", empty("BASEFONT", QStringLiteral("SIZE=n COLOR=#rrggbb FACE=\"chaine\" ID=\"chaine\"")),
         QStringLiteral("Police, taille et couleur par défaut du texte de la page")},
        {"BGSOUND", empty("BGSOUND", QStringLiteral("SRC=URL LOOP=n BALANCE=n VOLUME=n")),
         QStringLiteral("Son joué en fond pendant l'affichage de la page (Internet Explorer)")},
        {"BIG", container("BIG", kCommon), QStringLiteral("Affichage du texte dans une taille plus grande")},
        {"BLINK", container("BLINK", kCore + u' ' + kLanguage),
         QStringLiteral("Texte clignotant (Netscape)")},
        {"BLOCKQUOTE", container("BLOCKQUOTE", QStringLiteral("CITE=URL ") + kCommon),
         QStringLiteral("Citation longue, présentée en retrait du texte")},
        {"BUTTON",
         container("BUTTON",
                   QStringLiteral("NAME=\"chaine\" VALUE=\"chaine\" TYPE={submit|reset|button} DISABLED "
                                  "TABINDEX=n ACCESSKEY=\"chaine\" ") +
                       withFocusEvents()),
         QStringLiteral("Bouton d'un formulaire, dont le contenu (texte, image) forme l'étiquette")},
        {"CENTER", container("CENTER", kCommon),
         QStringLiteral("Centrage du texte et des éléments qu'elle entoure")},
        {"CITE", container("CITE", kCommon),
         QStringLiteral("Titre d'une œuvre ou référence à une source citée")},
        {"CODE", container("CODE", kCommon), QStringLiteral("Extrait de code informatique")},
        {"COL",
         QStringLiteral("<COL ALIGN={center|justify|left|right} VALIGN={baseline|bottom|middle|top} SPAN=n "
                        "ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\" WIDTH=n ") +
             ieEvents + u'>',
         QStringLiteral(
             "Propriétés communes (largeur, alignement) d'une ou plusieurs colonnes d'un tableau")},
        {"COLGROUP", container("COLGROUP", QStringLiteral("SPAN=n WIDTH=n ") + kCellAlign + u' ' + kCommon),
         QStringLiteral("Groupe de colonnes d'un tableau, qui partagent les mêmes propriétés")},
        {"COMMENT", container("COMMENT", QString()),
         QStringLiteral("Commentaire dont le contenu n'est pas affiché (Internet Explorer)")},
        {"DFN", container("DFN", kCommon),
         QStringLiteral("Terme dont le texte qui l'entoure donne la définition")},
        {"DIR", container("DIR", QStringLiteral("COMPACT ") + kCommon),
         QStringLiteral("Liste de répertoire, pour des éléments courts")},
        {"DIV", container("DIV", kHorizontal + u' ' + kCommon),
         QStringLiteral("Division de la page : bloc qui regroupe d'autres éléments, par exemple pour leur "
                        "appliquer un style")},
        {"DL", container("DL", QStringLiteral("COMPACT ") + kCommon),
         QStringLiteral("Liste de définitions, faite de termes (DT) et de leurs définitions (DD)")},
        {"DT", container("DT", kCommon), QStringLiteral("Terme défini dans une liste de définitions")},
        {"FORM",
         container("FORM",
                   QStringLiteral("ACTION=URL METHOD={get|post} ENCTYPE=\"chaine\" ACCEPT-CHARSET=\"chaine\" "
                                  "ACCEPT=\"chaine\" NAME=\"chaine\" TARGET=\"chaine\" ") +
                       kCore + u' ' + kLanguage + QStringLiteral(" {onSubmit= onReset= ") + kEventNames +
                       u'}'),
         QStringLiteral(
             "Formulaire dont les champs sont envoyés au programme du serveur indiqué par ACTION")},
        {"FRAMESET",
         container("FRAMESET", QStringLiteral("ROWS=\"chaine\" COLS=\"chaine\" ") + kCore +
                                   QStringLiteral(" {onLoad= onUnload= }")),
         QStringLiteral("Jeu de cadres : découpage de la fenêtre en lignes ou en colonnes de cadres")},
        {"IFRAME",
         container("IFRAME", QStringLiteral("SRC=URL NAME=\"chaine\" WIDTH=n HEIGHT=n FRAMEBORDER={1|0} "
                                            "MARGINWIDTH=n MARGINHEIGHT=n SCROLLING={yes|no|auto} ") +
                                 kObjectAlign + QStringLiteral(" LONGDESC=URL ") + kCore),
         QStringLiteral("Cadre flottant, qui affiche une autre page à l'intérieur de la page")},
        {"NOFRAMES", container("NOFRAMES", kCommon),
         QStringLiteral("Contenu affiché par les navigateurs qui ne gèrent pas les cadres")},
        {"H1", container("H1", kHorizontal + u' ' + kCommon),
         QStringLiteral("Titre de niveau 1, le plus important")},
        {"H2", container("H2", kHorizontal + u' ' + kCommon), QStringLiteral("Titre de niveau 2")},
        {"H3", container("H3", kHorizontal + u' ' + kCommon), QStringLiteral("Titre de niveau 3")},
        {"H4", container("H4", kHorizontal + u' ' + kCommon), QStringLiteral("Titre de niveau 4")},
        {"H5", container("H5", kHorizontal + u' ' + kCommon), QStringLiteral("Titre de niveau 5")},
        {"H6", container("H6", kHorizontal + u' ' + kCommon),
         QStringLiteral("Titre de niveau 6, le moins important")},
        {"HTML", container("HTML", kLanguage + QStringLiteral(" VERSION=\"chaine\"")),
         QStringLiteral("Début et fin du document HTML, qui contient l'en-tête (HEAD) et le corps (BODY)")},
        {"ABBR", container("ABBR", kCommon),
         QStringLiteral("Abréviation, dont l'attribut TITLE peut donner la forme complète")},
        {"IMG",
         empty("IMG", QStringLiteral("SRC=URL ALT=\"chaine\" WIDTH=n HEIGHT=n BORDER=n HSPACE=n VSPACE=n ") +
                          kObjectAlign + QStringLiteral(" NAME=\"chaine\" USEMAP=URL ISMAP LONGDESC=URL ") +
                          kCommon),
         QStringLiteral("Image insérée dans la page, avec son texte de remplacement (ALT)")},
        {"INPUT",
         empty("INPUT",
               QStringLiteral(
                   "TYPE={text|password|checkbox|radio|submit|reset|file|hidden|image|button} "
                   "NAME=\"chaine\" VALUE=\"chaine\" SIZE=n MAXLENGTH=n CHECKED DISABLED READONLY SRC=URL "
                   "ALT=\"chaine\" ") +
                   kObjectAlign +
                   QStringLiteral(" USEMAP=URL ACCEPT=\"chaine\" TABINDEX=n ACCESSKEY=\"chaine\" ") +
                   withFocusEvents(QStringLiteral("onSelect= onChange= "))),
         QStringLiteral("Champ d'un formulaire : zone de saisie, case à cocher, bouton radio ou bouton")},
        {"ISINDEX", empty("ISINDEX", QStringLiteral("PROMPT=\"chaine\" ") + kCore + u' ' + kLanguage),
         QStringLiteral("Champ de recherche d'une ligne, envoyé à l'adresse de la page")},
        {"KBD", container("KBD", kCommon), QStringLiteral("Texte que l'utilisateur doit taper au clavier")},
        {"LABEL",
         container("LABEL", QStringLiteral("FOR=\"chaine\" ACCESSKEY=\"chaine\" ") + withFocusEvents()),
         QStringLiteral("Etiquette d'un champ de formulaire ; FOR donne l'identifiant (ID) du champ")},
        {"LAYER",
         container("LAYER",
                   QStringLiteral("NAME=\"chaine\" LEFT=n TOP=n PAGEX=n PAGEY=n SRC=URL Z-INDEX=n "
                                  "ABOVE=\"chaine\" BELOW=\"chaine\" WIDTH=n HEIGHT=n CLIP=\"chaine\" "
                                  "VISIBILITY={show|hide|inherit} BGCOLOR=#rrggbb BACKGROUND=URL "
                                  "{onLoad= onFocus= onBlur= }")),
         QStringLiteral(
             "Calque placé librement dans la page, au-dessus ou au-dessous des autres (Netscape)")},
        {"LISTING", container("LISTING", QString()),
         QStringLiteral(
             "Texte affiché tel quel dans une police à chasse fixe (ancienne balise, préférez PRE)")},
        {"MAP", container("MAP", QStringLiteral("NAME=\"chaine\" ") + kCommon),
         QStringLiteral("Image réactive : les zones (AREA) d'une image désignée par l'attribut USEMAP")},
        {"MARQUEE",
         container("MARQUEE",
                   QStringLiteral("BEHAVIOR={scroll|slide|alternate} DIRECTION={left|right|up|down} "
                                  "BGCOLOR=#rrggbb WIDTH=n HEIGHT=n HSPACE=n VSPACE=n LOOP=n "
                                  "SCROLLAMOUNT=n SCROLLDELAY=n TRUESPEED ALIGN={top|middle|bottom} ") +
                       kCore),
         QStringLiteral("Texte qui défile dans la page (Internet Explorer)")},
        {"MENU", container("MENU", QStringLiteral("COMPACT ") + kCommon),
         QStringLiteral("Liste de menu, pour des éléments courts")},
        {"META",
         empty("META",
               QStringLiteral("NAME=\"chaine\" HTTP-EQUIV=\"chaine\" CONTENT=\"chaine\" SCHEME=\"chaine\" ") +
                   kLanguage),
         QStringLiteral("Information sur la page : auteur, description, mots-clés ou jeu de caractères")},
        {"MULTICOL", container("MULTICOL", QStringLiteral("COLS=n GUTTER=n WIDTH=n")),
         QStringLiteral("Texte présenté sur plusieurs colonnes, comme dans un journal (Netscape)")},
        {"NOBR", container("NOBR", QString()),
         QStringLiteral("Texte qui ne doit pas être coupé en fin de ligne")},
        {"NOLAYER", container("NOLAYER", QString()),
         QStringLiteral("Contenu affiché par les navigateurs qui ne gèrent pas les calques")},
        {"SCRIPT",
         container("SCRIPT",
                   QStringLiteral("TYPE=\"chaine\" LANGUAGE=\"chaine\" SRC=URL CHARSET=\"chaine\" DEFER "
                                  "EVENT=\"chaine\" FOR=\"chaine\"")),
         QStringLiteral("Script (JavaScript) exécuté par le navigateur, écrit entre les balises ou lu "
                        "dans le fichier SRC")},
        {"NOSCRIPT", container("NOSCRIPT", kCommon),
         QStringLiteral("Contenu affiché lorsque le navigateur n'exécute pas les scripts")},
        {"OBJECT",
         container("OBJECT",
                   QStringLiteral("CLASSID=URL CODEBASE=URL DATA=URL TYPE=\"chaine\" CODETYPE=\"chaine\" "
                                  "ARCHIVE=\"chaine\" STANDBY=\"chaine\" NAME=\"chaine\" WIDTH=n HEIGHT=n "
                                  "BORDER=n HSPACE=n VSPACE=n ") +
                       kObjectAlign + QStringLiteral(" USEMAP=URL DECLARE TABINDEX=n ") + kCommon),
         QStringLiteral(
             "Objet inséré dans la page (image, applet, document, module externe) ; ses paramètres "
             "sont donnés par des balises PARAM")},
        {"OPTION",
         container("OPTION",
                   QStringLiteral("VALUE=\"chaine\" SELECTED DISABLED LABEL=\"chaine\" ") + kCommon),
         QStringLiteral("Choix d'une liste de sélection (SELECT)")},
        {"PLAINTEXT", empty("PLAINTEXT", QString()),
         QStringLiteral(
             "Tout le reste de la page est affiché comme du texte brut (ancienne balise, préférez PRE)")},
        {"PRE", container("PRE", QStringLiteral("WIDTH=n ") + kCommon),
         QStringLiteral("Texte préformaté, affiché avec ses espaces et ses retours à la ligne")},
        {"SAMP", container("SAMP", kCommon), QStringLiteral("Exemple de ce qu'affiche un programme")},
        {"SELECT",
         container("SELECT", QStringLiteral("NAME=\"chaine\" SIZE=n MULTIPLE DISABLED TABINDEX=n ") +
                                 withFocusEvents(QStringLiteral("onChange= "))),
         QStringLiteral("Liste de sélection d'un formulaire, dont les choix sont des balises OPTION")},
        {"SMALL", container("SMALL", kCommon),
         QStringLiteral("Affichage du texte dans une taille plus petite")},
        {"SPACER",
         empty("SPACER", QStringLiteral("TYPE={horizontal|vertical|block} SIZE=n WIDTH=n HEIGHT=n "
                                        "ALIGN={left|right|top|middle|bottom}")),
         QStringLiteral("Espace vide de la taille indiquée (Netscape)")},
        {"SPAN", container("SPAN", kCommon),
         QStringLiteral("Portion de texte, par exemple pour lui appliquer un style")},
        {"STRIKE", container("STRIKE", kCommon), QStringLiteral("Affichage du texte barré")},
        {"STRONG", container("STRONG", kCommon),
         QStringLiteral("Texte fortement mis en valeur, le plus souvent affiché en gras")},
        {"STYLE",
         container("STYLE", QStringLiteral("TYPE=\"chaine\" MEDIA=\"chaine\" TITLE=\"chaine\" ") + kLanguage),
         QStringLiteral("Feuille de style incorporée dans l'en-tête de la page")},
        {"SUB", container("SUB", kCommon), QStringLiteral("Texte en indice, plus bas que la ligne")},
        {"SUP", container("SUP", kCommon), QStringLiteral("Texte en exposant, plus haut que la ligne")},
        // "BORDERCOLORLIGHT" (the light side of a 3D border): "BORDERCOLORRIGHT" exists nowhere.
        {"TABLE",
         QStringLiteral(
             "<TABLE BORDER=n CELLPADDING=n CELLSPACING=n COLS=n HEIGHT=n% WIDTH=n% "
             "ALIGN={center|left|right} VALIGN={top|middle|bottom} BGCOLOR=#rrggbb BORDERCOLOR=#rrggbb "
             "BORDERCOLORLIGHT BORDERCOLORDARK BACKGROUND=URL "
             "FRAME={void|above|below|hsides|lhs|rhs|vsides|box} RULES={none|groups|rows|cols|all} "
             "ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\" {onAfterUpdate= onBeforeUpdate= onClick= "
             "onDblClick= onHelp= onKeyDown= onkeyPress= onKeyUp= onMouseDown= onMouseMove= onmouseOut= "
             "onMouseOver= onMouseUp= }></TABLE>"),
         QStringLiteral("Définition d'un tableau")},
        {"BODY",
         container("BODY",
                   QStringLiteral("BACKGROUND=URL BGCOLOR=#rrggbb TEXT=#rrggbb LINK=#rrggbb VLINK=#rrggbb "
                                  "ALINK=#rrggbb ") +
                       kCore + u' ' + kLanguage + QStringLiteral(" {onLoad= onUnload= ") + kEventNames +
                       u'}'),
         QStringLiteral(
             "Corps de la page : tout ce qu'elle affiche, avec ses couleurs et son image de fond")},
        {"TBODY", container("TBODY", kCellAlign + u' ' + kCommon),
         QStringLiteral("Corps d'un tableau : groupe de lignes entre l'entête et le pied")},
        {"CAPTION", container("CAPTION", QStringLiteral("ALIGN={top|bottom|left|right} ") + kCommon),
         QStringLiteral("Légende d'un tableau")},
        {"TD",
         container("TD", kCellAlign +
                             QStringLiteral(" COLSPAN=n ROWSPAN=n NOWRAP BGCOLOR=#rrggbb WIDTH={n|n%} "
                                            "HEIGHT={n|n%} ABBR=\"chaine\" AXIS=\"chaine\" "
                                            "HEADERS=\"chaine\" SCOPE={row|col|rowgroup|colgroup} ") +
                             kCommon),
         QStringLiteral("Définition d'une cellule à l'intérieur d'une ligne d'un tableau")},
        {"TEXTAREA",
         container("TEXTAREA", QStringLiteral("NAME=\"chaine\" ROWS=n COLS=n DISABLED READONLY TABINDEX=n "
                                              "ACCESSKEY=\"chaine\" ") +
                                   withFocusEvents(QStringLiteral("onSelect= onChange= "))),
         QStringLiteral("Zone de saisie de texte sur plusieurs lignes d'un formulaire")},
        {"TFOOT", container("TFOOT", kCellAlign + u' ' + kCommon),
         QStringLiteral("Pied d'un tableau : les lignes de fin, répétées en bas de chaque page imprimée")},
        {"TH",
         QStringLiteral(
             "<TH ALIGN={left|center|right} VALIGN={top|middle|bottom|baseline} COLSPAN=n ROWSPAN=n "
             "NOWRAP BGCOLOR=#rrggbb BORDERCOLOR=#rrggbb BACKGROUND=URL BORDERCOLORLIGHT BORDERCOLORDARK "
             "HEIGHT={n|n%} ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\" WIDTH={n|n%} "
             "{onAfterUpdate= onBeforeUpdate= onClick= onDblClick= onHelp= onKeyDown= onKeyPress= "
             "onKeyUp= onMouseDown= onMouseMove= onMouseOut= onMouseOver= onMouseUp= }></TH>"),
         QStringLiteral("Définition d'une cellule d'entête à l'intérieur d'une ligne d'un tableau")},
        {"HEAD", container("HEAD", QStringLiteral("PROFILE=URL ") + kLanguage),
         QStringLiteral("En-tête de la page : son titre et les informations sur le document")},
        {"TITLE", container("TITLE", kLanguage),
         QStringLiteral(
             "Titre de la page, affiché dans la barre de titre du navigateur et dans les favoris")},
        {"VAR", container("VAR", kCommon), QStringLiteral("Variable ou paramètre d'un programme")},
        {"WBR", empty("WBR", QString()),
         QStringLiteral("Endroit où une ligne peut être coupée dans un texte qui ne doit pas l'être (NOBR)")},
        {"XMP", container("XMP", QString()),
         QStringLiteral(
             "Exemple affiché tel quel dans une police à chasse fixe (ancienne balise, préférez PRE)")},
        {"THEAD", container("THEAD", kCellAlign + u' ' + kCommon),
         QStringLiteral(
             "Entête d'un tableau : les lignes de titre, répétées en haut de chaque page imprimée")},
    };
}

// Whether key occurs in the query where it counts: "HR" followed by "E" is the start of "HREF".
bool keyMatches(const QString& query, const QString& key) {
    // Every key except "HR" matches on a plain substring test anywhere in the query, not only
    // right after '<'.
    if (key != QLatin1String("HR"))
        return query.contains(key);
    // Walks each occurrence, restarting one position past the previous one. It succeeds at the
    // first occurrence that ends the query or is not followed by 'E'. For "<A HREF=", "HR" is at 3
    // and position 5 holds 'E', and no later occurrence exists, so the result is false. For "<HR",
    // "HR" is at 1 and 1 + 2 equals the size 3, so the result is true.
    for (qsizetype at = query.indexOf(key); at >= 0; at = query.indexOf(key, at + 1))
        if (at + 2 >= query.size() || query.at(at + 2) != u'E')
            return true;
    // Reached when there is no occurrence at all, or when each one is followed by 'E'.
    return false;
}

// Upper case for the letters a to z only, as the lookup compares.
QString asciiUpper(const QString& text) {
    // Works on a copy and shifts only a to z down by the fixed ASCII distance. Digits, punctuation
    // and accented letters stay as typed, so "<hr é" becomes "<HR é".
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return upper;
}

}  // namespace

// A function-local static, so the rows are built on the first call only, the language makes that
// initialization happen once even across threads, and the returned reference stays valid for the
// rest of the program.
const std::vector<ReferenceEntry>& referenceTable() {
    static const std::vector<ReferenceEntry> table = buildTable();
    return table;
}

// Returns the syntax and description of the best row for what the user typed. When nothing fits,
// it returns kNoSuggestion with an empty description.
LookupResult lookUpTag(const QString& query) {
    // Table keys are all upper case, so after this "<tbody", "<TBody" and "<TBODY" find the same
    // rows.
    const QString upper = asciiUpper(query);
    LookupResult result;
    // Each matching row overwrites the previous result, so the last match in table order wins.
    // "<THEAD" matches "A", "TH", "HEAD" and "THEAD", and the THEAD row, being last, is returned.
    for (const ReferenceEntry& entry : referenceTable())
        if (keyMatches(upper, entry.key))
            result = {entry.syntax, entry.description};
    // Applied after the scan: a query with neither '<' nor '/' discards whatever matched. Typing
    // "table" gives no suggestion, while "<table" or "/table" gives the TABLE row.
    if (!upper.contains(u'/') && !upper.contains(u'<'))
        result = {kNoSuggestion, QString()};
    // Covers the case where no row matched, so the result still holds its initial value, whose
    // syntax is empty.
    if (result.syntax.isEmpty())
        result.syntax = kNoSuggestion;
    // The period is added only to a real description, so the no-suggestion result never shows a
    // lone ".".
    if (!result.description.isEmpty())
        result.description += u'.';
    return result;
}

// Six groups, each a French label and the keys of the referenceTable rows shown under it. Built
// once on first call, like the table.
const std::vector<ReferenceCategory>& referenceCategories() {
    static const std::vector<ReferenceCategory> categories = {
        {QStringLiteral("Composition de la page"),
         {"!--", "BASE", "BODY", "FRAME", "FRAMESET", "HEAD", "HTML", "IFRAME", "ISINDEX", "META", "NOFRAMES",
          "NOSCRIPT", "TITLE", "LINK"}},
        {QStringLiteral("Eléments de la page"),
         {"A", "APPLET", "AREA", "BGSOUND", "BR", "EMBED", "HR", "IMG", "LABEL", "LAYER", "MAP", "MARQUEE",
          "NOLAYER", "OBJECT", "SCRIPT"}},
        {QStringLiteral("Présentation"),
         {"ABBR", "ADDRESS", "B",     "BASEFONT", "BIG",      "BLINK",  "BLOCKQUOTE", "CENTER",    "CITE",
          "CODE", "DFN",     "EM",    "FONT",     "H1",       "H2",     "H3",         "H4",        "H5",
          "H6",   "I",       "KBD",   "LISTING",  "MULTICOL", "NOBR",   "P",          "PLAINTEXT", "PRE",
          "S",    "SAMP",    "SMALL", "SPACER",   "SPAN",     "STRIKE", "STRONG",     "STYLE",     "SUB",
          "SUP",  "TT",      "U",     "VAR",      "WBR",      "XMP"}},
        {QStringLiteral("Listes"), {"DD", "DIR", "DIV", "DL", "DT", "LI", "MENU", "OL", "UL"}},
        {QStringLiteral("Formulaires"), {"BUTTON", "FORM", "INPUT", "OPTION", "SELECT", "TEXTAREA"}},
        {QStringLiteral("Tableaux"),
         {"CAPTION", "COL", "COLGROUP", "TABLE", "TBODY", "TFOOT", "THEAD", "TD", "TH", "TR"}},
    };
    // The reference stays valid for the rest of the program, like the one from referenceTable.
    return categories;
}

// Placeholders such as URL, n%, "chaine" and the {a|b} choices contain no '/', so a '/' only comes
// from a closing tag. Rows without one, empty elements and "<!-- commentaire -->", get the
// selection in front.
QString referenceInsertion(const QString& syntax, const QString& selection) {
    // The selection "mot" with "<BR ...>" gives "mot<BR ...>", and an empty selection returns the
    // syntax unchanged.
    if (!syntax.contains(u'/'))
        return selection + syntax;
    // The first '>' ends the opening tag, because attribute placeholders hold no '>'. When there
    // is none, the cut falls at the end and the selection follows the whole syntax.
    const qsizetype openingEnd = syntax.indexOf(u'>');
    const qsizetype cut = openingEnd < 0 ? syntax.size() : openingEnd + 1;
    // The selection "mot" with "<B ...></B>" gives "<B ...>mot</B>", the selection between the
    // opening and closing tags.
    return syntax.left(cut) + selection + syntax.mid(cut);
}

}  // namespace components
