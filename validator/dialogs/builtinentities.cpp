// The entity names the checks know without any configuration, shown read-only on the Entities
// page.
#include "validator/dialogs/configpages.h"

namespace validator::dialogs {

QStringList builtinEntityNames(BuiltinEntityList list) {
    switch (list) {
        case BuiltinEntityList::Html20:
            return QStringLiteral(
                       "Aacute aacute Acirc acirc acute AElig aelig Agrave agrave amp Aring aring Atilde "
                       "atilde "
                       "Auml auml brvbar Ccedil ccedil cedil cent copy curren deg divide Eacute eacute Ecirc "
                       "ecirc Egrave egrave ETH eth Euml euml frac12 frac14 frac34 gt Iacute iacute Icirc "
                       "icirc "
                       "iexcl Igrave igrave iquest Iuml iuml laquo lt macr micro middot nbsp not Ntilde "
                       "ntilde "
                       "Oacute oacute Ocirc ocirc Ograve ograve ordf ordm Oslash oslash Otilde otilde Ouml "
                       "ouml "
                       "para plusmn pound quot raquo reg sect shy sup1 sup2 sup3 szlig THORN thorn times "
                       "Uacute "
                       "uacute Ucirc ucirc Ugrave ugrave uml Uuml uuml Yacute yacute yen yuml")
                .split(u' ');
        case BuiltinEntityList::MathGreekSymbols:
            return QStringLiteral(
                       "alefsym Alpha alpha and ang asymp Beta beta bull cap Chi chi clubs cong crarr cup "
                       "dArr "
                       "darr Delta delta diams empty Epsilon epsilon equiv Eta eta exist forall frasl Gamma "
                       "gamma "
                       "ge hArr harr hearts hellip image infin int Iota iota isin Kappa kappa Lambda lambda "
                       "lang "
                       "lArr larr lceil le lfloor lowast loz minus Mu mu nabla ne ni notin nsub Nu nu oline "
                       "Omega "
                       "omega Omicron omicron oplus or otimes part perp Phi phi Pi pi piv Prime prime prod "
                       "prop "
                       "Psi psi radic rang rArr rarr rceil real rfloor Rho rho sdot Sigma sigma sigmaf sim "
                       "spades "
                       "sub sube sum sup supe Tau tau there4 Theta theta thetasym trade uArr uarr Upsilon "
                       "upsih "
                       "upsilon weierp Xi xi Zeta zeta")
                .split(u' ');
        case BuiltinEntityList::Special:
            return QStringLiteral(
                       "amp bdquo circ Dagger dagger emsp ensp gt ldquo lrm lsaquo lsquo lt mdash ndash "
                       "OElig "
                       "oelig permil quot rdquo rlm rsaquo rsquo sbquo Scaron scaron thinsp tilde Yuml zwj "
                       "zwnj")
                .split(u' ');
    }
    return {};
}

}  // namespace validator::dialogs
