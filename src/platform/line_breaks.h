// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence broken into lines that keep within a width, for the panes' feedback lines.
#pragma once

#include <QString>

#include <functional>
#include <vector>

// The text broken into lines no wider than width as widthOf measures them, each line as long as
// fits; a word wider than that stays alone on its line. A line breaks at a blank before a word,
// never inside an atom count such as "H 2 | 3 *", whose numbers and signs stay with the symbol
// before them. No lines for an empty text.
std::vector<QString> WrappedLines(const QString& text, int width, const std::function<int(const QString&)>& widthOf);
