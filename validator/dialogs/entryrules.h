#pragma once
// The rules of the HTML Configuration editor that need no widget: how entries are shown in its
// lists, which names a new entry may take and what it starts with, the questions asked before a
// deletion, the analyses behind the "Analyze" buttons and the walk over user attributes.
#include <QByteArray>
#include <QString>
#include <vector>

#include "validator/core/cfgstore.h"

namespace validator::dialogs {

// The most characters the name field under a list takes.
inline constexpr int kMaxTypedNameLength = 79;

// "%s (%03d)": the entry's name and its id in three digits.
QString entryLabel(const CfgStore& store, int table, int id);
QString entryName(const CfgStore& store, int table, int id);
bool isBuiltin(const CfgStore& store, int table, int id);

// The outcome of checking a typed name: the name to store, or the box that refuses it.
struct NameCheck {
    bool accepted = false;
    QByteArray name;
    QString caption;
    QString text;
};
// Tag names and attributes: not empty, no space or tab, and upper case unless the name mixes
// upper and lower case. Values and entities: the same two refusals, kept as typed. Categories:
// only an empty name is refused.
NameCheck checkNewName(int table, const QString& typed);

// The id of the built-in "(undefined)" category, where new entries go.
int undefinedCategoryId(const CfgStore& store);
// What a new entry of a table starts with.
EntryTemplate newEntryTemplate(const CfgStore& store, int table, const QByteArray& name);

// The question asked before deleting an entry of a table.
struct DeleteQuestion {
    QString caption;
    QString text;
};
DeleteQuestion deleteQuestion(int table, const QString& name);

// ----- analyses -----

// User entries of a table whose category is "(undefined)" (or no longer exists), in table order.
std::vector<int> entriesWithUndefinedCategory(const CfgStore& store, int table);
// User entries of a table whose list is empty.
std::vector<int> entriesWithEmptyList(const CfgStore& store, int table, int list);
// User entries of a table that no entry of another table holds in the given list (attributes no
// tag lists, values no attribute lists).
std::vector<int> entriesNotReferenced(const CfgStore& store, int table, int byTable, int byList);

// What an "Analyze" box says: the matching entries one per line, or the sentence for none.
QString analysisText(const CfgStore& store, int table, const std::vector<int>& ids,
                     const QString& noneSentence);

// ----- walking -----

// The next (step 1) or previous (step -1) user entry after fromId in table order, wrapping around
// and skipping built-in entries; fromId -1 starts before the first. -1 when the table has no user
// entry.
int nextUserEntry(const CfgStore& store, int table, int fromId, int step);
// The first user entry in table order, else the first entry, else -1.
int firstEntryPreferringUser(const CfgStore& store, int table);

// The ids of an entry's list, in table order (the order the lists show them in).
std::vector<int> listInTableOrder(const CfgStore& store, int table, int id, int list, int itemTable);

}  // namespace validator::dialogs
