// The entity names the checks know without any configuration, shown read-only on the Entities
// page: the checks' own lists, so the page always shows what a check accepts.
#include "validator/core/valuetypes.h"
#include "validator/dialogs/configpages.h"

namespace validator::dialogs {

QStringList builtinEntityNames(BuiltinEntityList list) {
    BuiltinEntityGroup group = BuiltinEntityGroup::Html20;
    switch (list) {
        case BuiltinEntityList::Html20: group = BuiltinEntityGroup::Html20; break;
        case BuiltinEntityList::MathGreekSymbols: group = BuiltinEntityGroup::MathGreekSymbols; break;
        case BuiltinEntityList::Special: group = BuiltinEntityGroup::Special; break;
    }
    QStringList names;
    for (std::string_view name : validator::builtinEntityNames(group))
        names.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
    return names;
}

}  // namespace validator::dialogs
