#pragma once
// Characters of the 8-bit code page that the programs use, as Unicode.
#include <QChar>
#include <QString>

inline constexpr char16_t EnDash = u'\u2013';     // shown minus sign
inline constexpr char16_t MiddleDot = u'\u00B7';  // shown product sign

// The character a "Symbol" font shows for code c (a -> alpha, p -> pi, D -> Delta,
// 163 -> less-or-equal, 214 -> root sign, ...); characters without a twin are returned as they are.
QChar SymbolChar(QChar c);
QString SymbolText(const QString& s);
