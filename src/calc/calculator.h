// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless calculator window that a stoichiometry pane shows beside its answer dialog.
#pragma once

#include "calc/calculator_engine.h"

#include <QDialog>

#include <map>
#include <string>

class Prompts;
class QLabel;
class QPushButton;

// A fixed-size window of 29 push buttons and a display over a CalculatorEngine. It has no Qt
// parent: its pane owns it and moves, shows and hides it, and a parent would let the pane's
// modal answer dialog block it. Without a parent a window manager may stack it under the frame
// while the answer dialog is open, so it asks to stay on top: it is on show only while that
// dialog is. It asks for no close button either, as the pane decides when it goes; a window
// manager that closes it all the same (Alt+F4, or a button it draws anyway) only hides it until
// the pane or F6 brings it back. Tab goes through the keys row by row and Space presses the
// focused one. Typed keys press their buttons as desktop calculators take them (KeyFor); Enter
// is "=" and Escape "C", so neither closes the window, which the pane must find as it left it.
class TCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TCalculator(Prompts& prompts);

    // The pane's calls: the calculator is wanted on the screen from Present() to PutAway(),
    // while the answer dialog is open beside it.
    void Present();
    void PutAway();
    bool Presented() const { return presented_; }
    // Puts a wanted calculator that was closed or minimised back on show as it was.
    void Reopen();

    // F6 in a dialog beside the calculator: the calculator, where it is wanted there, takes
    // the keyboard (true), back on show if it was closed. F6 in the calculator gives it back to
    // that dialog.
    bool TakeKeyboard();

    // The C key, pressed by the pane each time it shows the calculator.
    void ClearAll();

    const CalculatorEngine& Engine() const { return engine_; }
    // The text on show in the display.
    std::string DisplayText() const;
    // The push button of a key.
    QPushButton* Button(CalcKey key) const;

    // The calculator key a typed key presses: the digits, ".", "+", "-", "*" and "x", "/",
    // "=" and Enter, Backspace and Delete for CE, Escape for C, and the keypad's decimal key
    // for the point whatever it types; false for any other key. A "," typed elsewhere is
    // refused with the message that asks for a decimal point.
    static bool KeyFor(int key, const QString& text, Qt::KeyboardModifiers modifiers, CalcKey& pressed);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Press(CalcKey key);
    void ShowDisplay();

    Prompts& prompts_;
    bool presented_ = false;
    CalculatorEngine engine_;
    QLabel* display_ = nullptr;
    std::map<CalcKey, QPushButton*> buttons_;
};
