// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in a failed check's message, as they read: GoogleTest prints a QString through this.
#pragma once

#include <QString>

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
