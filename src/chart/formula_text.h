// SPDX-License-Identifier: GPL-3.0-or-later
// The formula of a substance as cards, the set-up line and the goal sentence write it, and
// cards and set-up items as they are read out.
#pragma once

#include "chem/chemistry.h"
#include "chart/setup.h"
#include "chem/formula.h"


// Appends the formula without its physical-state marker: "Na(s)" gives "Na", "NaOH(aq)"
// gives "NaOH". Only a parenthesis among the last four characters starts the marker, so a
// parenthesised group further left, as in "Ca(OH)2(aq)", is kept.
void AppendFormula(QString& text, const TChemical& substance);

// Appends the whole formula, state marker included.
void AppendFullFormula(QString& text, const TChemical& substance);

// A text as read out: its words with single blanks between them.
QString SpokenWords(const QString& text);
// A card in words, as written and as read out: "1 mole Na over 23.0 grams Na", the formulas
// spelt out element by element in the spoken form ("... 18.0 grams H 2 O"), and the units
// that a language writes as symbols ("18.0 g") read as words in the plural form of their
// number ("18.0 Gramm", "18.0 грамма").
TPhrase CardPhrase(const TConvert& card);
// A card as read out.
QString CardWords(const TConvert& card);
// A set-up item as read out: its fraction like a card's, its units as words, " X " as "times", any other in-line
// text as its words; formulas spelt out element by element.
QString SetupItemWords(const TAns& item);
