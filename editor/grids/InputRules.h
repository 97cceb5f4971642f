#pragma once

#include "editor/chapters/Chapters.h"

#include <QChar>
#include <QString>

// What a chapter grid accepts from the user: the filter of each typed or pasted character and
// the normalisation of a cell the user has left. Pure functions of the chapter, cell and input.
namespace grids {

inline const char *const ComputedMessage = "Aceasta linie/coloana se calculeaza automat !!";
inline const char *const GardenHectaresMessage = "Gradinile familiale nu pot fi mai mari de 15 ari !";
inline const char *const GardenLimitMessage = "Gradinile familiale au maxim 15 ari !";

// The family-garden row of chapter 2a (row code 09).
inline constexpr int GardenRow = 8;

struct CharVerdict {
    bool allowed = false;
    QString message; // for the error strip; empty when the character goes without a word
};

// Digits and "." only; computed rows and columns refuse with ComputedMessage; the family-garden
// row of chapter 2a refuses its hectare columns; "." is dropped silently where the chapter keeps
// a column whole.
CharVerdict filterChar(const chapters::ChapterInfo &chapter, int column, int row, QChar ch);

struct NormalisedCell {
    QString text;
    QString message;
};

// The text a cell keeps when the user leaves it. An empty text means zero.
NormalisedCell normalise(const chapters::ChapterInfo &chapter, int column, int row, const QString &text);

} // namespace grids
