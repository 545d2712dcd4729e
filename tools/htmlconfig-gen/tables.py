"""Hand-written tables of the HTML Configuration: what the HTML 4.01 DTDs do not say.

Value specifications (used for attributes everywhere in this file) are lists whose items are either
the name of a built-in value type ("(pos integer)"...) or a literal value. A few short names stand for
the usual lists: see VALUE_KINDS.
"""

# ----- categories -----

CORE = "HTML 4.01"
TRANSITIONAL = "HTML 4.01 Transitional"
FRAMESET = "HTML 4.01 Frameset"
NETSCAPE = "Netscape Extensions"
EXPLORER = "Internet Explorer Extensions"
HTML5 = "HTML5"

# In id order; every one of them is active: hand-written HTML 4 pages mix the strict and
# transitional parts and frames, the editor's wizards write Netscape and Internet Explorer markup,
# and today's pages are HTML5.
CATEGORIES = [CORE, TRANSITIONAL, FRAMESET, NETSCAPE, EXPLORER, HTML5]
ACTIVE_CATEGORIES = CATEGORIES

# Which category wins when an attribute or value belongs to several: the oldest, most basic one.
CATEGORY_RANK = {name: rank for rank, name in enumerate(CATEGORIES)}

# ----- value kinds -----

STRING = ["(string 4)", "(null string)"]   # any text, quoted or not, empty allowed
NAME = ["(string 4)"]                      # a token that cannot be empty
LENGTH = ["(pos integer)", "(percent)", "(zero)"]
PIXELS = ["(pos integer)", "(zero)"]
MULTILENGTH = ["(pos integer)", "(percent)", "(zero)", "(relative width)"]
COLOR = ["(six digit HEX)", "(Netscape color names)"]
NUMBER = ["(pos integer)", "(zero)"]
INTEGER = ["(pos integer)", "(zero)", "(neg integer)"]
CHARACTER = ["(single character)"]
FONT_SIZE = ["(integers 1 to 7)", "(int offset -6 to +6)"]
NO_VALUE = ["(no value)"]

# Literal values that must match in case (the numbering styles of lists).
CASE_SENSITIVE_VALUES = {"1", "a", "A", "i", "I"}
OL_STYLE = ["1", "a", "A", "i", "I"]
UL_STYLE = ["disc", "square", "circle"]

# The kinds the DTDs name through parameter entities, and the declared values they stand for.
VALUE_KINDS = {
    "Length": LENGTH, "Pixels": PIXELS, "MultiLength": MULTILENGTH, "MultiLengths": STRING,
    "Color": COLOR, "URI": STRING, "UriList": STRING, "Text": STRING, "Script": STRING,
    "StyleSheet": STRING, "ContentType": STRING, "ContentTypes": STRING, "Charset": STRING,
    "Charsets": STRING, "LanguageCode": STRING, "Character": CHARACTER, "LinkTypes": STRING,
    "MediaDesc": STRING, "Datetime": STRING, "FrameTarget": STRING, "Coords": STRING,
    "OLStyle": OL_STYLE, "LIStyle": UL_STYLE + OL_STYLE,
    # declared values written as keywords
    "CDATA": STRING, "NUMBER": NUMBER, "NAME": NAME, "ID": NAME, "IDREF": NAME, "IDREFS": NAME,
    "NMTOKEN": NAME, "NMTOKENS": NAME,
}

# Attributes whose text the DTD leaves as CDATA but whose values are known.
VALUE_OVERRIDES = {
    ("FONT", "size"): FONT_SIZE,
    ("BASEFONT", "size"): FONT_SIZE,
    ("INPUT", "size"): NUMBER,
    # a negative index takes an element out of the tabbing order (HTML5)
    ("*", "tabindex"): INTEGER,
    ("OL", "start"): INTEGER,
    ("LI", "value"): INTEGER,
}

# Attributes the DTDs require but that pages (and the editor's own wizards) rightly leave out:
#   IMG src      the animation wizard writes IMG with dynsrc and no src;
#   IMG, AREA alt the image wizard leaves alt out when no description is typed and the image map
#                editor never writes it on AREA: a missing alt is worth a warning, not an error;
#   SCRIPT type, STYLE type, META content, FORM action, TEXTAREA rows and cols are optional in
#                HTML5 (the editor's own script and style blocks have no type; META charset has no
#                content).
# Value: "warn" (warn if missing) or None (neither required nor warned).
RELAXED_REQUIRED = {
    ("IMG", "src"): None,
    ("IMG", "alt"): "warn",
    ("AREA", "alt"): "warn",
    ("SCRIPT", "type"): None,
    ("STYLE", "type"): None,
    ("META", "content"): None,
    ("FORM", "action"): None,
    ("TEXTAREA", "rows"): None,
    ("TEXTAREA", "cols"): None,
}

# Tags that mean nothing without attributes: using one bare gives a warning.
WARN_WITHOUT_ATTRIBUTES = {
    "A", "IMG", "FONT", "BASEFONT", "META", "LINK", "BASE", "APPLET", "PARAM", "AREA", "OBJECT",
    "MAP", "FRAME", "IFRAME", "EMBED", "BGSOUND", "SPACER", "SOURCE", "TRACK",
}

# Tags that never stand inside BODY (the head, what only the head holds, a second body): finding
# one there is a fault even though the HTML and HEAD start tags may be left out.
NOT_IN_BODY = {"TITLE", "BASE", "HEAD", "BODY"}


# ----- messages shown when a tag is used -----

def bilingual(english, french):
    return f'{{ENGLISH: "{english}" FRENCH: "{french}"}}'


TAG_MESSAGES = {
    "APPLET": bilingual(
        "APPLET is deprecated in HTML 4.01 and obsolete in HTML5; HTML 4.01 uses OBJECT for Java applets.",
        "La balise APPLET est déconseillée en HTML 4.01 et obsolète en HTML5 ; "
        "le HTML 4.01 utilise OBJECT pour les applets Java."),
    "BASEFONT": bilingual(
        "BASEFONT is deprecated in HTML 4.01 and obsolete in HTML5; set the font of the page with a style sheet.",
        "La balise BASEFONT est déconseillée en HTML 4.01 et obsolète en HTML5 ; "
        "définissez la police de la page avec une feuille de style."),
    "CENTER": bilingual(
        "CENTER is deprecated in HTML 4.01 and obsolete in HTML5; centre with a style sheet (text-align: center).",
        "La balise CENTER est déconseillée en HTML 4.01 et obsolète en HTML5 ; "
        "centrez avec une feuille de style (text-align: center)."),
    "DIR": bilingual(
        "DIR is deprecated in HTML 4.01 and obsolete in HTML5; use UL.",
        "La balise DIR est déconseillée en HTML 4.01 et obsolète en HTML5 ; utilisez UL."),
    "FONT": bilingual(
        "FONT is deprecated in HTML 4.01 and obsolete in HTML5; style sheets give the same result "
        "(font-family, font-size, color).",
        "La balise FONT est déconseillée en HTML 4.01 et obsolète en HTML5 ; les feuilles de style "
        "donnent le même résultat (font-family, font-size, color)."),
    "ISINDEX": bilingual(
        "ISINDEX is deprecated in HTML 4.01 and obsolete in HTML5; use a FORM with an INPUT field.",
        "La balise ISINDEX est déconseillée en HTML 4.01 et obsolète en HTML5 ; "
        "utilisez un formulaire (FORM) avec un champ INPUT."),
    "MENU": bilingual(
        "MENU is deprecated in HTML 4.01; use UL.",
        "La balise MENU est déconseillée en HTML 4.01 ; utilisez UL."),
    "S": bilingual(
        "S is deprecated in HTML 4.01; use DEL, or a style sheet (text-decoration: line-through).",
        "La balise S est déconseillée en HTML 4.01 ; utilisez DEL, ou une feuille de style "
        "(text-decoration: line-through)."),
    "STRIKE": bilingual(
        "STRIKE is deprecated in HTML 4.01 and obsolete in HTML5; use DEL, or a style sheet "
        "(text-decoration: line-through).",
        "La balise STRIKE est déconseillée en HTML 4.01 et obsolète en HTML5 ; utilisez DEL, ou une "
        "feuille de style (text-decoration: line-through)."),
    "U": bilingual(
        "U is deprecated in HTML 4.01; underline with a style sheet (text-decoration: underline).",
        "La balise U est déconseillée en HTML 4.01 ; soulignez avec une feuille de style "
        "(text-decoration: underline)."),
    "BLINK": bilingual(
        "BLINK is a Netscape extension: it is not part of HTML and other browsers ignore it.",
        "La balise BLINK est une extension de Netscape : elle ne fait pas partie du HTML et les autres "
        "navigateurs l'ignorent."),
    "LAYER": bilingual(
        "LAYER is a Netscape 4 extension that no other browser understands; position blocks with a style sheet.",
        "La balise LAYER est une extension de Netscape 4 qu'aucun autre navigateur ne comprend ; "
        "positionnez les blocs avec une feuille de style."),
    "ILAYER": bilingual(
        "ILAYER is a Netscape 4 extension that no other browser understands; position blocks with a style sheet.",
        "La balise ILAYER est une extension de Netscape 4 qu'aucun autre navigateur ne comprend ; "
        "positionnez les blocs avec une feuille de style."),
    "MULTICOL": bilingual(
        "MULTICOL is a Netscape extension that other browsers ignore; style sheets lay text out in columns (columns).",
        "La balise MULTICOL est une extension de Netscape que les autres navigateurs ignorent ; "
        "les feuilles de style disposent le texte en colonnes (columns)."),
    "SPACER": bilingual(
        "SPACER is a Netscape extension that other browsers ignore; use style sheet margins.",
        "La balise SPACER est une extension de Netscape que les autres navigateurs ignorent ; "
        "utilisez les marges des feuilles de style."),
    "NOBR": bilingual(
        "NOBR is not part of HTML; a style sheet keeps text on one line (white-space: nowrap).",
        "La balise NOBR ne fait pas partie du HTML ; une feuille de style garde le texte sur une ligne "
        "(white-space: nowrap)."),
    "MARQUEE": bilingual(
        "MARQUEE is an Internet Explorer extension: it is not part of HTML 4.01 and is obsolete in HTML5.",
        "La balise MARQUEE est une extension d'Internet Explorer : elle ne fait pas partie du HTML 4.01 "
        "et est obsolète en HTML5."),
    "BGSOUND": bilingual(
        "BGSOUND is an Internet Explorer extension: other browsers play no sound. EMBED, or AUDIO in HTML5, "
        "is understood more widely.",
        "La balise BGSOUND est une extension d'Internet Explorer : les autres navigateurs ne jouent aucun son. "
        "EMBED, ou AUDIO en HTML5, est compris plus largement."),
}


# ----- elements beyond the DTDs -----
#
# stands:  where the element may stand: "flow" (wherever DIV may), "phrasing" (wherever SPAN may), a
#          list of parent tags, or "everywhere";
# content: "flow", "phrasing", "empty", "any" or a list of child tags (added to what the content
#          kind gives when both are written as a tuple);
# kind:    closing tag, 0 required, 1 optional, 2 none;
# attributes: (name, value description[, "required"]).

BOOLEAN = "boolean"  # an attribute written alone, or with its own name as value
BOOLEAN5 = "boolean5"  # the same, or with an empty value, as HTML5 allows

EMBED_ALIGN = ["left", "right", "top", "bottom", "middle", "center", "absmiddle", "absbottom",
               "baseline", "texttop"]
LAYER_ATTRIBUTES = [
    ("name", NAME), ("left", INTEGER), ("top", INTEGER), ("pagex", INTEGER), ("pagey", INTEGER),
    ("src", STRING), ("z-index", NUMBER), ("above", NAME), ("below", NAME), ("width", LENGTH),
    ("height", LENGTH), ("clip", STRING), ("visibility", ["show", "hide", "inherit"]),
    ("bgcolor", COLOR), ("background", STRING), ("onload", STRING), ("onfocus", STRING),
    ("onblur", STRING),
]

EXTRA_ELEMENTS = [
    # Netscape
    dict(name="BLINK", category=NETSCAPE, kind=0, stands="phrasing", content="phrasing"),
    dict(name="NOBR", category=NETSCAPE, kind=0, stands="phrasing", content="phrasing"),
    dict(name="SPACER", category=NETSCAPE, kind=2, stands="phrasing", content="empty", attributes=[
        ("type", ["horizontal", "vertical", "block"]), ("size", PIXELS), ("width", LENGTH),
        ("height", LENGTH), ("align", ["left", "right", "top", "middle", "bottom", "absmiddle",
                                       "absbottom", "baseline", "texttop", "center"])]),
    dict(name="MULTICOL", category=NETSCAPE, kind=0, stands="flow", content="flow", attributes=[
        ("cols", NUMBER, "required"), ("gutter", PIXELS), ("width", LENGTH)]),
    dict(name="LAYER", category=NETSCAPE, kind=0, stands="flow", content="flow",
         attributes=LAYER_ATTRIBUTES),
    dict(name="ILAYER", category=NETSCAPE, kind=0, stands="phrasing", content="flow",
         attributes=LAYER_ATTRIBUTES),
    dict(name="NOLAYER", category=NETSCAPE, kind=0, stands="flow", content="flow"),
    # EMBED began with Netscape and is part of HTML5. Pages close it or not, so its closing tag
    # is optional.
    dict(name="EMBED", category=NETSCAPE, kind=1, stands="phrasing", content="empty", attributes=[
        ("src", STRING), ("type", STRING), ("width", LENGTH), ("height", LENGTH), ("border", PIXELS),
        ("hspace", PIXELS), ("vspace", PIXELS), ("align", EMBED_ALIGN), ("name", NAME),
        ("hidden", ["(no value)", "true", "false", "yes", "no"]), ("autostart", ["true", "false"]),
        ("loop", ["true", "false", "infinite"] + NUMBER), ("playcount", NUMBER),
        ("volume", NUMBER), ("controls", NAME), ("console", NAME), ("mastersound", BOOLEAN),
        ("starttime", STRING), ("endtime", STRING), ("pluginspage", STRING), ("pluginurl", STRING),
        ("palette", ["foreground", "background"]), ("units", ["pixels", "en"]),
        ("quality", NAME), ("wmode", ["window", "opaque", "transparent"]), ("bgcolor", COLOR),
        ("flashvars", STRING), ("allowscriptaccess", NAME), ("allowfullscreen", ["true", "false"]),
        ("scale", NAME), ("salign", NAME), ("menu", ["true", "false"])]),
    dict(name="NOEMBED", category=NETSCAPE, kind=0, stands="flow", content="flow"),
    # Internet Explorer
    dict(name="MARQUEE", category=EXPLORER, kind=0, stands="phrasing", content="flow", attributes=[
        ("behavior", ["scroll", "slide", "alternate"]), ("bgcolor", COLOR),
        ("direction", ["left", "right", "up", "down"]), ("width", LENGTH), ("height", LENGTH),
        ("hspace", PIXELS), ("vspace", PIXELS), ("loop", ["infinite"] + INTEGER),
        ("scrollamount", NUMBER), ("scrolldelay", NUMBER), ("truespeed", BOOLEAN),
        ("align", ["top", "middle", "bottom"])]),
    dict(name="BGSOUND", category=EXPLORER, kind=2, stands=("phrasing", ["HEAD"]), content="empty",
         attributes=[("src", STRING), ("loop", ["infinite"] + INTEGER), ("balance", INTEGER),
                     ("volume", INTEGER)]),
    # HTML5: sections and grouping
    *[dict(name=n, category=HTML5, kind=0, stands="flow", content="flow")
      for n in ["ARTICLE", "ASIDE", "SECTION", "NAV", "HEADER", "FOOTER", "MAIN", "HGROUP", "SEARCH"]],
    dict(name="FIGURE", category=HTML5, kind=0, stands="flow", content=("flow", ["FIGCAPTION"])),
    dict(name="FIGCAPTION", category=HTML5, kind=0, stands=[], content="flow"),
    dict(name="DETAILS", category=HTML5, kind=0, stands="flow", content=("flow", ["SUMMARY"]),
         attributes=[("open", BOOLEAN5), ("name", NAME)]),
    dict(name="SUMMARY", category=HTML5, kind=0, stands=[], content="flow"),
    dict(name="DIALOG", category=HTML5, kind=0, stands="flow", content="flow",
         attributes=[("open", BOOLEAN5)]),
    # a template holds any fragment: list items, table rows...
    dict(name="TEMPLATE", category=HTML5, kind=0, stands="everywhere", content="any"),
    # HTML5: text level
    dict(name="MARK", category=HTML5, kind=0, stands="phrasing", content="phrasing"),
    dict(name="BDI", category=HTML5, kind=0, stands="phrasing", content="phrasing"),
    dict(name="TIME", category=HTML5, kind=0, stands="phrasing", content="phrasing",
         attributes=[("datetime", STRING)]),
    dict(name="DATA", category=HTML5, kind=0, stands="phrasing", content="phrasing",
         attributes=[("value", STRING, "required")]),
    dict(name="WBR", category=HTML5, kind=2, stands="phrasing", content="empty"),
    dict(name="RUBY", category=HTML5, kind=0, stands="phrasing", content=("phrasing", ["RT", "RP"])),
    dict(name="RT", category=HTML5, kind=1, stands=[], content="phrasing"),
    dict(name="RP", category=HTML5, kind=1, stands=[], content="phrasing"),
    dict(name="METER", category=HTML5, kind=0, stands="phrasing", content="phrasing", attributes=[
        ("value", NAME), ("min", NAME), ("max", NAME), ("low", NAME), ("high", NAME),
        ("optimum", NAME), ("form", NAME)]),
    dict(name="PROGRESS", category=HTML5, kind=0, stands="phrasing", content="phrasing",
         attributes=[("value", NAME), ("max", NAME)]),
    dict(name="OUTPUT", category=HTML5, kind=0, stands="phrasing", content="phrasing",
         attributes=[("for", NAME), ("form", NAME), ("name", NAME)]),
    dict(name="DATALIST", category=HTML5, kind=0, stands="phrasing", content=("phrasing", ["OPTION"])),
    # HTML5: embedded content
    dict(name="PICTURE", category=HTML5, kind=0, stands="phrasing", content=["SOURCE", "IMG"]),
    dict(name="SOURCE", category=HTML5, kind=2, stands=[], content="empty", attributes=[
        ("src", STRING), ("type", STRING), ("srcset", STRING), ("sizes", STRING), ("media", STRING),
        ("width", NUMBER), ("height", NUMBER)]),
    dict(name="TRACK", category=HTML5, kind=2, stands=[], content="empty", attributes=[
        ("kind", ["subtitles", "captions", "descriptions", "chapters", "metadata"]),
        ("src", STRING, "required"), ("srclang", NAME), ("label", STRING), ("default", BOOLEAN5)]),
    dict(name="CANVAS", category=HTML5, kind=0, stands="phrasing", content="flow",
         attributes=[("width", NUMBER), ("height", NUMBER)]),
    *[dict(name=n, category=HTML5, kind=0, stands="phrasing", content=("flow", ["SOURCE", "TRACK"]),
           attributes=[
               ("src", STRING), ("crossorigin", ["(no value)", "(null string)", "anonymous", "use-credentials"]),
               ("preload", ["(no value)", "(null string)", "none", "metadata", "auto"]),
               ("autoplay", BOOLEAN5), ("loop", BOOLEAN5), ("muted", BOOLEAN5), ("controls", BOOLEAN5),
               *([("poster", STRING), ("width", NUMBER), ("height", NUMBER), ("playsinline", BOOLEAN5)]
                 if n == "VIDEO" else [])])
      for n in ["AUDIO", "VIDEO"]],
]

# SVG drawings written inside HTML5 pages. Their attributes are far too many to list: the tags
# are known, their attributes are not checked ("(ignore all)"), and shapes written as <path ... />
# need no closing tag.
SVG_CONTAINER = "SVG"
SVG_ELEMENTS = [
    "G", "DEFS", "SYMBOL", "USE", "PATH", "CIRCLE", "ELLIPSE", "LINE", "POLYLINE", "POLYGON", "RECT",
    "TEXT", "TSPAN", "LINEARGRADIENT", "RADIALGRADIENT", "STOP", "CLIPPATH", "MASK", "PATTERN",
    "DESC", "FOREIGNOBJECT",
]

# Where HTML 4.01 elements may also stand in HTML5 pages: (element, parent).
EXTRA_PARENTS = [
    ("NOSCRIPT", "HEAD"),
    ("TITLE", SVG_CONTAINER),
]


# ----- attributes beyond the DTDs, on HTML 4.01 elements -----
# (category, elements, attribute name, value description)

NETSCAPE_ALIGN_EXTRAS = ["absmiddle", "absbottom", "baseline", "texttop"]

# Values the wizards of the editor write that Internet Explorer understood.
# The animation wizard writes start=fileopen, mouseover without quotes: the value is then
# "fileopen," and "mouseover" reads as an attribute of its own.
IMG_START = ["fileopen", "mouseover", "fileopen,mouseover", "fileopen, mouseover", "fileopen,"]

EXTRA_ATTRIBUTES = [
    (NETSCAPE, ["BODY"], "marginwidth", PIXELS),
    (NETSCAPE, ["BODY"], "marginheight", PIXELS),
    (NETSCAPE, ["IMG"], "lowsrc", STRING),
    (NETSCAPE, ["TABLE"], "height", LENGTH),
    (NETSCAPE, ["TABLE"], "cols", NUMBER),
    (NETSCAPE, ["TABLE"], "hspace", PIXELS),
    (NETSCAPE, ["TABLE"], "vspace", PIXELS),
    (NETSCAPE, ["TR"], "height", LENGTH),
    (NETSCAPE, ["FRAMESET"], "border", PIXELS),
    (NETSCAPE, ["FRAMESET", "FRAME"], "bordercolor", COLOR),
    (NETSCAPE, ["FRAMESET"], "frameborder", ["yes", "no", "1", "0"]),
    (NETSCAPE, ["FONT"], "point-size", NUMBER),
    (NETSCAPE, ["FONT"], "weight", NUMBER),
    (NETSCAPE, ["SCRIPT"], "archive", STRING),
    (NETSCAPE, ["APPLET"], "mayscript", BOOLEAN),
    (NETSCAPE, ["TEXTAREA"], "wrap", ["off", "virtual", "physical"]),
    (EXPLORER, ["BODY"], "bgproperties", ["fixed"]),
    (EXPLORER, ["BODY"], "leftmargin", PIXELS),
    (EXPLORER, ["BODY"], "topmargin", PIXELS),
    (EXPLORER, ["BODY"], "rightmargin", PIXELS),
    (EXPLORER, ["BODY"], "bottommargin", PIXELS),
    (EXPLORER, ["BODY"], "scroll", ["yes", "no", "auto"]),
    (EXPLORER, ["IMG"], "dynsrc", STRING),
    (EXPLORER, ["IMG"], "loop", ["infinite"] + INTEGER),
    (EXPLORER, ["IMG"], "start", IMG_START),
    (EXPLORER, ["IMG"], "mouseover", NO_VALUE),
    (EXPLORER, ["IMG"], "controls", BOOLEAN),
    (EXPLORER, ["IMG"], "loopdelay", NUMBER),
    (EXPLORER, ["HR"], "color", COLOR),
    (EXPLORER, ["TABLE", "TR", "TD", "TH"], "bordercolor", COLOR),
    (EXPLORER, ["TABLE", "TR", "TD", "TH"], "bordercolorlight", COLOR),
    (EXPLORER, ["TABLE", "TR", "TD", "TH"], "bordercolordark", COLOR),
    (EXPLORER, ["TABLE", "TR", "TD", "TH"], "background", STRING),
    (EXPLORER, ["FRAMESET"], "framespacing", PIXELS),
    (EXPLORER, ["IFRAME"], "allowtransparency", ["true", "false"]),
    (EXPLORER, ["AREA"], "name", NAME),
    # HTML5
    (HTML5, ["HTML"], "manifest", STRING),
    (HTML5, ["HTML"], "xmlns", STRING),
    (HTML5, ["META"], "charset", NAME),
    (HTML5, ["META"], "property", NAME),
    (HTML5, ["LINK"], "crossorigin", ["(no value)", "(null string)", "anonymous", "use-credentials"]),
    (HTML5, ["LINK", "SCRIPT"], "integrity", NAME),
    (HTML5, ["LINK"], "sizes", NAME),
    (HTML5, ["LINK"], "as", NAME),
    (HTML5, ["LINK", "SCRIPT", "A", "AREA", "IMG", "IFRAME"], "referrerpolicy", NAME),
    (HTML5, ["LINK", "SCRIPT", "IMG"], "fetchpriority", ["high", "low", "auto"]),
    (HTML5, ["SCRIPT"], "async", BOOLEAN5),
    (HTML5, ["SCRIPT"], "crossorigin", ["(no value)", "(null string)", "anonymous", "use-credentials"]),
    (HTML5, ["SCRIPT"], "nomodule", BOOLEAN5),
    (HTML5, ["A", "AREA"], "download", ["(no value)"] + STRING),
    (HTML5, ["A", "AREA"], "ping", STRING),
    (HTML5, ["AREA"], "rel", STRING),
    (HTML5, ["AREA"], "hreflang", NAME),
    (HTML5, ["AREA"], "type", NAME),
    (HTML5, ["IMG"], "srcset", STRING),
    (HTML5, ["IMG"], "sizes", STRING),
    (HTML5, ["IMG"], "crossorigin", ["(no value)", "(null string)", "anonymous", "use-credentials"]),
    (HTML5, ["IMG"], "decoding", ["sync", "async", "auto"]),
    (HTML5, ["IMG", "IFRAME"], "loading", ["lazy", "eager"]),
    (HTML5, ["IFRAME"], "allow", STRING),
    (HTML5, ["IFRAME"], "allowfullscreen", BOOLEAN5),
    (HTML5, ["IFRAME"], "sandbox", ["(no value)"] + STRING),
    (HTML5, ["IFRAME"], "srcdoc", STRING),
    (HTML5, ["INPUT", "SELECT", "TEXTAREA", "FORM"], "autocomplete", NAME),
    (HTML5, ["INPUT", "TEXTAREA"], "dirname", NAME),
    (HTML5, ["INPUT", "BUTTON", "SELECT", "TEXTAREA", "FIELDSET", "OBJECT"], "form", NAME),
    (HTML5, ["INPUT", "BUTTON"], "formaction", STRING),
    (HTML5, ["INPUT", "BUTTON"], "formenctype", NAME),
    (HTML5, ["INPUT", "BUTTON"], "formmethod", ["get", "post", "dialog"]),
    (HTML5, ["INPUT", "BUTTON"], "formnovalidate", BOOLEAN5),
    (HTML5, ["INPUT", "BUTTON"], "formtarget", NAME),
    (HTML5, ["INPUT"], "width", NUMBER),
    (HTML5, ["INPUT"], "height", NUMBER),
    (HTML5, ["INPUT"], "list", NAME),
    (HTML5, ["INPUT"], "max", NAME),
    (HTML5, ["INPUT"], "min", NAME),
    (HTML5, ["INPUT"], "step", NAME),
    (HTML5, ["INPUT", "TEXTAREA"], "minlength", NUMBER),
    (HTML5, ["TEXTAREA"], "maxlength", NUMBER),
    (HTML5, ["INPUT"], "multiple", BOOLEAN5),
    (HTML5, ["INPUT"], "pattern", STRING),
    (HTML5, ["INPUT", "TEXTAREA"], "placeholder", STRING),
    (HTML5, ["INPUT", "SELECT", "TEXTAREA"], "required", BOOLEAN5),
    (HTML5, ["FORM"], "novalidate", BOOLEAN5),
    (HTML5, ["FIELDSET"], "disabled", BOOLEAN5),
    (HTML5, ["FIELDSET"], "name", NAME),
    (HTML5, ["OL"], "reversed", BOOLEAN5),
]

# Values added to attributes that HTML 4.01 already has: (category, element, attribute, values).
EXTRA_VALUES = [
    (NETSCAPE, "IMG", "align", NETSCAPE_ALIGN_EXTRAS),
    (NETSCAPE, "FRAME", "frameborder", ["yes", "no"]),
    (NETSCAPE, "IFRAME", "frameborder", ["yes", "no"]),
    # the image map editor writes shape="rectangle"; browsers took the long names too
    (EXPLORER, "AREA", "shape", ["rectangle", "circ", "polygon"]),
    (HTML5, "INPUT", "type", ["search", "tel", "url", "email", "date", "month", "week", "time",
                              "datetime-local", "number", "range", "color"]),
    (HTML5, "FORM", "method", ["dialog"]),
    (HTML5, "TEXTAREA", "wrap", ["soft", "hard"]),
    (HTML5, "*", "dir", ["auto"]),
]

# ----- HTML5 attributes of every element -----

HTML5_GLOBAL_ATTRIBUTES = [
    # the attributes HTML 4.01 gives most elements, for the elements it does not give them to
    ("id", NAME), ("class", STRING), ("style", STRING), ("title", STRING), ("lang", STRING),
    ("dir", ["ltr", "rtl", "auto"]),
    ("onclick", STRING), ("ondblclick", STRING), ("onmousedown", STRING), ("onmouseup", STRING),
    ("onmouseover", STRING), ("onmousemove", STRING), ("onmouseout", STRING),
    ("onkeypress", STRING), ("onkeydown", STRING), ("onkeyup", STRING),
    # attributes HTML5 gives every element
    ("accesskey", NAME), ("autocapitalize", NAME), ("autofocus", BOOLEAN5),
    ("contenteditable", ["(no value)", "(null string)", "true", "false", "plaintext-only"]),
    ("draggable", ["true", "false"]), ("enterkeyhint", NAME),
    ("hidden", ["(no value)", "(null string)", "hidden", "until-found"]),
    ("inert", BOOLEAN5), ("inputmode", NAME), ("is", NAME), ("itemid", STRING),
    ("itemprop", STRING), ("itemref", STRING), ("itemscope", BOOLEAN5), ("itemtype", STRING),
    ("nonce", STRING), ("popover", ["(no value)", "(null string)", "auto", "manual"]),
    ("role", STRING), ("slot", STRING), ("spellcheck", ["(null string)", "true", "false"]),
    ("tabindex", INTEGER), ("translate", ["(null string)", "yes", "no"]), ("xml:lang", STRING),
    # event handlers
    *[(n, STRING) for n in [
        "onabort", "onauxclick", "onbeforeinput", "onblur", "oncancel", "oncanplay", "onchange",
        "onclose", "oncontextmenu", "oncopy", "oncut", "ondrag", "ondragend", "ondragenter",
        "ondragleave", "ondragover", "ondragstart", "ondrop", "ondurationchange", "onended",
        "onerror", "onfocus", "onfocusin", "onfocusout", "oninput", "oninvalid", "onload",
        "onloadeddata", "onloadedmetadata", "onmouseenter", "onmouseleave", "onpaste", "onpause",
        "onplay", "onplaying", "onprogress", "onreset", "onresize", "onscroll", "onseeked",
        "onseeking", "onselect", "onsubmit", "ontimeupdate", "ontoggle", "onvolumechange",
        "onwheel"]],
    # accessibility (WAI-ARIA)
    *[("aria-" + n, STRING) for n in [
        "activedescendant", "atomic", "autocomplete", "braillelabel", "brailleroledescription",
        "busy", "checked", "colcount", "colindex", "colindextext", "colspan", "controls", "current",
        "describedby", "description", "details", "disabled", "dropeffect", "errormessage",
        "expanded", "flowto", "grabbed", "haspopup", "hidden", "invalid", "keyshortcuts", "label",
        "labelledby", "level", "live", "modal", "multiline", "multiselectable", "orientation",
        "owns", "placeholder", "posinset", "pressed", "readonly", "relevant", "required",
        "roledescription", "rowcount", "rowindex", "rowindextext", "rowspan", "selected",
        "setsize", "sort", "valuemax", "valuemin", "valuenow", "valuetext"]],
]

# Events of the window that HTML5 lets BODY (and FRAMESET) carry.
HTML5_BODY_EVENTS = [
    "onafterprint", "onbeforeprint", "onbeforeunload", "onhashchange", "onlanguagechange",
    "onmessage", "onoffline", "ononline", "onpagehide", "onpageshow", "onpopstate",
    "onstorage", "onunload",
]

# XHTML and HTML5 let elements without content end with " />". The scanner reads that "/" as an
# attribute without a value: elements without a closing tag accept it.
SELF_CLOSING_SLASH = "/"

# ----- entities -----

HTML5_ENTITIES = [("apos", "&#39;")]

# ----- notes -----

NOTES = "\r\n".join([
    "Configuration HTML de Tramelle",
    "",
    "Cette configuration reprend les DTD du HTML 4.01 publiées par le W3C (strict, transitionnel et "
    "cadres) et leurs jeux d'entités (Latin-1, symboles et lettres grecques, caractères spéciaux). "
    "Chaque balise y figure avec sa balise fermante (obligatoire, facultative ou absente), les "
    "balises dans lesquelles elle peut se trouver (domaine valide), celles où elle est interdite "
    "(domaine invalide : A dans A, FORM dans FORM, IMG dans PRE...), ses attributs et leurs valeurs.",
    "",
    "Catégories :",
    "- HTML 4.01 : le HTML 4.01 strict ;",
    "- HTML 4.01 Transitional : les balises et attributs déconseillés (FONT, CENTER, BGCOLOR, ALIGN...) ;",
    "- HTML 4.01 Frameset : FRAMESET et FRAME ;",
    "- Netscape Extensions : EMBED, BLINK, LAYER, MULTICOL, SPACER, NOBR... ;",
    "- Internet Explorer Extensions : MARQUEE, BGSOUND, les attributs DYNSRC, LOOP, START, "
    "BGPROPERTIES, COLOR de HR... ;",
    "- HTML5 : les balises et attributs du HTML5, ARIA compris, et les dessins SVG "
    "(attributs non vérifiés).",
    "Toutes sont actives : les pages écrites à la main, le code des assistants de l'éditeur et les "
    "pages HTML5 courantes se vérifient sans fausse erreur. Désactivez une catégorie pour vous en "
    "tenir à un langage plus strict.",
    "",
    "Les balises HTML, HEAD, BODY et TBODY pouvant être omises, les balises du corps sont aussi "
    "valides directement dans HTML ou après un HEAD resté ouvert, et TR directement dans TABLE. Une "
    "page qui commence par TITLE est vérifiée comme si HEAD était ouvert. Les balises déconseillées affichent "
    "un message lorsqu'elles sont utilisées. Les attributs data-* du HTML5 ne peuvent pas être "
    "énumérés et sont signalés.",
    "",
    "Tramelle HTML Configuration",
    "",
    "This configuration follows the W3C HTML 4.01 DTDs (strict, transitional and frameset) and "
    "their entity sets (Latin-1, symbols and Greek letters, special characters). Every tag is listed "
    "with its closing tag (required, optional or none), the tags it may stand in (valid range), "
    "those it may not stand in (invalid range: A in A, FORM in FORM, IMG in PRE...), its attributes "
    "and their values.",
    "",
    "Categories:",
    "- HTML 4.01: strict HTML 4.01;",
    "- HTML 4.01 Transitional: the deprecated tags and attributes (FONT, CENTER, BGCOLOR, ALIGN...);",
    "- HTML 4.01 Frameset: FRAMESET and FRAME;",
    "- Netscape Extensions: EMBED, BLINK, LAYER, MULTICOL, SPACER, NOBR...;",
    "- Internet Explorer Extensions: MARQUEE, BGSOUND, the DYNSRC, LOOP, START, BGPROPERTIES "
    "attributes, COLOR of HR...;",
    "- HTML5: the tags and attributes of HTML5, ARIA included, and SVG drawings (attributes not "
    "checked).",
    "All of them are active: hand-written pages, the markup of the editor's wizards and common HTML5 "
    "pages check without false errors. Switch a category off to hold pages to a stricter language.",
    "",
    "Since the HTML, HEAD, BODY and TBODY tags may be left out, body tags are also valid directly in "
    "HTML or after a HEAD left open, and TR directly in TABLE. A page that begins with TITLE is checked "
    "as if HEAD were open. Deprecated tags show a message when used. The data-* attributes "
    "of HTML5 cannot be listed and are reported.",
])
