// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/line_breaks.h"

namespace {

// Whether a line may break at the blank at this place of the text.
bool BreaksAt(const QString& text, qsizetype blank)
{
    // A blank at either end of the text separates nothing, and one after "|" belongs to an atom
    // count.
    if (blank == 0 || blank + 1 >= text.size() || text[blank - 1] == u'|')
        return false;
    const QChar next = text[blank + 1];
    return next.isLetter() || next == u'(' || next.category() == QChar::Punctuation_InitialQuote
           || next.category() == QChar::Punctuation_Open;
}

}  // namespace

std::vector<QString> WrappedLines(const QString& text, int width, const std::function<int(const QString&)>& widthOf)
{
    std::vector<QString> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.size();
        if (widthOf(text.mid(from)) > width) {
            qsizetype fits = -1;
            for (qsizetype i = from + 1; i < text.size(); ++i) {
                if (text[i] != u' ' || !BreaksAt(text, i))
                    continue;
                // The first possible break is taken unmeasured, so a word that is too wide still
                // ends its line there. With one unit a character and width 7, "aaaa bb cc" gives
                // "aaaa bb" and "cc".
                if (fits >= 0 && widthOf(text.mid(from, i - from)) > width)
                    break;
                fits = i;
            }
            if (fits >= 0)
                end = fits;
        }
        lines.push_back(text.mid(from, end - from));
        // Skips the blank at the break; after the last line this passes the text's end and stops
        // the loop.
        from = end + 1;
    }
    return lines;
}
