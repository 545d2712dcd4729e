#pragma once
// Texts the user types that end up inside a double-quoted attribute value of generated markup
// (a form's action, a recipient address, a media file's path). Written as typed they could close
// the value early or open a tag, and the page around them would break.
#include <QString>

namespace wizards {

// value as it can stand between double quotes: `"` becomes &quot;, `<` &lt;, `>` &gt;, a `&` that
// does not already start a character reference &amp;, and each line break a space. Everything
// else, accented letters included, stays as typed.
QString attributeText(const QString& value);

}  // namespace wizards
