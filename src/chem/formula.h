// SPDX-License-Identifier: GPL-3.0-or-later
// Chemical formulas as a school writes them: element symbols with counts, nested groups in
// parentheses and brackets, hydrates, a physical state, subscript digits as a word processor
// pastes them. Parsing one gives its composition, or says what is wrong and where.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <initializer_list>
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
    // The body's parts in the order written, as the parser read them: element symbols, counts
    // (in plain digits), the opening and closing signs of groups and the hydrate dot.
    // "Ca3(PO4)2" gives Ca, 3, (, P, O, 4, ), 2; "Co" is one symbol and "CO" two. Empty on error.
    QStringList Parts;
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

// A formula as a screen reader is to say it: its parts one by one with a blank between them,
// the group signs, the hydrate dot and the state in words of the student's language
// ("C 3 H 8", "Na O H", "Ca 3 open bracket P O 4 close bracket 2", "H 2 O liquid"), so that
// it is spelt out element by element instead of read as a word. A text that is no formula is
// said as it is written. The drawn texts keep the formula as written.
QString SpokenFormula(const QString& formula);

// A text that may hold formulas, as it is drawn and as a screen reader is to say it: the same
// words, each formula in the spoken one as SpokenFormula gives it. A text without a formula is
// both.
struct TPhrase {
    TPhrase() = default;
    TPhrase(QString text) : Shown(text), Spoken(std::move(text)) {}
    TPhrase(QString shown, QString spoken) : Shown(std::move(shown)), Spoken(std::move(spoken)) {}
    QString Shown;
    QString Spoken;
    bool isEmpty() const { return Shown.isEmpty(); }
    friend bool operator==(const TPhrase&, const TPhrase&) = default;
};

// A formula as a place of a phrase.
TPhrase FormulaPhrase(const QString& formula);
// A translated sentence with its numbered places filled in order, as Filled does, both as
// drawn and as spoken.
TPhrase FilledPhrase(const QString& sentence, std::initializer_list<TPhrase> places);
