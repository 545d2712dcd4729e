"""A reader for the SGML DTDs of HTML 4.01 (strict.dtd, loose.dtd, frameset.dtd).

It understands what those files use and nothing more: comment declarations, parameter entities
(internal text, or external files named by a system identifier or by a public identifier that the
caller maps to a file), marked sections with INCLUDE and IGNORE, and the ENTITY, ELEMENT and ATTLIST
declarations. As in SGML, the first declaration of an entity wins, which is how frameset.dtd
switches on the frameset parts of loose.dtd.
"""

import os
import re
from dataclasses import dataclass, field

NAME_RE = re.compile(r"[A-Za-z0-9#][A-Za-z0-9.\-_:]*")

# Declared values of an attribute that are single keywords. A parameter entity whose whole text is
# one of these (%URI; "CDATA", %Length; "CDATA"...) names a kind of value: the reader keeps its name.
DECLARED_VALUE_KEYWORDS = {
    "CDATA", "NAME", "NAMES", "NUMBER", "NUMBERS", "NMTOKEN", "NMTOKENS", "NUTOKEN",
    "NUTOKENS", "ID", "IDREF", "IDREFS", "ENTITY", "ENTITIES",
}


@dataclass
class Element:
    name: str
    start_omissible: bool
    end_omissible: bool
    declared_content: str | None  # "EMPTY", "CDATA", "RCDATA" or None for a model group
    children: set = field(default_factory=set)
    inclusions: set = field(default_factory=set)
    exclusions: set = field(default_factory=set)


@dataclass
class Attribute:
    name: str
    kind: str             # "enum", "keyword" or "typed" (a parameter entity naming a kind)
    type_name: str        # the keyword (CDATA, NUMBER...) or the entity's name (Length, URI...)
    values: list          # the enumerated values, as declared
    default: str          # "#IMPLIED", "#REQUIRED", "#FIXED" or the default value


@dataclass
class Token:
    kind: str   # "name", "lit", "punct", "typed"
    text: str
    keyword: str = ""  # for "typed": the declared value the entity stands for


class DtdError(Exception):
    pass


class Dtd:
    def __init__(self, public_ids=None):
        self.public_ids = dict(public_ids or {})
        self.parameter_entities = {}  # name -> ("text", str) or ("file", path)
        self.general_entities = {}    # name -> replacement text
        self.entity_sources = {}      # general entity name -> file it was declared in
        self.elements = {}            # NAME -> Element
        self.attlists = {}            # NAME -> {attribute name -> Attribute}, in declaration order

    # ----- reading -----

    def read_file(self, path):
        with open(path, encoding="latin-1") as f:
            text = f.read()
        self._parse(text, os.path.dirname(os.path.abspath(path)), os.path.abspath(path))

    def _parse(self, text, base_dir, source):
        pos = 0
        n = len(text)
        while pos < n:
            if text[pos].isspace():
                pos += 1
            elif text.startswith("<!--", pos) or text.startswith("<!>", pos):
                pos = self._skip_comment_declaration(text, pos)
            elif text.startswith("<![", pos):
                pos = self._marked_section(text, pos, base_dir, source)
            elif text.startswith("<!", pos):
                end = self._declaration_end(text, pos + 2)
                self._declaration(text[pos + 2:end], base_dir, source)
                pos = end + 1
            elif text[pos] == "%":
                m = NAME_RE.match(text, pos + 1)
                if not m:
                    raise DtdError(f"stray % in {source}")
                pos = m.end()
                if pos < n and text[pos] == ";":
                    pos += 1
                self._include_entity(m.group(0), base_dir, source)
            elif text.startswith("]]>", pos):
                raise DtdError(f"unbalanced ]]> in {source}")
            else:
                raise DtdError(f"unexpected text in {source}: {text[pos:pos + 40]!r}")

    def _include_entity(self, name, base_dir, source):
        kind, value = self._entity(name)
        if kind == "file":
            self.read_file(value)
        else:
            self._parse(value, base_dir, source)

    def _entity(self, name):
        if name not in self.parameter_entities:
            raise DtdError(f"undeclared parameter entity %{name};")
        return self.parameter_entities[name]

    @staticmethod
    def _skip_comment_declaration(text, pos):
        pos += 2
        while True:
            while pos < len(text) and text[pos].isspace():
                pos += 1
            if text.startswith(">", pos):
                return pos + 1
            if not text.startswith("--", pos):
                raise DtdError(f"bad comment declaration near {text[pos:pos + 40]!r}")
            end = text.find("--", pos + 2)
            if end < 0:
                raise DtdError("unterminated comment")
            pos = end + 2

    @staticmethod
    def _declaration_end(text, pos):
        """Position of the ">" that ends a declaration, past its literals and comments."""
        n = len(text)
        while pos < n:
            c = text[pos]
            if c in "\"'":
                end = text.find(c, pos + 1)
                if end < 0:
                    raise DtdError("unterminated literal")
                pos = end + 1
            elif text.startswith("--", pos):
                end = text.find("--", pos + 2)
                if end < 0:
                    raise DtdError("unterminated comment")
                pos = end + 2
            elif c == ">":
                return pos
            else:
                pos += 1
        raise DtdError("unterminated declaration")

    def _marked_section(self, text, pos, base_dir, source):
        open_bracket = text.find("[", pos + 3)
        keyword = self._expand_text(text[pos + 3:open_bracket]).strip().upper()
        body_start = open_bracket + 1
        depth = 1
        scan = body_start
        while depth:
            next_open = text.find("<![", scan)
            next_close = text.find("]]>", scan)
            if next_close < 0:
                raise DtdError("unterminated marked section")
            if 0 <= next_open < next_close:
                depth += 1
                scan = next_open + 3
            else:
                depth -= 1
                scan = next_close + 3
        body = text[body_start:scan - 3]
        if keyword == "INCLUDE":
            self._parse(body, base_dir, source)
        elif keyword != "IGNORE":
            raise DtdError(f"marked section keyword {keyword!r}")
        return scan

    def _expand_text(self, text):
        """Text with every parameter entity reference replaced by its text (internal ones only)."""
        def replace(m):
            kind, value = self._entity(m.group(1))
            if kind != "text":
                raise DtdError(f"external entity %{m.group(1)}; used inside a declaration")
            return self._expand_text(value)
        return re.sub(r"%([A-Za-z][A-Za-z0-9.\-_]*);?", replace, text)

    # ----- declarations -----

    def _declaration(self, body, base_dir, source):
        m = NAME_RE.match(body)
        keyword = m.group(0).upper() if m else ""
        rest = body[m.end():] if m else body
        if keyword == "ENTITY":
            self._entity_declaration(rest, base_dir, source)
        elif keyword == "ELEMENT":
            self._element_declaration(self._tokens(rest))
        elif keyword == "ATTLIST":
            self._attlist_declaration(self._tokens(rest, keep_typed=True))
        else:
            raise DtdError(f"unknown declaration <!{body[:30]}")

    def _entity_declaration(self, text, base_dir, source):
        tokens = self._tokens(text, expand=False)
        parameter = tokens and tokens[0].kind == "punct" and tokens[0].text == "%"
        if parameter:
            tokens = tokens[1:]
        name = tokens[0].text
        rest = tokens[1:]
        if parameter:
            if name in self.parameter_entities:
                return  # the first declaration wins
            if rest[0].kind == "lit":
                self.parameter_entities[name] = ("text", rest[0].text)
            elif rest[0].text.upper() in ("PUBLIC", "SYSTEM"):
                self.parameter_entities[name] = ("file", self._external_file(rest, base_dir))
            else:
                raise DtdError(f"parameter entity %{name}; of an unknown form")
        else:
            if name in self.general_entities:
                return
            literal = [t for t in rest if t.kind == "lit"]
            self.general_entities[name] = literal[0].text if literal else ""
            self.entity_sources[name] = os.path.basename(source)

    def _external_file(self, tokens, base_dir):
        literals = [t.text for t in tokens if t.kind == "lit"]
        if tokens[0].text.upper() == "PUBLIC":
            public_id, system_ids = literals[0], literals[1:]
        else:
            public_id, system_ids = None, literals
        if system_ids:
            return os.path.join(base_dir, system_ids[0])
        if public_id in self.public_ids:
            return self.public_ids[public_id]
        raise DtdError(f"no file for public identifier {public_id!r}")

    def _tokens(self, text, expand=True, keep_typed=False):
        out = []
        pos = 0
        n = len(text)
        while pos < n:
            c = text[pos]
            if c.isspace():
                pos += 1
            elif text.startswith("--", pos):
                end = text.find("--", pos + 2)
                pos = end + 2
            elif c in "\"'":
                end = text.find(c, pos + 1)
                out.append(Token("lit", text[pos + 1:end]))
                pos = end + 1
            elif c == "%" and expand and pos + 1 < n and NAME_RE.match(text, pos + 1):
                m = NAME_RE.match(text, pos + 1)
                pos = m.end()
                if pos < n and text[pos] == ";":
                    pos += 1
                out.extend(self._entity_tokens(m.group(0), keep_typed))
            else:
                m = NAME_RE.match(text, pos)
                if m:
                    out.append(Token("name", m.group(0)))
                    pos = m.end()
                else:
                    out.append(Token("punct", c))
                    pos += 1
        return out

    def _entity_tokens(self, name, keep_typed):
        kind, value = self._entity(name)
        if kind != "text":
            raise DtdError(f"external entity %{name}; used inside a declaration")
        inner = self._tokens(value, keep_typed=keep_typed)
        if (keep_typed and len(inner) == 1 and inner[0].kind == "name"
                and inner[0].text.upper() in DECLARED_VALUE_KEYWORDS):
            return [Token("typed", name, inner[0].text.upper())]
        return inner

    # ----- ELEMENT -----

    def _element_declaration(self, tokens):
        names, pos = self._name_or_group(tokens, 0)
        start_flag, end_flag = tokens[pos].text, tokens[pos + 1].text
        pos += 2
        declared = None
        children = set()
        if tokens[pos].kind == "name" and tokens[pos].text.upper() in ("EMPTY", "CDATA", "RCDATA", "ANY"):
            declared = tokens[pos].text.upper()
            pos += 1
        else:
            group, pos = self._group(tokens, pos)
            children = {t for t in group if not t.startswith("#")}
            while pos < len(tokens) and tokens[pos].text in "*+?" and not self._exception_follows(tokens, pos):
                pos += 1
        inclusions, exclusions = set(), set()
        while pos < len(tokens):
            sign = tokens[pos].text
            group, pos = self._group(tokens, pos + 1)
            (inclusions if sign == "+" else exclusions).update(group)
        for name in names:
            self.elements[name.upper()] = Element(
                name.upper(), start_flag.upper() == "O", end_flag.upper() == "O", declared,
                {c.upper() for c in children}, {c.upper() for c in inclusions},
                {c.upper() for c in exclusions})

    @staticmethod
    def _exception_follows(tokens, pos):
        return pos + 1 < len(tokens) and tokens[pos + 1].text == "("

    @staticmethod
    def _group(tokens, pos):
        """The names inside a parenthesised group (nested groups flattened), and the next position."""
        if tokens[pos].text != "(":
            raise DtdError(f"expected a group at {tokens[pos].text!r}")
        depth = 0
        names = []
        while True:
            t = tokens[pos]
            pos += 1
            if t.text == "(" and t.kind == "punct":
                depth += 1
            elif t.text == ")" and t.kind == "punct":
                depth -= 1
                if depth == 0:
                    return names, pos
            elif t.kind in ("name", "typed"):
                names.append(t.text)

    def _name_or_group(self, tokens, pos):
        if tokens[pos].text == "(":
            return self._group(tokens, pos)
        return [tokens[pos].text], pos + 1

    # ----- ATTLIST -----

    def _attlist_declaration(self, tokens):
        names, pos = self._name_or_group(tokens, 0)
        attributes = []
        while pos < len(tokens):
            attr_name = tokens[pos].text.lower()
            pos += 1
            t = tokens[pos]
            if t.kind == "punct" and t.text == "(":
                values, pos = self._group(tokens, pos)
                kind, type_name = "enum", ""
            elif t.kind == "typed":
                values, kind, type_name = [], "typed", t.text
                pos += 1
            else:
                values, kind, type_name = [], "keyword", t.text.upper()
                pos += 1
            default = tokens[pos].text
            pos += 1
            if default.upper() == "#FIXED":
                default = "#FIXED"
                pos += 1
            attributes.append(Attribute(attr_name, kind, type_name, values, default.upper()
                                        if default.startswith("#") else default))
        for name in names:
            table = self.attlists.setdefault(name.upper(), {})
            for a in attributes:
                table.setdefault(a.name, a)


def read_dtd(path, public_ids=None):
    dtd = Dtd(public_ids)
    dtd.read_file(path)
    return dtd


def read_entity_set(path):
    """The general entities of one entity set file (HTMLlat1.ent...), in file order."""
    dtd = Dtd()
    with open(path, encoding="latin-1") as f:
        dtd._parse(f.read(), os.path.dirname(path), path)
    return list(dtd.general_entities.items())
