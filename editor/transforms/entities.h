#pragma once
// Accented characters and HTML character entities: the whole text of a page turned into entities
// ("é" into "&eacute;") for publishing, and back into characters for reading. Only the 78
// characters of the conversion list are touched, both ways; everything else (the euro sign, "á",
// the markup characters) stays as it is.
#include <QString>
#include <QStringView>
#include <span>

namespace transforms {

struct EntityPair {
    char16_t character;
    const char* entity;  // "&eacute;"
};

// The conversion list, in the order the conversions apply it.
std::span<const EntityPair> entityPairs();

// A converted text and how many replacements made it.
struct Conversion {
    QString text;
    int count = 0;
};

// Every character of the list replaced by its entity.
Conversion toEntities(QStringView text);
// Every entity of the list replaced by its character; "&Aelig;" is also read as "Æ". Letter case
// counts: "&EACUTE;" stays.
Conversion fromEntities(QStringView text);

// The information boxes of the two commands, for count replacements.
QString toEntitiesMessage(int count);
QString fromEntitiesMessage(int count);

}  // namespace transforms
