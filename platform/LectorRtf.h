#pragma once

#include <QByteArray>

class QTextDocument;

// Reads an RTF document into `documento`, which is cleared first.
// Groups, destinations, the font and colour tables, paragraph and character
// formatting become QTextDocument blocks and char formats; whatever the reader
// does not understand it skips. It accepts any bytes: malformed or truncated
// input gives whatever text could be read, never an error.
void LeerRtf(const QByteArray &rtf, QTextDocument &documento);
