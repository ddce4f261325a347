// SPDX-License-Identifier: GPL-3.0-or-later
// Chemical formulas as a school writes them: element symbols with counts, nested groups in
// parentheses and brackets, hydrates, a physical state, subscript digits as a word processor
// pastes them. Parsing one gives its composition, or says what is wrong and where.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <string_view>
#include <vector>

// One element of a formula and how many of its atoms one formula unit holds.
struct TElementCount {
    int Number;  // atomic number
    int Count;
    QString Symbol() const;
    friend bool operator==(const TElementCount&, const TElementCount&) = default;
};

// The elements of a formula in the order in which they first appear in its text.
using TComposition = std::vector<TElementCount>;

// The most atoms of one element a formula may hold, and the largest count written in it.
inline constexpr int MaxAtomsPerElement = 1'000'000;
inline constexpr int MaxCount = 999;
// How deep groups may nest: K4[Fe(CN)6] takes two levels.
inline constexpr int MaxGroupDepth = 16;

struct TFormula {
    TComposition Elements;
    // The formula without its state: subscript digits as plain digits, the hydrate's "*" as "·"
    // ("CuSO4·5H2O" for "CuSO₄*5H₂O(s)").
    QString Body;
    QString State;  // "s", "l", "g", "aq", or empty when none is written
    // Empty for a formula; otherwise what is wrong ("unknown element Xx"), in the student's
    // language, and the 0-based character of the text where it is.
    QString Error;
    int ErrorAt = -1;

    bool Ok() const { return Error.isEmpty(); }
    // The body with its state, as the panes show a substance: "CuSO4·5H2O(s)".
    QString Written() const;
};

// Whether the digit at `i` of a formula or a card's text counts atoms and is drawn as a
// subscript: it follows an element's letter, a closing parenthesis or bracket, or another such
// digit. A hydrate's leading count (the 5 of CuSO4·5H2O) and numbers of their own stay on the line.
bool IsCountDigit(QStringView text, qsizetype i);

// Parses one formula. Characters are counted in Unicode code points.
TFormula ParseFormula(QStringView text);

// The fault of a formula that did not parse, said in full for a student or a teacher:
// unknown element Xx at character 3 of "H2Xx".
QString FormulaErrorText(const TFormula& formula, QStringView text);
