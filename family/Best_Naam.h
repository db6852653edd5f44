// The one rule for the names of a person's or couple's files: which code
// may name a file, and the name it gives.
#pragma once

#include <QString>

enum Best_Soor {
    BEST_FOTO, // "Foto\" + codes + letter + ".jpg"
    BEST_TEXT  // "Text\" + codes + letter + ".txt"
};

// The Windows name, relative to the family folder, of the photograph or
// text of the person st_cod1, or of the couple st_cod1 and st_cod2 in that
// order, with the letter st_lett of a further photograph ("A", "B", ...;
// empty for the first). Empty when a code or the letter holds a folder
// separator ("\" or "/") or a control character: such a name could lead
// out of its folder, or be cut short on its way to the file system.
QString Best_Naam(Best_Soor soor, const QString &st_cod1, const QString &st_cod2 = QString(),
                  const QString &st_lett = QString());
