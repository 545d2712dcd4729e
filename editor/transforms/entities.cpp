#include "entities.h"

#include <algorithm>
#include <array>
#include <vector>

namespace transforms {

namespace {

constexpr std::array<EntityPair, 78> kPairs{{
    {0xA0, "&nbsp;"},   {0xA9, "&copy;"},   {0xAD, "&shy;"},    {0xAE, "&reg;"},    {0xAF, "&macr;"},
    {0xB0, "&deg;"},    {0xB1, "&plusmn;"}, {0xB2, "&sup2;"},   {0xB3, "&sup3;"},   {0xB6, "&para;"},
    {0xB7, "&middot;"}, {0xB8, "&cedil;"},  {0xB9, "&sup1;"},   {0xBA, "&ordm;"},   {0xAB, "&laquo;"},
    {0xBB, "&raquo;"},  {0xBD, "&frac12;"}, {0xBE, "&frac34;"}, {0xBF, "&iquest;"}, {0xD7, "&times;"},
    {0xD8, "&Oslash;"}, {0xA2, "&cent;"},   {0xA3, "&pound;"},  {0xA4, "&curren;"}, {0xA5, "&yen;"},
    {0xA6, "&brvbar;"}, {0xBC, "&frac14;"}, {0xF7, "&divide;"}, {0xF0, "&eth;"},    {0xDF, "&szlig;"},
    {0xDE, "&THORN;"},  {0xC0, "&Agrave;"}, {0xC1, "&Aacute;"}, {0xC2, "&Acirc;"},  {0xC3, "&Atilde;"},
    {0xC4, "&Auml;"},   {0xC5, "&Aring;"},  {0xC6, "&AElig;"},  {0xC7, "&Ccedil;"}, {0xC8, "&Egrave;"},
    {0xC9, "&Eacute;"}, {0xCA, "&Ecirc;"},  {0xCB, "&Euml;"},   {0xCC, "&Igrave;"}, {0xCD, "&Iacute;"},
    {0xCE, "&Icirc;"},  {0xCF, "&Iuml;"},   {0xD0, "&ETH;"},    {0xD1, "&Ntilde;"}, {0xD2, "&Ograve;"},
    {0xD3, "&Oacute;"}, {0xD4, "&Ocirc;"},  {0xD5, "&Otilde;"}, {0xD6, "&Ouml;"},   {0xD9, "&Ugrave;"},
    {0xDA, "&Uacute;"}, {0xDB, "&Ucirc;"},  {0xDC, "&Uuml;"},   {0xDD, "&Yacute;"}, {0xE9, "&eacute;"},
    {0xE8, "&egrave;"}, {0xEA, "&ecirc;"},  {0xE0, "&agrave;"}, {0xE2, "&acirc;"},  {0xF4, "&ocirc;"},
    {0xF9, "&ugrave;"}, {0xEE, "&icirc;"},  {0xEF, "&iuml;"},   {0xEB, "&euml;"},   {0xE7, "&ccedil;"},
    {0xFB, "&ucirc;"},  {0xFC, "&uuml;"},   {0xE4, "&auml;"},   {0xE6, "&aelig;"},  {0xE5, "&aring;"},
    {0xF1, "&ntilde;"}, {0xF3, "&oacute;"}, {0xF8, "&oslash;"},
}};

// Read on the way back besides the list's own entities.
constexpr EntityPair kExtraEntity{0xC6, "&Aelig;"};

// Every entity of the list and the characters they stand for, sorted by entity for lookup.
//
// The conversions are meant as a series of replace-all passes, one per pair. Done that way they
// cost a scan of the whole page per pair and per replacement; done in one scan they give the same
// text: the characters of the list are not ASCII and every entity is, so no pass can create or
// destroy what another pass looks for, and two entities never overlap (each holds one "&", at its
// start, and one ";", at its end).
struct EntityIndex {
    std::vector<std::pair<QLatin1StringView, char16_t>> byEntity;
    std::array<const char*, 256> byCharacter{};
    qsizetype longest = 0;

    EntityIndex() {
        for (const EntityPair& pair : kPairs) add(pair);
        add(kExtraEntity);
        for (const EntityPair& pair : kPairs) byCharacter[pair.character] = pair.entity;
        std::sort(byEntity.begin(), byEntity.end());
    }
    void add(const EntityPair& pair) {
        const QLatin1StringView entity(pair.entity);
        byEntity.emplace_back(entity, pair.character);
        longest = std::max(longest, entity.size());
    }
    // The character of the entity, or 0.
    char16_t character(QStringView entity) const {
        const auto found = std::lower_bound(byEntity.begin(), byEntity.end(), entity,
                                            [](const auto& item, QStringView e) { return item.first < e; });
        return found != byEntity.end() && found->first == entity ? found->second : 0;
    }
};

const EntityIndex& entityIndex() {
    static const EntityIndex index;
    return index;
}

// "Conversion des caractères accentués effectuée :" and the like, with the count in words.
QString countMessage(int count, const char* done, const char* one, const char* many, const char* none) {
    if (count == 0)
        return QString::fromUtf8(none);
    const QString tail =
        count == 1 ? QString::fromUtf8(one) : QString::number(count) + QString::fromUtf8(many);
    return QString::fromUtf8(done) + u'\n' + tail;
}

}  // namespace

std::span<const EntityPair> entityPairs() {
    return kPairs;
}

Conversion toEntities(QStringView text) {
    const EntityIndex& index = entityIndex();
    Conversion result;
    result.text.reserve(text.size());
    for (const QChar c : text) {
        const char* entity = c.unicode() < 256 ? index.byCharacter[c.unicode()] : nullptr;
        if (!entity) {
            result.text += c;
            continue;
        }
        result.text += QLatin1StringView(entity);
        ++result.count;
    }
    return result;
}

Conversion fromEntities(QStringView text) {
    const EntityIndex& index = entityIndex();
    Conversion result;
    result.text.reserve(text.size());
    qsizetype copiedUpTo = 0;
    for (qsizetype i = text.indexOf(u'&'); i >= 0; i = text.indexOf(u'&', i + 1)) {
        // An entity ends at the first ";" after its "&".
        const qsizetype end = text.mid(i, index.longest).indexOf(u';');
        if (end < 0)
            continue;
        const char16_t character = index.character(text.mid(i, end + 1));
        if (!character)
            continue;
        result.text += text.mid(copiedUpTo, i - copiedUpTo);
        result.text += QChar(character);
        ++result.count;
        copiedUpTo = i + end + 1;
        i += end;
    }
    result.text += text.mid(copiedUpTo);
    return result;
}

QString toEntitiesMessage(int count) {
    return countMessage(count, "Conversion des caractères accentués effectuée :", "1 caractère converti.",
                        " caractères convertis.",
                        "Il n'y a aucun caractère accentué à convertir dans cette page...");
}

QString fromEntitiesMessage(int count) {
    return countMessage(count, "Retour vers caractères accentués effectué :", "1 caractère retrouvé.",
                        " caractères retrouvés.", "Aucun code HTML à convertir en caractère accentué...");
}

}  // namespace transforms
