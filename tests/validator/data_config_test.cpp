// The shipped HTML Configuration, as the build compiled it, read through the store and compared
// with the W3C HTML 4.01 DTDs and entity sets it was derived from.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>
#include <string>

#include "validator/core/catalogue.h"
#include "validator/core/cfgfile.h"
#include "validator/core/cfgstore.h"
#include "validator/core/cfgtext.h"

using namespace validator;

namespace {

const QString kDtdDir = QStringLiteral(TRAMELLE_HTML401_DTD_DIR);

// A missing file is recorded as a test failure with a hint. The empty text returned lets the
// caller go on, finding no declarations.
QString readLatin1(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString() << " (scripts/setup installs w3c-sgml-lib)";
        return {};
    }
    return QString::fromLatin1(file.readAll());
}

// The ELEMENT declarations of one DTD: name and closing-tag kind (0 required, 1 optional, 2 none).
// Element names may be groups built from parameter entities, as in (%fontstyle;|%phrase;).
// frameset.dtd is loose.dtd with its frameset sections switched on.
std::map<QString, int> dtdElements(const QString& fileName, bool withFramesetSections = false) {
    QString text = readLatin1(kDtdDir + "/" + fileName);
    // Unless asked for, marked sections switched by %HTML.Frameset; are removed whole. The lazy
    // match, with dot matching newlines, takes each section up to its own ]]> across lines. Kept
    // in, they give loose.dtd its frameset form.
    if (!withFramesetSections) {
        static const QRegularExpression framesetSection(R"(<!\[\s*%HTML\.Frameset;\s*\[.*?\]\]>)",
                                                        QRegularExpression::DotMatchesEverythingOption);
        text.remove(framesetSection);
    }
    std::map<QString, QString> entities;
    // Parameter entity declarations of the form <!ENTITY % name "value"> are gathered here to
    // expand element names.
    static const QRegularExpression entity(R"(<!ENTITY\s+%\s+([\w.]+)\s+"([^"]*)\")");
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        entities.emplace(m.captured(1), m.captured(2));  // the first declaration wins
    }
    static const QRegularExpression reference(R"(%([\w.]+);?)");
    // Each round replaces every %name reference, with or without its semicolon, by its value; an
    // unknown name gives empty text. Up to 10 rounds run while a % remains, so entities defined
    // through other entities are expanded through several levels.
    auto expand = [&](QString s) {
        for (int depth = 0; depth < 10 && s.contains('%'); ++depth) {
            QString out;
            qsizetype last = 0;
            for (auto it = reference.globalMatch(s); it.hasNext();) {
                const auto m = it.next();
                out += s.mid(last, m.capturedStart() - last) + entities[m.captured(1)];
                last = m.capturedEnd();
            }
            s = out + s.mid(last);
        }
        return s;
    };
    std::map<QString, int> elements;
    // An ELEMENT declaration gives a name or a parenthesized group of names, then the start and
    // end tag flags (each - or O), then the first token of the content model.
    static const QRegularExpression element(R"(<!ELEMENT\s+(\([^)]*\)|\S+)\s+([-O])\s+([-O])\s+(\S+))");
    for (auto it = element.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // EMPTY gives 2 whatever the flags. Otherwise an O end flag gives 1 and - gives 0, so
        // <!ELEMENT P - O (%inline;)*> gives 1.
        const int kind = m.captured(4) == "EMPTY" ? 2 : (m.captured(3) == "O" ? 1 : 0);
        // The expanded group is split on parentheses, bars and white space. Names are kept in
        // upper case, and a later declaration of the same name replaces an earlier one.
        for (const QString& name : expand(m.captured(1)).split(QRegularExpression(R"([()|\s]+)"), Qt::SkipEmptyParts))
            elements[name.toUpper()] = kind;
    }
    return elements;
}

// This collects general entity names, in file order, from declarations of the form <!ENTITY name
// CDATA.
std::vector<QByteArray> entitySet(const QString& fileName) {
    std::vector<QByteArray> names;
    static const QRegularExpression entity(R"(<!ENTITY\s+(\w+)\s+CDATA)");
    for (auto it = entity.globalMatch(readLatin1(kDtdDir + "/" + fileName)); it.hasNext();)
        names.push_back(it.next().captured(1).toLatin1());
    return names;
}

// The shipped configuration is loaded once for the whole suite into a shared store. The status and
// reason are kept so that each test can report a failed load.
class ShippedConfiguration : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store_ = new CfgStore;
        QString reason;
        loadStatus_ = store_->loadFile(QStringLiteral(TRAMELLE_SHIPPED_CFG), &reason);
        loadReason_ = reason.toStdString();
    }
    static void TearDownTestSuite() {
        delete store_;
        store_ = nullptr;
    }
    // Each test stops at once with the load reason if the file did not load, before any lookup.
    void SetUp() override { ASSERT_EQ(loadStatus_, CfgLoadStatus::Loaded) << loadReason_; }

    const CfgStore& cfg() const { return *store_; }

    // The ids of every entry of a table with that name, without regard to case.
    std::vector<int> idsNamed(int table, const QByteArray& name) const {
        // The search starts at the position findPositionByName gives and walks forward while names
        // stay equal ignoring case. All entries sharing a name must therefore sit next to each
        // other. A negative position gives no ids.
        std::vector<int> ids;
        for (int pos = cfg().findPositionByName(table, name);
             pos >= 0 && pos < cfg().count(table) && NameOrder::asciiEqualNoCase(cfg().entryAt(table, pos)->name.view(), viewOf(name));
             ++pos)
            ids.push_back(cfg().idAt(table, pos));
        return ids;
    }
    // Exactly one entry is expected. When none exists, a failure is recorded and an empty static
    // entry is returned, so the test goes on instead of dereferencing a missing entry.
    const TagStore& only(int table, const QByteArray& name) const {
        const std::vector<int> ids = idsNamed(table, name);
        EXPECT_EQ(ids.size(), 1u) << name.toStdString();
        static const TagStore missing;
        return ids.empty() ? missing : *cfg().entry(table, ids.front());
    }
    std::string categoryName(const TagStore& e) const {
        // A category id that does not resolve gives a text that matches no real category, so
        // comparisons fail with a readable value.
        const TagStore* c = cfg().entry(kCategoryTable, e.category);
        return c ? c->name.bytes() : std::string("(no such category)");
    }
    std::set<QByteArray> names(int table, const IntStore& ids) const {
        // The ids of a list are turned into a set of names for membership checks.
        std::set<QByteArray> out;
        for (std::int32_t id : ids.values()) out.insert(cfg().name(table, id));
        return out;
    }

    static CfgStore* store_;
    static CfgLoadStatus loadStatus_;
    static std::string loadReason_;
};

CfgStore* ShippedConfiguration::store_ = nullptr;
// Until the suite setup has loaded the file, the status reads as a failure.
CfgLoadStatus ShippedConfiguration::loadStatus_ = CfgLoadStatus::CannotOpen;
std::string ShippedConfiguration::loadReason_;

}  // namespace

TEST_F(ShippedConfiguration, HoldsEveryHtml401ElementWithItsClosingTagInItsOwnCategory) {
    // Since insert never overwrites, a name keeps the kind of the first map that holds it:
    // frameset first, then loose, then strict.
    const auto strict = dtdElements("strict.dtd");
    const auto loose = dtdElements("loose.dtd");
    const auto frameset = dtdElements("loose.dtd", true);
    // The lower bounds catch DTDs that were read as empty or that matched nothing.
    ASSERT_GE(strict.size(), 70u);
    std::map<QString, int> all = frameset;
    all.insert(loose.begin(), loose.end());
    all.insert(strict.begin(), strict.end());
    ASSERT_GE(all.size(), 90u);
    for (const auto& [name, kind] : all) {
        const TagStore& tag = only(kTagTable, name.toLatin1());
        EXPECT_EQ(tag.peekOption(0), kind) << name.toStdString();
        // The category is the strictest DTD that declares the element: strict, else transitional,
        // else frameset.
        const char* category = strict.count(name)  ? "HTML 4.01"
                               : loose.count(name) ? "HTML 4.01 Transitional"
                                                   : "HTML 4.01 Frameset";
        EXPECT_EQ(categoryName(tag), category) << name.toStdString();
    }
}

// Each pair names a tag and a tag it may not be nested in. The outer tag must be in the tag's
// second list, the invalid range, and absent from its first list, the valid range.
TEST_F(ShippedConfiguration, NestingThatHtmlForbidsIsAnInvalidRange) {
    const std::pair<const char*, const char*> forbidden[] = {
        {"A", "A"}, {"FORM", "FORM"}, {"LABEL", "LABEL"}, {"BUTTON", "BUTTON"}, {"IMG", "PRE"},
        {"A", "BUTTON"}, {"TITLE", "BODY"}, {"HEAD", "BODY"}, {"BODY", "BODY"},
    };
    for (const auto& [inner, outer] : forbidden) {
        const TagStore& tag = only(kTagTable, inner);
        EXPECT_TRUE(names(kTagTable, tag.lists[1]).count(outer)) << inner << " in " << outer;
        EXPECT_FALSE(names(kTagTable, tag.lists[0]).count(outer)) << inner << " in " << outer;
    }
}

TEST_F(ShippedConfiguration, RangesLetPagesLeaveOutTheTagsHtmlLetsThemOmit) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"TR", {"TABLE", "TBODY"}},  {"P", {"BODY", "HTML"}},    {"TITLE", {"HEAD", "HTML"}},
        {"META", {"HEAD", "HTML"}},  {"LI", {"UL", "OL"}},      {"TD", {"TR"}},
        {"BODY", {"HTML"}},          {"FRAME", {"FRAMESET"}},    {"SOURCE", {"VIDEO", "AUDIO", "PICTURE"}},
    };
    for (const auto& [tagName, parents] : cases) {
        // A tag's first list holds the tags it may appear inside, and each parent named here must
        // be there.
        const std::set<QByteArray> valid = names(kTagTable, only(kTagTable, tagName).lists[0]);
        for (const char* parent : parents) EXPECT_TRUE(valid.count(parent)) << tagName << " in " << parent;
    }
    // A page whose first tag belongs in the body is checked as if BODY were open.
    EXPECT_EQ(cfg().name(kTagTable, only(kTagTable, "P").lists[0].at(0)), "BODY");
    const TagStore& html = only(kTagTable, "HTML");
    ASSERT_EQ(html.lists[0].count(), 1);
    EXPECT_EQ(cfg().builtinCode(kTagTable, html.lists[0].at(0)), 2);  // "(first tag)"
    // Every ordinary entry, with builtin code 0, must have at least one valid parent.
    for (int pos = 0; pos < cfg().count(kTagTable); ++pos) {
        const TagStore* tag = cfg().entryAt(kTagTable, pos);
        if (tag->builtinCode == 0) {
            EXPECT_GT(tag->lists[0].count(), 0) << tag->name.bytes();
        }
    }
}

TEST_F(ShippedConfiguration, HoldsTheEntitiesOfEveryHtml401SetAndTheGroupEntries) {
    const std::pair<const char*, int> groups[] = {{"(numeric entities)", 1},
                                                  {"(HTML 2.0 entities)", 2},
                                                  {"(math, greek entities)", 3},
                                                  {"(special entities)", 4}};
    // The group entries are found by name and carry builtin codes 1 to 4.
    for (const auto& [name, code] : groups) EXPECT_EQ(only(kEntityTable, name).builtinCode, code) << name;
    int seen = 0;
    for (const char* set : {"HTMLlat1.ent", "HTMLsymbol.ent", "HTMLspecial.ent"}) {
        const std::vector<QByteArray> entities = entitySet(set);
        EXPECT_GE(entities.size(), 30u) << set;
        for (const QByteArray& name : entities) {
            bool found = false;
            // Lookup ignores case, so several entries may match. Only the one written exactly
            // alike counts, and each such entry must be in an active category.
            for (int id : idsNamed(kEntityTable, name)) {
                const TagStore* e = cfg().entry(kEntityTable, id);
                if (e->name.view() != viewOf(name)) continue;  // entities match in case
                found = true;
                EXPECT_TRUE(cfg().isCategoryActive(e->category)) << name.toStdString();
            }
            EXPECT_TRUE(found) << set << ": " << name.toStdString();
            ++seen;
        }
    }
    // The total over the three sets checks the DTD reading, so a pattern that missed declarations
    // fails here.
    EXPECT_EQ(seen, 252);
}

TEST_F(ShippedConfiguration, EveryCategoryIsActiveAndEveryEntryBelongsToOne) {
    // The built-in categories (all) and (undefined) carry codes 1 and 2. The six named categories
    // must all be active and must be the only active ones.
    EXPECT_EQ(only(kCategoryTable, "(all)").builtinCode, 1);
    EXPECT_EQ(only(kCategoryTable, "(undefined)").builtinCode, 2);
    const char* categories[] = {"HTML 4.01",           "HTML 4.01 Transitional",       "HTML 4.01 Frameset",
                                "Netscape Extensions", "Internet Explorer Extensions", "HTML5"};
    for (const char* name : categories) EXPECT_TRUE(cfg().isCategoryActive(only(kCategoryTable, name).id)) << name;
    EXPECT_EQ(cfg().activeCategoryCount(), 6);
    // Every entry of the four tables must point at an existing category other than (undefined),
    // and builtin entries must point at the (all) category.
    for (int table : {kTagTable, kAttributeTable, kValueTable, kEntityTable}) {
        for (int pos = 0; pos < cfg().count(table); ++pos) {
            const TagStore* e = cfg().entryAt(table, pos);
            const TagStore* category = cfg().entry(kCategoryTable, e->category);
            ASSERT_NE(category, nullptr) << e->name.bytes();
            EXPECT_NE(category->builtinCode, 2) << e->name.bytes() << " is in (undefined)";
            if (e->builtinCode != 0) {
                EXPECT_EQ(e->category, kCategoryAll) << e->name.bytes();
            }
        }
    }
    // The reserved table must be empty.
    EXPECT_EQ(cfg().count(kReservedTable), 0);
}

TEST_F(ShippedConfiguration, ExtensionsTheEditorWritesAreInTheirCategories) {
    const std::pair<const char*, const char*> tags[] = {
        {"EMBED", "Netscape Extensions"},  {"BLINK", "Netscape Extensions"},
        {"NOBR", "Netscape Extensions"},   {"SPACER", "Netscape Extensions"},
        {"LAYER", "Netscape Extensions"},  {"MULTICOL", "Netscape Extensions"},
        {"MARQUEE", "Internet Explorer Extensions"}, {"BGSOUND", "Internet Explorer Extensions"},
        {"ARTICLE", "HTML5"}, {"VIDEO", "HTML5"}, {"SVG", "HTML5"},
    };
    for (const auto& [name, category] : tags) EXPECT_EQ(categoryName(only(kTagTable, name)), category) << name;
    // attributes of HTML 4.01 tags that belong to an extension
    const std::tuple<const char*, const char*, const char*> attributes[] = {
        {"IMG", "DYNSRC", "Internet Explorer Extensions"}, {"IMG", "LOOPDELAY", "Internet Explorer Extensions"},
        {"HR", "COLOR", "Internet Explorer Extensions"},   {"BODY", "BGPROPERTIES", "Internet Explorer Extensions"},
        {"BODY", "MARGINWIDTH", "Netscape Extensions"},    {"INPUT", "PLACEHOLDER", "HTML5"},
        {"HR", "NOSHADE", "HTML 4.01 Transitional"},
    };
    for (const auto& [tagName, attributeName, category] : attributes) {
        std::vector<std::string> found;
        // The tag's third list holds attribute ids. Exactly one of them must match the name
        // ignoring case, and its category is compared.
        for (std::int32_t id : only(kTagTable, tagName).lists[2].values())
            if (NameOrder::asciiEqualNoCase(viewOf(cfg().name(kAttributeTable, id)), attributeName))
                found.push_back(categoryName(*cfg().entry(kAttributeTable, id)));
        ASSERT_EQ(found.size(), 1u) << tagName << " " << attributeName;
        EXPECT_EQ(found.front(), category) << tagName << " " << attributeName;
    }
}

TEST_F(ShippedConfiguration, EveryListIdRefersToAnExistingEntry) {
    struct Reference {
        int table, list, target;
    };
    // Tag lists 0 and 1 hold tag ids, tag list 2 holds attribute ids, and attribute list 0 holds
    // value ids. Each id must exist in its target table.
    for (const Reference& r : {Reference{kTagTable, 0, kTagTable}, Reference{kTagTable, 1, kTagTable},
                               Reference{kTagTable, 2, kAttributeTable}, Reference{kAttributeTable, 0, kValueTable}}) {
        for (int pos = 0; pos < cfg().count(r.table); ++pos) {
            const TagStore* e = cfg().entryAt(r.table, pos);
            for (std::int32_t id : e->lists[r.list].values())
                EXPECT_TRUE(cfg().hasId(r.target, id))
                    << e->name.bytes() << " list " << r.list << " holds " << id;
        }
    }
    // Every active category id must also exist in the category table.
    for (int k = 0; k < cfg().activeCategoryCount(); ++k) EXPECT_TRUE(cfg().hasId(kCategoryTable, cfg().activeCategoryAt(k)));
}

TEST_F(ShippedConfiguration, TagOptionsAreSetAndMessagesAreBilingual) {
    const std::set<QByteArray> deprecated = {"APPLET", "BASEFONT", "CENTER", "DIR", "FONT",
                                             "ISINDEX", "MENU", "S", "STRIKE", "U"};
    int messages = 0;
    for (int pos = 0; pos < cfg().count(kTagTable); ++pos) {
        const TagStore* tag = cfg().entryAt(kTagTable, pos);
        // Builtin entries are skipped, and only real tags are checked for these options.
        if (tag->builtinCode != 0) continue;
        const std::string name = tag->name.bytes();
        // Option 0 is the closing-tag kind, 0 to 2. Option 2 is 1 exactly when the tag has a
        // message, and every deprecated tag must have one.
        EXPECT_TRUE(tag->peekOption(0) >= 0 && tag->peekOption(0) <= 2) << name;
        // an unset "ignore to closing tag" would switch ignoring on
        EXPECT_TRUE(tag->peekOption(1) == 0 || tag->peekOption(1) == 1) << name;
        const QByteArray message = toQBytes(tag->messages[0].view());
        EXPECT_EQ(tag->peekOption(2) == 1, !message.isEmpty()) << name;
        if (deprecated.count(toQBytes(tag->name.view()))) {
            EXPECT_FALSE(message.isEmpty()) << name;
        }
        // A message holds both languages. Each filtered form must name the tag and differ from the
        // other, and the English form must not begin with a brace.
        if (!message.isEmpty()) {
            ++messages;
            const std::string english = bilingualFilter(message.toStdString(), Language::English);
            const std::string french = bilingualFilter(message.toStdString(), Language::French);
            EXPECT_NE(english.find(name), std::string::npos) << english;
            EXPECT_NE(french.find(name), std::string::npos) << french;
            EXPECT_NE(english, french);
            EXPECT_NE(english.front(), '{');
        }
        std::set<QByteArray> attributeNames;
        // Attribute names are compared in upper case, so a tag listing the same attribute twice in
        // different case fails.
        for (std::int32_t id : tag->lists[2].values())
            EXPECT_TRUE(attributeNames.insert(cfg().name(kAttributeTable, id).toUpper()).second)
                << name << " lists " << cfg().name(kAttributeTable, id).toStdString() << " twice";
    }
    EXPECT_GE(messages, int(deprecated.size()));
    // SCRIPT and STYLE must have option 1 set, ignoring their content up to the closing tag.
    EXPECT_EQ(only(kTagTable, "SCRIPT").peekOption(1), 1);
    EXPECT_EQ(only(kTagTable, "STYLE").peekOption(1), 1);
}

TEST_F(ShippedConfiguration, NotesDescribeItInBothLanguages) {
    // Note 0 must hold both titles, and the format version must be 2.
    const QByteArray notes = cfg().note(0);
    EXPECT_TRUE(notes.contains("Configuration HTML de Tramelle")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("Tramelle HTML Configuration"));
    EXPECT_EQ(cfg().formatVersion(), 2);
}

TEST_F(ShippedConfiguration, DumpThenCompileReproducesTheFileByteForByte) {
    QFile file(QStringLiteral(TRAMELLE_SHIPPED_CFG));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    CfgContents compiled;
    CompileError error;
    // The loaded contents are dumped to text and compiled back. Encoding the result with the
    // header words read from the file must give the shipped bytes exactly.
    ASSERT_TRUE(compileConfiguration(dumpConfiguration(cfg().contents()), &compiled, &error))
        << error.line << ": " << error.reason.toStdString();
    EXPECT_TRUE(toQBytes(encodeConfiguration(compiled, cfg().loadedHeaderWords(), false)) == bytes);
}
