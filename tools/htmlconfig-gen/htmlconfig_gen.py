#!/usr/bin/env python3
"""Writes the first text of the shipped HTML Configuration from the W3C HTML 4.01 DTDs.

    python3 tools/htmlconfig-gen/htmlconfig_gen.py [--dtd-dir DIR] [-o data/tramellehtml.cfg.txt]

The DTDs come from Debian's w3c-sgml-lib. The extensions, HTML5 and the choices the DTDs do not
make are in tables.py. The text it writes is the form kept by hand (no id maps): once written, the
text under data/ is the configuration and is edited directly.
"""

import argparse
import os
import sys

from dataclasses import dataclass, field

sys.dont_write_bytecode = True  # keeps the source folder clean
import sgmldtd
import tables as T

DEFAULT_DTD_DIR = "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-html401-19991224"
LOOSE_PUBLIC_ID = "-//W3C//DTD HTML 4.01 Transitional//EN"

# The entries every configuration starts with, as the store creates them.
BUILTIN_TAGS = [("(everywhere)", 0, 1), ("(first tag)", 1, 2)]
EVERYWHERE, FIRST_TAG = "(everywhere)", "(first tag)"
BUILTIN_CATEGORIES = [("(all)", 0, 1), ("(undefined)", 1, 2)]
IGNORE_ALL = "(ignore all)"
# name, id, built-in code, option 0 (quotation rule), option 1 (case)
BUILTIN_VALUES = [
    ("(neg integer)", 0, 2, 0, 6), ("(percent)", 1, 7, 1, 6), ("(zero)", 2, 3, 1, 6),
    ("(integer offset)", 3, 6, 0, 6), ("(pos integer)", 4, 1, 1, 6), ("(six digit HEX)", 5, 5, 1, 6),
    ("(string)", 6, 4, 0, 6), ("(no value)", 7, 8, 1, 6), ("(ignore value)", 8, 9, 1, 6),
    ("(string 2)", 9, 4, 1, 6), ("(null string)", 10, 10, 0, 6), ("(alphanum string)", 11, 11, 1, 6),
    ("(int offset -6 to +6)", 12, 15, 0, 6), ("(16 color names)", 13, 12, 1, 6),
    ("(integers 1 to 7)", 14, 14, 1, 6), ("(Netscape color names)", 15, 13, 1, 6),
    ("(string 3)", 16, 4, 9, 6), ("(string 4)", 17, 4, 7, 6), ("(CF six digit HEX)", 18, 16, 0, 6),
    ("(Cold Fusion variable)", 19, 17, 0, 6), ("(single character)", 20, 18, 0, 6),
    ("(single alphanum char)", 21, 19, 1, 6), ("(relative width)", 22, 20, 0, 6),
]
BUILTIN_ENTITIES = [("(HTML 2.0 entities)", 0, 2), ("(math, greek entities)", 1, 3),
                    ("(numeric entities)", 2, 1), ("(special entities)", 3, 4)]
BUILTIN_VALUE_NAMES = {b[0] for b in BUILTIN_VALUES}

# Literal values may be single quoted, double quoted or not quoted at all, as HTML allows.
LITERAL_QUOTATION_RULE = 7
CASE_SENSITIVE, NOT_CASE_SENSITIVE = 5, 6
REQUIRED, NOT_REQUIRED = 3, 4
DOCUMENT_STRUCTURE = {"HTML", "HEAD", "BODY"}


@dataclass
class AttributeUse:
    """One attribute as one element has it."""
    name: str
    category: str
    values: list  # of (item, category); item is a built-in name or ("lit", text)
    required: bool = False
    warn: bool = False


@dataclass
class Tag:
    name: str
    category: str
    kind: int
    ignore: bool = False
    children: set = field(default_factory=set)
    inclusions: set = field(default_factory=set)
    exclusions: set = field(default_factory=set)
    content: str = "other"  # "flow", "phrasing" or "other"
    attributes: dict = field(default_factory=dict)  # lower name -> AttributeUse
    ignore_attributes: bool = False
    valid: list = field(default_factory=list)
    invalid: list = field(default_factory=list)


# ----- reading the DTDs -----

def read_dtds(dtd_dir):
    public = {LOOSE_PUBLIC_ID: os.path.join(dtd_dir, "loose.dtd")}
    return [(category, sgmldtd.read_dtd(os.path.join(dtd_dir, name), public))
            for category, name in [(T.CORE, "strict.dtd"), (T.TRANSITIONAL, "loose.dtd"),
                                   (T.FRAMESET, "frameset.dtd")]]


def value_spec(described, attribute_name):
    """A value description of tables.py as a list of items."""
    if described == T.BOOLEAN:
        return ["(no value)", ("lit", attribute_name)]
    if described == T.BOOLEAN5:
        return ["(no value)", "(null string)", ("lit", attribute_name)]
    return [item if item in BUILTIN_VALUE_NAMES else ("lit", item) for item in described]


def dtd_attribute_values(element, attribute):
    for key in ((element, attribute.name), ("*", attribute.name)):
        if key in T.VALUE_OVERRIDES:
            return value_spec(T.VALUE_OVERRIDES[key], attribute.name)
    if attribute.kind == "enum":
        values = [v.lower() for v in attribute.values]
        if values == [attribute.name]:
            return value_spec(T.BOOLEAN, attribute.name)
        return [("lit", v) for v in values]
    return value_spec(T.VALUE_KINDS[attribute.type_name], attribute.name)


def tags_from_dtds(dtds):
    tags = {}
    generic = set(dtds[0][1].attlists["SPAN"])  # the attributes strict HTML gives most elements
    for category, dtd in dtds:
        for name, element in dtd.elements.items():
            tag = tags.get(name)
            if tag is None:
                kind = 2 if element.declared_content == "EMPTY" else (1 if element.end_omissible else 0)
                tag = tags[name] = Tag(name, category, kind,
                                       ignore=element.declared_content in ("CDATA", "RCDATA"))
            tag.children |= element.children
            tag.inclusions |= element.inclusions
            tag.exclusions |= element.exclusions
            for attribute in dtd.attlists.get(name, {}).values():
                if attribute.name in tag.attributes:
                    continue
                attr_category = category
                if category != T.CORE and tag.category != T.CORE and attribute.name in generic:
                    attr_category = T.CORE
                required = attribute.default == "#REQUIRED"
                warn = False
                if required and (name, attribute.name) in T.RELAXED_REQUIRED:
                    warn = T.RELAXED_REQUIRED[(name, attribute.name)] == "warn"
                    required = False
                values = [(item, attr_category) for item in dtd_attribute_values(name, attribute)]
                tag.attributes[attribute.name] = AttributeUse(attribute.name, attr_category, values,
                                                              required, warn)
    for tag in tags.values():
        if "DIV" in tag.children:
            tag.content = "flow"
        elif "SPAN" in tag.children:
            tag.content = "phrasing"
    return tags


# ----- elements beyond the DTDs -----

def kind_and_tags(value):
    """A placement or content of tables.py ("flow", ["FIGURE"] or both as a tuple) as a kind and
    a list of tags."""
    if isinstance(value, tuple):
        return value
    if isinstance(value, str):
        return value, []
    return None, value


def add_extra_elements(tags):
    generic = [a for a in tags["SPAN"].attributes.values()]
    placements = []
    for described in T.EXTRA_ELEMENTS:
        tag = Tag(described["name"], described["category"], described["kind"])
        content_kind, explicit_children = kind_and_tags(described["content"])
        tag.content = content_kind if content_kind in ("flow", "phrasing") else "other"
        tag.children |= set(explicit_children)
        for a in generic:
            tag.attributes[a.name] = a
        for entry in described.get("attributes", []):
            name, values = entry[0], entry[1]
            tag.attributes[name] = AttributeUse(
                name, described["category"], [(v, described["category"]) for v in value_spec(values, name)],
                required=len(entry) > 2 and entry[2] == "required")
        tags[tag.name] = tag
        placements.append((tag.name, described["stands"]))

    svg = Tag(T.SVG_CONTAINER, T.HTML5, 0, ignore_attributes=True)
    tags[svg.name] = svg
    placements.append((svg.name, "phrasing"))
    for name in T.SVG_ELEMENTS:
        tags[name] = Tag(name, T.HTML5, 1, ignore_attributes=True)
    svg_family = [T.SVG_CONTAINER] + T.SVG_ELEMENTS
    for name in svg_family:
        tags[name].children |= set(T.SVG_ELEMENTS)

    # Place the new elements where their kind of content may stand, then give the new containers
    # the content of DIV or SPAN (which by then includes the new elements).
    flow_containers = [t for t in tags.values() if t.content == "flow"]
    phrasing_containers = [t for t in tags.values() if t.content in ("flow", "phrasing")]
    everywhere = []
    for name, stands in placements:
        kinds, parents = kind_and_tags(stands)
        if kinds == "everywhere":
            everywhere.append(name)
        elif kinds == "flow":
            for c in flow_containers:
                c.children.add(name)
        elif kinds == "phrasing":
            for c in phrasing_containers:
                c.children.add(name)
        for p in parents:
            tags[p].children.add(name)
    for child, parent in T.EXTRA_PARENTS:
        tags[parent].children.add(child)
    flow, phrasing = set(tags["DIV"].children), set(tags["SPAN"].children)
    for described in T.EXTRA_ELEMENTS:
        tag = tags[described["name"]]
        if described["content"] == "any":
            tag.children = set(tags) - {"HTML"}
        elif tag.content == "flow":
            tag.children |= flow
        elif tag.content == "phrasing":
            tag.children |= phrasing
    return everywhere


def add_extra_attributes(tags):
    for category, elements, name, described in T.EXTRA_ATTRIBUTES:
        for element in elements:
            tag = tags[element]
            if name in tag.attributes:
                raise SystemExit(f"{element} already has {name}: list its extra values instead")
            tag.attributes[name] = AttributeUse(name, category,
                                                [(v, category) for v in value_spec(described, name)])
    for category, element, name, values in T.EXTRA_VALUES:
        targets = tags.values() if element == "*" else [tags[element]]
        for tag in targets:
            if name in tag.attributes:
                use = tag.attributes[name]
                known = {item for item, _ in use.values}
                use.values = use.values + [(("lit", v), category) for v in values if ("lit", v) not in known]
    globals_ = [AttributeUse(name, T.HTML5, [(v, T.HTML5) for v in value_spec(described, name)])
                for name, described in T.HTML5_GLOBAL_ATTRIBUTES]
    body_events = [AttributeUse(name, T.HTML5, [(v, T.HTML5) for v in value_spec(T.STRING, name)])
                   for name in T.HTML5_BODY_EVENTS]
    slash = AttributeUse(T.SELF_CLOSING_SLASH, T.HTML5, [("(no value)", T.HTML5)])
    for tag in tags.values():
        if tag.ignore_attributes:
            continue
        extras = list(globals_)
        if tag.name in ("BODY", "FRAMESET"):
            extras += body_events
        if tag.kind == 2 or tag.name == "EMBED":
            extras.append(slash)
        for use in extras:
            tag.attributes.setdefault(use.name, use)


# ----- ranges -----

def compute_ranges(tags, everywhere):
    parents = {name: set() for name in tags}
    for tag in tags.values():
        for child in tag.children | tag.inclusions:
            if child in parents:
                parents[child].add(tag.name)
    # A tag whose start tag may be left out (HEAD, BODY, TBODY) may be missing from the page: what
    # stands in it may then stand in its own parents (a TR directly in TABLE, a P directly in HTML).
    for container in ("HEAD", "BODY", "TBODY"):
        inherited = parents[container] - {"NOFRAMES"}
        for child in tags[container].children | tags[container].inclusions:
            parents[child] |= inherited
    # HEAD's end tag and BODY's start tag may both be left out (a page may be no more than a TITLE
    # and a P): body content may follow a HEAD that is still open.
    for child in tags["BODY"].children | tags["BODY"].inclusions:
        parents[child].add("HEAD")
    excluding = {name: set() for name in tags}
    for tag in tags.values():
        for excluded in tag.exclusions:
            excluding[excluded].add(tag.name)
    for name, tag in tags.items():
        valid = parents[name] - excluding[name]
        # The open tag nearest the top of the stack that the lists name decides. A tag that may
        # stand inside an excluding tag would hide it: leave such tags out of the valid range, so
        # that A in B in A is still found. HTML, HEAD and BODY stay: they are never inside one.
        for excluder in excluding[name]:
            valid -= descendants(tags, excluder) - DOCUMENT_STRUCTURE
        invalid = set(excluding[name])
        if name in T.NOT_IN_BODY:
            invalid.add("BODY")
        tag.valid = ordered_range(valid, tags)
        tag.invalid = sorted(invalid)
    tags["HTML"].valid = [FIRST_TAG]
    for name in everywhere:
        tags[name].valid = [EVERYWHERE]


def descendants(tags, root):
    """Every tag that may stand somewhere inside root, leaving out what root forbids."""
    excluded = tags[root].exclusions
    seen = set()
    todo = list(tags[root].children | tags[root].inclusions)
    while todo:
        name = todo.pop()
        if name in seen or name in excluded or name not in tags:
            continue
        seen.add(name)
        todo.extend(tags[name].children | tags[name].inclusions)
    return seen


def ordered_range(names, tags):
    """BODY first (the container assumed for a page that starts inside it), then HEAD and HTML,
    then the HTML 4.01 tags and the others, each by name."""
    first = [n for n in ("BODY", "HEAD", "HTML") if n in names]
    rest = sorted(names - set(first), key=lambda n: (T.CATEGORY_RANK[tags[n].category] > 0, n))
    return first + rest


# ----- entries and ids -----

class Entries:
    def __init__(self):
        self.value_ids = {name: vid for name, vid, *_ in BUILTIN_VALUES}
        self.literal_values = {}   # (text, case_sensitive, category) -> id
        self.attribute_ids = {}    # key -> id
        self.attributes = []       # (id, AttributeUse, value ids)

    def value_id(self, item, category):
        if not isinstance(item, tuple):
            return self.value_ids[item]
        text = item[1]
        key = (text, text in T.CASE_SENSITIVE_VALUES and text.isalpha(), category)
        return self.literal_values.setdefault(key, -1)

    def attribute_key(self, use):
        values = []
        for item, category in use.values:
            key = item if not isinstance(item, tuple) else (item[1], category)
            if key not in values:
                values.append(key)
        return (use.name, use.category, use.required, use.warn, tuple(values))


def assign_ids(tags):
    entries = Entries()
    # literal values first (ids after the built-ins, in name order)
    for tag in tags.values():
        for use in tag.attributes.values():
            for item, category in use.values:
                entries.value_id(item, category)
    next_id = len(BUILTIN_VALUES)
    for key in sorted(entries.literal_values, key=lambda k: (k[0].lower(), k[0], T.CATEGORY_RANK[k[2]])):
        entries.literal_values[key] = next_id
        next_id += 1
    # attributes (id 0 is "(ignore all)")
    keyed = {}
    for tag in tags.values():
        for use in tag.attributes.values():
            keyed.setdefault(entries.attribute_key(use), use)
    for number, key in enumerate(sorted(keyed, key=lambda k: (k[0], T.CATEGORY_RANK[k[1]], repr(k[2:]))), 1):
        use = keyed[key]
        value_ids = []
        for item, category in use.values:
            vid = entries.value_id(item, category)
            if vid not in value_ids:
                value_ids.append(vid)
        entries.attribute_ids[key] = number
        entries.attributes.append((number, use, value_ids))
    tag_ids = {name: tid for name, tid, _ in BUILTIN_TAGS}
    for number, name in enumerate(sorted(tags), len(BUILTIN_TAGS)):
        tag_ids[name] = number
    return entries, tag_ids


# ----- writing the text -----

def quoted(text):
    out = ['"']
    for byte in text.encode("cp1252"):
        c = chr(byte)
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\r":
            out.append("\\r")
        elif c == "\t":
            out.append("\\t")
        elif byte < 0x20 or byte >= 0x7F:
            out.append(f"\\x{byte:02X}")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def list_line(number, ids, names):
    if not ids:
        return None
    return f"  list {number} {' '.join(map(str, ids))}  # {' '.join(names)}"


def write_text(tags, everywhere, entries, tag_ids, entity_sets, out):
    category_ids = {name: cid for name, cid, _ in BUILTIN_CATEGORIES}
    for number, name in enumerate(T.CATEGORIES, len(BUILTIN_CATEGORIES)):
        category_ids[name] = number
    value_names = {vid: name for name, vid, *_ in BUILTIN_VALUES}
    for (text, _, _), vid in entries.literal_values.items():
        value_names[vid] = text

    w = out.write
    w("# The HTML Configuration that the suite ships, in the text form kept by hand\n")
    w("# (docs/configuration-text-form.md). Its first text was written by tools/htmlconfig-gen from\n")
    w("# the W3C HTML 4.01 DTDs; this file is now the configuration: edit it here.\n")
    w("tramellehtml-configuration 1\nformat 2\nheader 1 1\n")
    w(f"note 0 {quoted(T.NOTES)}\n")
    w(f"active {' '.join(str(category_ids[c]) for c in T.ACTIVE_CATEGORIES)}"
      f"  # {', '.join(T.ACTIVE_CATEGORIES)}\n")

    w("\n# ===== tag names =====\n")
    w("# options: closing tag (0 required, 1 optional, 2 none), ignore to closing tag,\n")
    w("#          display message when used, warn if no attributes, 0\n")
    w("# list 0: valid range, list 1: invalid range, list 2: attributes\n")
    w("table 0 tags\n")
    for name, tid, code in BUILTIN_TAGS:
        w(f"entry {tid} {quoted(name)}\n  builtin {code}\n  category 0\n  options -1 -1 -1 -1 0\n")
    attribute_names = {aid: use.name.upper() for aid, use, _ in entries.attributes}
    attribute_names[0] = IGNORE_ALL
    for name in sorted(tags, key=lambda n: tag_ids[n]):
        tag = tags[name]
        message = T.TAG_MESSAGES.get(name, "")
        warn_bare = name in T.WARN_WITHOUT_ATTRIBUTES
        w(f"entry {tag_ids[name]} {quoted(name)}  # {tag.category}\n")
        w(f"  category {category_ids[tag.category]}\n")
        w(f"  options {tag.kind} {int(tag.ignore)} {int(bool(message))} {int(warn_bare)} 0\n")
        for number, ids in ((0, [tag_ids[n] for n in tag.valid]), (1, [tag_ids[n] for n in tag.invalid])):
            line = list_line(number, ids, [tags[n].name if n in tags else n for n in
                                           (tag.valid if number == 0 else tag.invalid)])
            if line:
                w(line + "\n")
        if tag.ignore_attributes:
            attribute_ids = [0]
        else:
            attribute_ids = [entries.attribute_ids[entries.attribute_key(u)] for u in tag.attributes.values()]
        line = list_line(2, attribute_ids, [attribute_names[a] for a in attribute_ids])
        if line:
            w(line + "\n")
        if message:
            w(f"  message 0 {quoted(message)}\n")

    w("\n# ===== attributes =====\n")
    w("# options: required (3 yes, 4 no), warn if missing, display message when used,\n")
    w("#          display message when it doesn't validate, 0; list 0: allowed values\n")
    w("table 1 attributes\n")
    w(f"entry 0 {quoted(IGNORE_ALL)}\n  builtin 1\n  category 0\n  options 4 -1 -1 -1 0\n")
    for aid, use, value_ids in entries.attributes:
        w(f"entry {aid} {quoted(use.name.upper())}  # {use.category}\n")
        w(f"  category {category_ids[use.category]}\n")
        w(f"  options {REQUIRED if use.required else NOT_REQUIRED} {int(use.warn)} 0 0 0\n")
        line = list_line(0, value_ids, [value_names[v] for v in value_ids])
        if line:
            w(line + "\n")

    w("\n# ===== attribute values =====\n")
    w("# options: quotation rule (7 single, double or none), case (5 sensitive, 6 not), unset, unset, 0\n")
    w("table 2 values\n")
    for name, vid, code, quote, case in BUILTIN_VALUES:
        w(f"entry {vid} {quoted(name)}\n  builtin {code}\n  category 0\n  options {quote} {case} -1 -1 0\n")
    for (text, case_sensitive, category), vid in sorted(entries.literal_values.items(), key=lambda kv: kv[1]):
        w(f"entry {vid} {quoted(text)}  # {category}\n  category {category_ids[category]}\n")
        w(f"  options {LITERAL_QUOTATION_RULE} {CASE_SENSITIVE if case_sensitive else NOT_CASE_SENSITIVE} -1 -1 0\n")

    w("\n# ===== categories =====\n")
    w("table 3 categories\n")
    for name, cid, code in BUILTIN_CATEGORIES:
        w(f"entry {cid} {quoted(name)}\n  builtin {code}\n  category -1\n  options -1 -1 -1 -1 0\n")
    for name in T.CATEGORIES:
        w(f"entry {category_ids[name]} {quoted(name)}\n  category -1\n  options -1 -1 -1 -1 0\n")

    w("\n# ===== character entities =====\n")
    w("table 4 entities\n")
    for name, eid, code in BUILTIN_ENTITIES:
        w(f"entry {eid} {quoted(name)}\n  builtin {code}\n  category 0\n  options -1 -1 -1 -1 0\n")
    next_id = len(BUILTIN_ENTITIES)
    for title, category, names in entity_sets:
        w(f"# {title}\n")
        for name, character in names:
            w(f"entry {next_id} {quoted(name)}  # {character}\n")
            w(f"  category {category_ids[category]}\n  options -1 -1 -1 -1 0\n")
            next_id += 1

    w("\ntable 5 reserved\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dtd-dir", default=DEFAULT_DTD_DIR)
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()

    dtds = read_dtds(args.dtd_dir)
    tags = tags_from_dtds(dtds)
    everywhere = add_extra_elements(tags)
    add_extra_attributes(tags)
    compute_ranges(tags, everywhere)
    entries, tag_ids = assign_ids(tags)

    entity_sets = []
    seen = set()
    for title, file_name in [("Latin-1 (HTMLlat1.ent)", "HTMLlat1.ent"),
                             ("symbols and Greek letters (HTMLsymbol.ent)", "HTMLsymbol.ent"),
                             ("special characters (HTMLspecial.ent)", "HTMLspecial.ent")]:
        entities = [(n, c) for n, c in sgmldtd.read_entity_set(os.path.join(args.dtd_dir, file_name))
                    if n not in seen]
        seen.update(n for n, _ in entities)
        entity_sets.append((title, T.CORE, entities))
    entity_sets.append(("HTML5", T.HTML5, [(n, c) for n, c in T.HTML5_ENTITIES if n not in seen]))

    out = sys.stdout if args.output == "-" else open(args.output, "w", encoding="ascii", newline="\n")
    try:
        write_text(tags, everywhere, entries, tag_ids, entity_sets, out)
    finally:
        if out is not sys.stdout:
            out.close()
    counts = (len(tags) + len(BUILTIN_TAGS), len(entries.attributes) + 1,
              len(entries.literal_values) + len(BUILTIN_VALUES))
    print(f"tags {counts[0]}, attributes {counts[1]}, values {counts[2]}", file=sys.stderr)
    if max(counts) > 999:
        raise SystemExit("a table holds more than 999 entries")


if __name__ == "__main__":
    main()
