/*
 * Converts configuration contents to a line-based text and back. Dumper walks a CfgContents once
 * and appends statements to one buffer: the form header, format, header words, notes, the active
 * categories, every id map, then each table with its entries and their fields. It adds "#"
 * comments that name the ids. Compiler splits a text into lines, tokenizes each one and dispatches
 * the statement by its first word, keeping the current table and entry as state between
 * statements. Rules that span statements, and the id maps a text leaves out, are handled in finish
 * after the last line.
 */
#include "validator/core/cfgtext.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "validator/core/cfgfile.h"

namespace validator {

namespace {

// The first statement of every text must be this word followed by kFormVersion; compile refuses
// any other version number.
constexpr char kFormHeader[] = "tramellehtml-configuration";
constexpr int kFormVersion = 1;
// Indexed by table number; a "table" statement may repeat the name, and compile requires it to
// match the entry here.
const char* const kTableNames[kTableCount] = {"tags",       "attributes", "values",
                                              "categories", "entities",   "reserved"};

// Ids of a text kept by hand give the length of the id map that compile derives; this bound keeps
// a mistyped id from asking for a huge map.
constexpr std::int32_t kMaxDerivedId = 99999;

// ----- dump -----

void appendEscaped(QByteArray& out, const QByteArray& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // These five escapes are the same ones tokenize turns back into bytes, together with \xHH
        // below.
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Control bytes and bytes from 0x7F up become \xHH with upper-case digits, high
                // nibble first, so byte 0xE9 is written as \xE9 and the output stays plain ASCII.
                if (c < 0x20 || c >= 0x7F) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
}

QByteArray quoted(const QByteArray& bytes) {
    QByteArray out = "\"";
    appendEscaped(out, bytes);
    out += '"';
    return out;
}

// Each value gets a leading space, so the result can follow a keyword directly; an empty list
// gives an empty array and the keyword stands alone.
QByteArray numbers(const std::vector<std::int32_t>& values) {
    QByteArray out;
    for (std::int32_t v : values) out += ' ' + QByteArray::number(v);
    return out;
}

class Dumper {
public:
    explicit Dumper(const CfgContents& c) : c_(c) {}

    // The order written here is one that compile accepts: the form header first, then the
    // top-level statements, then each table once with its entries; a table with no entries still
    // gets its "table" line.
    QByteArray run() {
        line("# HTML Configuration in text form; compile it with: tramellehtml-cfg compile TEXT OUT");
        line(QByteArray(kFormHeader) + ' ' + QByteArray::number(kFormVersion));
        line("format " + QByteArray::number(c_.formatVersion));
        line("header " + QByteArray::number(c_.headerWords[0]) + ' ' + QByteArray::number(c_.headerWords[1]));
        // Notes are written only for format 2, because compile refuses notes under format 1; empty
        // notes are left out.
        if (c_.formatVersion == 2)
            for (int k = 0; k < kNoteCount; ++k)
                if (!c_.notes[k].isEmpty())
                    line("note " + QByteArray::number(k) + ' ' + quoted(toQBytes(c_.notes[k].view())));
        line("active" + numbers(c_.activeCategories.values()) +
             namesComment(kCategoryTable, c_.activeCategories));
        // Every id map is written, even an empty one, so compile checks the given maps instead of
        // deriving new ones.
        for (int t = 0; t < kTableCount; ++t)
            line("idmap " + QByteArray::number(t) + numbers(c_.idMaps[t].values()));
        for (int t = 0; t < kTableCount; ++t) {
            line("");
            line("table " + QByteArray::number(t) + ' ' + kTableNames[t]);
            for (const auto& e : c_.entries[t]) dumpEntry(t, *e);
        }
        return out_;
    }

private:
    void line(const QByteArray& text) { out_ += text + '\n'; }

    // Maps an id through the table's id map to a position; a position outside the entries gives
    // null, which callers print as "?" or leave without a name.
    const TagStore* byId(int table, std::int32_t id) const {
        const std::int32_t p = c_.idMaps[table].at(id);
        if (p < 0 || p >= std::int32_t(c_.entries[table].size()))
            return nullptr;
        return c_.entries[table][std::size_t(p)].get();
    }

    // "  # name name": the names behind a list of ids, for the reader; "?" for a free id.
    QByteArray namesComment(int table, const IntStore& ids) const {
        // An empty list gives no comment at all, so the line ends right after the keyword.
        if (ids.isEmpty())
            return QByteArray();
        QByteArray out = "  #";
        for (std::int32_t id : ids.values()) {
            const TagStore* e = byId(table, id);
            out += ' ';
            if (e)
                appendEscaped(out, toQBytes(e->name.view()));
            else
                out += '?';
        }
        return out;
    }

    // The table a list of an entry of this table refers to; -1 when the list means nothing.
    static int listTarget(int table, int list) {
        // Tag lists 0 and 1 name tags and tag list 2 names attributes; an attribute's list 0 names
        // values; every other list gets no names comment.
        if (table == kTagTable)
            return list <= 1 ? kTagTable : (list == 2 ? kAttributeTable : -1);
        if (table == kAttributeTable && list == 0)
            return kValueTable;
        return -1;
    }

    // Writes every scalar field even at its default, but only non-empty lists, and messages only
    // for record version 2, since finish refuses messages on a version-1 entry.
    void dumpEntry(int table, const TagStore& e) {
        line("entry " + QByteArray::number(e.id) + ' ' + quoted(toQBytes(e.name.view())));
        line("  version " + QByteArray::number(e.recordVersion));
        line("  builtin " + QByteArray::number(e.builtinCode));
        QByteArray category = "  category " + QByteArray::number(e.category);
        // A category name is added only outside the category table; when the category id maps to
        // no entry, byId gives null and no comment is added.
        if (const TagStore* c = byId(kCategoryTable, e.category); c && table != kCategoryTable) {
            category += "  # ";
            appendEscaped(category, toQBytes(c->name.view()));
        }
        line(category);
        line("  options" + numbers(e.options.values()));
        for (int n = 0; n < kListCount; ++n) {
            if (e.lists[n].isEmpty())
                continue;
            const int target = listTarget(table, n);
            line("  list " + QByteArray::number(n) + numbers(e.lists[n].values()) +
                 (target >= 0 ? namesComment(target, e.lists[n]) : QByteArray()));
        }
        if (e.recordVersion == 2)
            for (int k = 0; k < kMessageCount; ++k)
                if (!e.messages[k].isEmpty())
                    line("  message " + QByteArray::number(k) + ' ' + quoted(toQBytes(e.messages[k].view())));
    }

    // Borrowed, so the contents must outlive the Dumper; dumpConfiguration creates and runs it in
    // one expression.
    const CfgContents& c_;
    QByteArray out_;
};

// ----- compile -----

struct Token {
    // The bytes of a word as written, or of a string after its escapes are decoded.
    QByteArray text;
    // Set for quoted tokens; number() refuses strings, so a quoted "5" is not a number, while
    // names, notes and messages must be strings.
    bool isString = false;
};

// Splits one line into words and strings; a '#' outside a string ends the line.
bool tokenize(const QByteArray& line, std::vector<Token>* tokens, QString* reason) {
    // Tokens go into the caller's vector in order; on failure reason is set, and any tokens
    // already pushed stay in the vector.
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const char c = line[i];
        // Spaces and tabs only separate tokens; inside a string they are kept.
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{QByteArray(), true};
            ++i;
            bool closed = false;
            while (i < n) {
                // Inside a string, '#' is an ordinary byte; only an unescaped quote closes the
                // string.
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    t.text += d;
                    continue;
                }
                // A backslash at the very end of the line leaves closed false, so it is reported
                // as an unclosed string.
                if (i >= n)
                    break;
                d = line[i++];
                switch (d) {
                    case '\\':
                        t.text += '\\';
                        break;
                    case '"':
                        t.text += '"';
                        break;
                    case 'n':
                        t.text += '\n';
                        break;
                    case 'r':
                        t.text += '\r';
                        break;
                    case 't':
                        t.text += '\t';
                        break;
                    case 'x': {
                        bool ok = false;
                        // When fewer than two bytes remain, ok stays false, and the short-circuit
                        // below keeps line[i] and line[i + 1] from being read.
                        const int value = i + 2 <= n ? line.mid(i, 2).toInt(&ok, 16) : 0;
                        // Besides toInt succeeding, both bytes must pass isxdigit: "\x4F" gives
                        // one byte, "\x4g" fails.
                        if (!ok || !isxdigit(static_cast<unsigned char>(line[i])) ||
                            !isxdigit(static_cast<unsigned char>(line[i + 1]))) {
                            *reason = QStringLiteral("\\x needs two hexadecimal digits");
                            return false;
                        }
                        t.text += char(value);
                        i += 2;
                        break;
                    }
                    default:
                        *reason = QStringLiteral("unknown escape \\%1").arg(QChar::fromLatin1(d));
                        return false;
                }
            }
            if (!closed) {
                *reason = QStringLiteral("a string is not closed");
                return false;
            }
            // The limit applies to the decoded bytes, so "\x41" counts as one byte.
            if (t.text.size() > kMaxStringLength) {
                *reason = QStringLiteral("a string is longer than %1 bytes").arg(kMaxStringLength);
                return false;
            }
            tokens->push_back(std::move(t));
        } else {
            Token t;
            // A bare word ends at a blank, a '#' or a quote, so abc"d" gives the word abc followed
            // by the string d.
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '#' && line[i] != '"')
                t.text += line[i++];
            tokens->push_back(std::move(t));
        }
    }
    return true;
}

class Compiler {
public:
    bool run(const QByteArray& text, CfgContents* out, CompileError* error) {
        // Splitting on '\n' and then dropping one trailing '\r' accepts both LF and CRLF texts;
        // line_ is 1-based to match CompileError.
        const QList<QByteArray> lines = text.split('\n');
        for (qsizetype k = 0; k < lines.size(); ++k) {
            line_ = int(k + 1);
            QByteArray l = lines[k];
            if (l.endsWith('\r'))
                l.chop(1);
            std::vector<Token> tokens;
            QString reason;
            if (!tokenize(l, &tokens, &reason))
                return fail(error, reason);
            // Blank lines and lines that hold only a comment give no tokens and are skipped.
            if (tokens.empty())
                continue;
            if (!statement(tokens, &reason))
                return fail(error, reason);
        }
        // Errors found after the last line belong to no single line, unless finish points line_ at
        // an entry or an id map.
        line_ = 0;
        // A text with no statement at all, for example only comments, never sets sawHeader_ and is
        // refused here.
        if (!sawHeader_)
            return fail(error, QStringLiteral("the text is empty"));
        QString reason;
        // finish runs only after every line has parsed, and c_ is moved to *out only when it
        // passes, so a failed compile leaves *out untouched.
        if (!finish(&reason))
            return fail(error, reason);
        *out = std::move(c_);
        return true;
    }

private:
    // error may be null; the result is false either way, which lets callers write return
    // fail(...).
    bool fail(CompileError* error, const QString& reason) {
        if (error)
            *error = CompileError{line_, reason};
        return false;
    }

    // Parses a bare word in base 10 through a 64-bit value, so anything outside int32 is refused
    // instead of wrapped: "2147483648" fails.
    static bool number(const Token& t, std::int32_t* value) {
        if (t.isString)
            return false;
        bool ok = false;
        const qlonglong v = t.text.toLongLong(&ok, 10);
        if (!ok || v < INT32_MIN || v > INT32_MAX)
            return false;
        *value = std::int32_t(v);
        return true;
    }

    // Reads tokens[from..] as numbers.
    bool numbersFrom(const std::vector<Token>& tokens, std::size_t from, std::vector<std::int32_t>* out,
                     QString* reason) {
        // Stops at the first token that is not a number; any values read before it stay in out.
        for (std::size_t i = from; i < tokens.size(); ++i) {
            std::int32_t v = 0;
            if (!number(tokens[i], &v)) {
                *reason = QStringLiteral("\"%1\" is not a number").arg(QString::fromLatin1(tokens[i].text));
                return false;
            }
            out->push_back(v);
        }
        return true;
    }

    // Checks the statement's shape: exactly `count` operands, or at least `count` when open-ended.
    static bool operands(const std::vector<Token>& tokens, std::size_t count, bool openEnded,
                         QString* reason) {
        // tokens is never empty here because run skips empty lines; for example "idmap 3" has one
        // operand, which count 1 with openEnded accepts.
        const std::size_t given = tokens.size() - 1;
        if (given == count || (openEnded && given > count))
            return true;
        *reason = QStringLiteral("\"%1\" needs %2%3 operand(s)")
                      .arg(QString::fromLatin1(tokens[0].text))
                      .arg(openEnded ? QStringLiteral("at least ") : QString())
                      .arg(count);
        return false;
    }

    bool numberIn(const Token& t, std::int32_t low, std::int32_t high, std::int32_t* value, const char* what,
                  QString* reason) {
        if (number(t, value) && *value >= low && *value <= high)
            return true;
        *reason = QStringLiteral("%1 must be a number from %2 to %3").arg(what).arg(low).arg(high);
        return false;
    }

    bool statement(const std::vector<Token>& tokens, QString* reason) {
        const QByteArray word = tokens[0].text;
        if (tokens[0].isString) {
            *reason = QStringLiteral("a statement cannot start with a string");
            return false;
        }
        // Until the form header has been seen, every other statement is refused, so the header
        // must be the first non-empty line.
        if (!sawHeader_) {
            std::int32_t v = 0;
            if (word != kFormHeader || !operands(tokens, 1, false, reason) || !number(tokens[1], &v) ||
                v != kFormVersion) {
                *reason = QStringLiteral("the first statement must be \"%1 %2\"")
                              .arg(kFormHeader)
                              .arg(kFormVersion);
                return false;
            }
            sawHeader_ = true;
            return true;
        }
        if (word == "format")
            return formatStatement(tokens, reason);
        if (word == "header")
            return headerStatement(tokens, reason);
        if (word == "note")
            return noteStatement(tokens, reason);
        if (word == "active")
            return activeStatement(tokens, reason);
        if (word == "idmap")
            return idmapStatement(tokens, reason);
        if (word == "table")
            return tableStatement(tokens, reason);
        if (word == "entry")
            return entryStatement(tokens, reason);
        // These six words set fields of the current entry and all go to fieldStatement, which
        // tracks repeats per entry.
        if (word == "version" || word == "builtin" || word == "category" || word == "list" ||
            word == "options" || word == "message")
            return fieldStatement(tokens, reason);
        *reason = QStringLiteral("unknown statement \"%1\"").arg(QString::fromLatin1(word));
        return false;
    }

    // Marks a statement as seen and fails on a second one; the flag is set before the operands are
    // checked, and any failure ends the compile anyway.
    bool once(bool* seen, const char* what, QString* reason) {
        if (*seen) {
            *reason = QStringLiteral("%1 is given twice").arg(what);
            return false;
        }
        *seen = true;
        return true;
    }

    bool formatStatement(const std::vector<Token>& tokens, QString* reason) {
        return once(&sawFormat_, "the format", reason) && operands(tokens, 1, false, reason) &&
               numberIn(tokens[1], 1, 2, &c_.formatVersion, "the format", reason);
    }

    bool headerStatement(const std::vector<Token>& tokens, QString* reason) {
        if (!once(&sawHeaderWords_, "the header", reason) || !operands(tokens, 2, false, reason))
            return false;
        // Any int32 is accepted for both header words; no range is imposed.
        if (number(tokens[1], &c_.headerWords[0]) && number(tokens[2], &c_.headerWords[1]))
            return true;
        *reason = QStringLiteral("the header needs two numbers");
        return false;
    }

    bool noteStatement(const std::vector<Token>& tokens, QString* reason) {
        std::int32_t k = 0;
        if (!operands(tokens, 2, false, reason) ||
            !numberIn(tokens[1], 0, kNoteCount - 1, &k, "a note number", reason))
            return false;
        if (!tokens[2].isString) {
            *reason = QStringLiteral("a note's text must be a string");
            return false;
        }
        // Each note number may appear once; repeating a number fails even when the text is the
        // same.
        if (!once(&sawNote_[std::size_t(k)], "a note", reason))
            return false;
        c_.notes[k].set(viewOf(tokens[2].text));
        return true;
    }

    bool activeStatement(const std::vector<Token>& tokens, QString* reason) {
        std::vector<std::int32_t> ids;
        if (!once(&sawActive_, "the active list", reason) || !numbersFrom(tokens, 1, &ids, reason))
            return false;
        // An active statement with no ids is allowed and gives an empty list.
        c_.activeCategories = IntStore(std::move(ids));
        return true;
    }

    bool idmapStatement(const std::vector<Token>& tokens, QString* reason) {
        std::int32_t t = 0;
        std::vector<std::int32_t> map;
        if (!operands(tokens, 1, true, reason) ||
            !numberIn(tokens[1], 0, kTableCount - 1, &t, "a table", reason) ||
            !numbersFrom(tokens, 2, &map, reason))
            return false;
        // idmapLine_ holds the map's 1-based line, so zero means none was given; finish uses it
        // both as that flag and to place its errors.
        if (idmapLine_[std::size_t(t)]) {
            *reason = QStringLiteral("table %1's id map is given twice").arg(t);
            return false;
        }
        idmapLine_[std::size_t(t)] = line_;
        c_.idMaps[t] = IntStore(std::move(map));
        return true;
    }

    // Accepts "table N" or "table N name"; choosing a table ends the current entry, so field
    // statements fail until the next entry.
    bool tableStatement(const std::vector<Token>& tokens, QString* reason) {
        std::int32_t t = 0;
        if (!operands(tokens, 1, true, reason))
            return false;
        if (tokens.size() > 3) {
            *reason = QStringLiteral("\"table\" takes a number and a name");
            return false;
        }
        if (!numberIn(tokens[1], 0, kTableCount - 1, &t, "a table", reason))
            return false;
        // The name is optional, but when given it must match kTableNames exactly, as in "table 1
        // attributes".
        if (tokens.size() == 3 && tokens[2].text != kTableNames[t]) {
            *reason =
                QStringLiteral("table %1 is named \"%2\"").arg(t).arg(QString::fromLatin1(kTableNames[t]));
            return false;
        }
        if (tableSeen_[std::size_t(t)]) {
            *reason = QStringLiteral("table %1 is given twice").arg(t);
            return false;
        }
        tableSeen_[std::size_t(t)] = true;
        table_ = t;
        current_ = nullptr;
        return true;
    }

    // The entry goes into the most recent table; duplicate ids are found by a linear scan of that
    // table, which holds at most kMaxEntries entries.
    bool entryStatement(const std::vector<Token>& tokens, QString* reason) {
        if (table_ < 0) {
            *reason = QStringLiteral("an entry must follow a \"table\" statement");
            return false;
        }
        std::int32_t id = 0;
        if (!operands(tokens, 2, false, reason) || !numberIn(tokens[1], 0, INT32_MAX, &id, "an id", reason))
            return false;
        if (!tokens[2].isString) {
            *reason = QStringLiteral("an entry's name must be a string");
            return false;
        }
        auto& entries = c_.entries[table_];
        if (entries.size() >= std::size_t(kMaxEntries)) {
            *reason = QStringLiteral("table %1 has more than %2 entries").arg(table_).arg(kMaxEntries);
            return false;
        }
        for (const auto& e : entries)
            if (e->id == id) {
                *reason = QStringLiteral("id %1 is used twice in table %2").arg(id).arg(table_);
                return false;
            }
        auto e = std::make_unique<TagStore>();
        e->id = id;
        e->name.set(viewOf(tokens[2].text));
        // Defaults: a category entry starts with category -1, any other entry with kCategoryAll; a
        // later category statement overrides it.
        e->category = table_ == kCategoryTable ? -1 : kCategoryAll;
        current_ = e.get();
        // Keyed by the entry's address, which stays the same when the vector grows or finish moves
        // it, because each TagStore lives on the heap; finish reports entry errors at this line.
        entryLines_[current_] = line_;
        // Repeated fields are tracked per entry, so the list starts empty for each entry.
        fieldsSeen_.clear();
        entries.push_back(std::move(e));
        return true;
    }

    bool fieldStatement(const std::vector<Token>& tokens, QString* reason) {
        if (!current_) {
            *reason = QStringLiteral("\"%1\" must follow an entry").arg(QString::fromLatin1(tokens[0].text));
            return false;
        }
        const QByteArray& word = tokens[0].text;
        // The key includes the list or message number, so "list 0" and "list 1" are separate
        // fields, while a second "list 0" fails.
        QByteArray key = word;
        if ((word == "list" || word == "message") && tokens.size() > 1)
            key += ' ' + tokens[1].text;
        if (std::find(fieldsSeen_.begin(), fieldsSeen_.end(), key) != fieldsSeen_.end()) {
            *reason = QStringLiteral("\"%1\" is given twice for one entry").arg(QString::fromLatin1(key));
            return false;
        }
        fieldsSeen_.push_back(key);
        TagStore& e = *current_;
        // Fields may come in any order within an entry; here only each value is checked, and rules
        // that involve several fields wait for finish.
        if (word == "version")
            return operands(tokens, 1, false, reason) &&
                   numberIn(tokens[1], 1, 2, &e.recordVersion, "a record version", reason);
        if (word == "builtin")
            return operands(tokens, 1, false, reason) &&
                   numberIn(tokens[1], INT32_MIN, INT32_MAX, &e.builtinCode, "a built-in code", reason);
        if (word == "category")
            return operands(tokens, 1, false, reason) &&
                   numberIn(tokens[1], INT32_MIN, INT32_MAX, &e.category, "a category", reason);
        // Any number of options, including none, is accepted here; finish limits version-1 entries
        // to 5.
        if (word == "options") {
            std::vector<std::int32_t> values;
            if (!numbersFrom(tokens, 1, &values, reason))
                return false;
            e.options = IntStore(std::move(values));
            return true;
        }
        if (word == "list") {
            std::int32_t n = 0;
            std::vector<std::int32_t> values;
            if (!operands(tokens, 1, true, reason) ||
                !numberIn(tokens[1], 0, kListCount - 1, &n, "a list number", reason) ||
                !numbersFrom(tokens, 2, &values, reason))
                return false;
            e.lists[n] = IntStore(std::move(values));
            return true;
        }
        std::int32_t k = 0;  // message
        if (!operands(tokens, 2, false, reason) ||
            !numberIn(tokens[1], 0, kMessageCount - 1, &k, "a message number", reason))
            return false;
        if (!tokens[2].isString) {
            *reason = QStringLiteral("a message must be a string");
            return false;
        }
        e.messages[k].set(viewOf(tokens[2].text));
        return true;
    }

    // Checks what spans statements, and derives the id maps the text leaves out.
    bool finish(QString* reason) {
        // Notes are allowed only under format 2; checking here lets the format statement come
        // after the notes.
        for (int k = 0; k < kNoteCount; ++k)
            if (c_.formatVersion == 1 && !c_.notes[k].isEmpty()) {
                *reason = QStringLiteral("notes need format 2");
                return false;
            }
        // For each table, the entry rules are checked first; then the id map is checked if the
        // text gave one, or derived if it did not.
        for (int t = 0; t < kTableCount; ++t) {
            for (const auto& e : c_.entries[t]) {
                // Errors on an entry are reported at the line of its "entry" statement.
                line_ = entryLines_[e.get()];
                if (e->recordVersion == 1 && (!e->messages[0].isEmpty() || !e->messages[1].isEmpty())) {
                    *reason = QStringLiteral("a version-1 entry cannot have messages");
                    return false;
                }
                if (e->recordVersion == 1 && e->options.count() > 5) {
                    *reason = QStringLiteral("a version-1 entry has at most 5 options");
                    return false;
                }
            }
            if (idmapLine_[std::size_t(t)]) {
                line_ = idmapLine_[std::size_t(t)];
                // checkIdMaps works on whole contents, so the table is placed alone as table 0 of
                // a scratch CfgContents; its entries are moved in and moved back whatever the
                // result.
                CfgContents one;
                one.idMaps[0] = c_.idMaps[t];
                one.entries[0] = std::move(c_.entries[t]);
                std::string why;
                const bool ok = checkIdMaps(one, &why);
                c_.entries[t] = std::move(one.entries[0]);
                if (!ok) {
                    *reason = QString::fromStdString(why);
                    // The scratch contents hold the table as table 0, so "table 0" in the message
                    // is rewritten to the real number, for example "table 4".
                    reason->replace(QStringLiteral("table 0"), QStringLiteral("table %1").arg(t));
                    return false;
                }
            } else if (!sortAndDeriveMap(t, reason)) {
                return false;
            }
        }
        line_ = 0;
        return true;
    }

    // Sorts the entries by name using order_, breaking ties by id, then builds a map from id to
    // position with -1 for unused ids. For example, ids 3 "b" and 0 "a" sort to a, b and give the
    // map 0 -1 -1 1.
    bool sortAndDeriveMap(int t, QString* reason) {
        auto& entries = c_.entries[t];
        std::int32_t maxId = -1;
        for (const auto& e : entries) {
            // The largest id sets the length of the derived map, so an id above the bound is
            // refused at its entry's line.
            if (e->id > kMaxDerivedId) {
                line_ = entryLines_[e.get()];
                *reason = QStringLiteral("without an id map, ids go up to %1").arg(kMaxDerivedId);
                return false;
            }
            maxId = std::max(maxId, e->id);
        }
        std::stable_sort(entries.begin(), entries.end(), [this](const auto& a, const auto& b) {
            const int c = order_.compare(a->name.view(), b->name.view());
            return c != 0 ? c < 0 : a->id < b->id;
        });
        // With no entries, maxId stays -1 and the map is empty.
        std::vector<std::int32_t> map(std::size_t(maxId + 1), -1);
        for (std::size_t p = 0; p < entries.size(); ++p) map[std::size_t(entries[p]->id)] = std::int32_t(p);
        c_.idMaps[t] = IntStore(std::move(map));
        return true;
    }

    CfgContents c_;
    NameOrder order_;
    // The 1-based line of the statement being handled, or of the entry or id map that finish is
    // checking; 0 when no line applies.
    int line_ = 0;
    bool sawHeader_ = false;
    bool sawFormat_ = false;
    bool sawHeaderWords_ = false;
    bool sawActive_ = false;
    std::array<bool, kNoteCount> sawNote_{};
    // Per table, the line of its idmap statement; 0 when there is none.
    std::array<int, kTableCount> idmapLine_{};
    std::array<bool, kTableCount> tableSeen_{};
    // The table named by the last "table" statement, -1 before there is one; entries are added to
    // it.
    int table_ = -1;
    // The entry that field statements fill; it is owned by c_.entries and is null before the first
    // entry of a table.
    TagStore* current_ = nullptr;
    std::vector<QByteArray> fieldsSeen_;
    // The line of each entry's statement, looked up by address for finish's messages.
    std::map<const TagStore*, int> entryLines_;
};

}  // namespace

QByteArray dumpConfiguration(const CfgContents& contents) {
    return Dumper(contents).run();
}

// Each call uses a fresh Compiler, so no state carries over from one text to the next.
bool compileConfiguration(const QByteArray& text, CfgContents* out, CompileError* error) {
    Compiler compiler;
    return compiler.run(text, out, error);
}

}  // namespace validator
