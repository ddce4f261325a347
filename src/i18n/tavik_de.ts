<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Balancer</name>
    <message>
        <source>cannot be balanced: %1 is only on the left</source>
        <translation>nicht auszugleichen: %1 steht nur links</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 is only on the right</source>
        <translation>nicht auszugleichen: %1 steht nur rechts</translation>
    </message>
    <message>
        <source>cannot be balanced: its numbers are too large</source>
        <translation>nicht auszugleichen: die Zahlen sind zu groß</translation>
    </message>
    <message>
        <source>cannot be balanced: no coefficients make every element balance</source>
        <translation>nicht auszugleichen: keine Koeffizienten gleichen jedes Element aus</translation>
    </message>
    <message>
        <source>balances in more than one independent way: it mixes reactions that should be written apart</source>
        <translation>lässt sich auf mehr als eine unabhängige Weise ausgleichen: Hier sind Reaktionen vermischt, die getrennt gehören</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would take no part in it</source>
        <translation>nicht auszugleichen: %1 würde gar nicht teilnehmen</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would have to be on the other side</source>
        <translation>nicht auszugleichen: %1 müsste auf der anderen Seite stehen</translation>
    </message>
    <message>
        <source>cannot be balanced with coefficients up to %1</source>
        <translation>nicht mit Koeffizienten bis %1 auszugleichen</translation>
    </message>
    <message>
        <source>%1 does not balance: %2 on the left, %3 on the right</source>
        <translation>%1 ist nicht ausgeglichen: %2 links, %3 rechts</translation>
    </message>
    <message>
        <source>the coefficients are not the smallest whole numbers: each can be divided by %1</source>
        <translation>die Koeffizienten sind nicht die kleinsten ganzen Zahlen: Jeder lässt sich durch %1 teilen</translation>
    </message>
</context>
<context>
    <name>Balancing</name>
    <message>
        <source>Use the tab key to move from compound to compound.</source>
        <translation>Mit der Tabulatortaste gehst du von Formel zu Formel.</translation>
    </message>
    <message>
        <source>When completed press the enter key.</source>
        <translation>Wenn du fertig bist, drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>Type the number required to balance each compound.</source>
        <translation>Gib vor jeder Formel die Zahl ein, die die Gleichung ausgleicht.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Reaktionsgleichungen ausgleichen</translation>
    </message>
    <message>
        <source>Reaction: %1</source>
        <translation>Reaktion: %1</translation>
    </message>
    <message>
        <source>Coefficients typed:</source>
        <translation>Eingegebene Koeffizienten:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Marked blank: %1 of %2, before %3</source>
        <translation>Markierte Lücke: %1 von %2, vor %3</translation>
    </message>
    <message>
        <source>Blank %1 of %2, before %3: %4</source>
        <translation>Lücke %1 von %2, vor %3: %4</translation>
    </message>
    <message>
        <source>Hint (F4)</source>
        <translation>Tipp (F4)</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide every coefficient by %1</source>
        <translation>Ausgeglichen, aber nicht gekürzt: Teile jeden Koeffizienten durch %1</translation>
    </message>
    <message>
        <source>Atoms left | right (* not balanced): %1</source>
        <translation>Atome links | rechts (* nicht ausgeglichen): %1</translation>
    </message>
    <message>
        <source>Count the %1 atoms: %2 on the left, %3 on the right.</source>
        <translation>Zähle die %1-Atome: %2 links, %3 rechts.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is not right yet.</source>
        <translation>Der Koeffizient vor %1 stimmt noch nicht.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is %2.</source>
        <translation>Der Koeffizient vor %1 ist %2.</translation>
    </message>
    <message>
        <source>%1 %2 and %3</source>
        <translation>%1 %2 und %3</translation>
    </message>
    <message>
        <source>%1 %2 and %3, not balanced</source>
        <translation>%1 %2 und %3, nicht ausgeglichen</translation>
    </message>
    <message>
        <source>Atoms on the left and on the right: %1.</source>
        <translation>Atome links und rechts: %1.</translation>
    </message>
    <message>
        <source>Every coefficient of this reaction is 1: leave the blanks empty and press Enter.</source>
        <translation>Jeder Koeffizient dieser Reaktion ist 1: Lass die Lücken leer und drücke Enter.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the %2 atoms as many on the left as on the right.</source>
        <translation>Den Koeffizienten vor %1 findest du selbst: Sorge dafür, dass links so viele %2-Atome stehen wie rechts.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the atoms of every element as many on the left as on the right.</source>
        <translation>Den Koeffizienten vor %1 findest du selbst: Sorge dafür, dass links von jedem Element so viele Atome stehen wie rechts.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>alles löschen</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>inverse sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>inverse cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>inverse tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>exponent entry</source>
        <translation>Exponent eingeben</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>CalculatorKey</name>
    <message>
        <source>square</source>
        <translation>x²</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Wurzel</translation>
    </message>
</context>
<context>
    <name>CardUnits</name>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>L</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mol</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message numerus="yes">
        <source>grams</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;grams&quot; (written as the language writes it there, &quot;g&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;28.0 grams N 2 over 1 mole N 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>Gramm</numerusform>
            <numerusform>Gramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>moles</source>
        <comment>read after a number</comment>
        <extracomment>The set-up line&apos;s &quot;moles&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;3.00 moles H 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>Mol</numerusform>
            <numerusform>Mol</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mole</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s &quot;mole&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the card&apos;s number: in the plural form of that number, the form that follows a number (&quot;1 mole N 2 over 28.0 grams N 2&quot;, &quot;2 mole N H 3&quot;). A formula may follow, spelt out. English keeps the card&apos;s own word.</extracomment>
        <translation>
            <numerusform>Mol</numerusform>
            <numerusform>Mol</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>liters</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;liters&quot; (written as the language writes it there, &quot;L&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;22.4 liters over 1 mole&quot;).</extracomment>
        <translation>
            <numerusform>Liter</numerusform>
            <numerusform>Liter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Stoichiometry chart</source>
        <translation>Stöchiometrie-Tabelle</translation>
    </message>
    <message>
        <source>Click the right mouse button on your goal.</source>
        <translation>Klicke mit der rechten Maustaste auf dein Ziel.</translation>
    </message>
    <message>
        <source>Click the left mouse button on your starting quantity.</source>
        <translation>Klicke mit der linken Maustaste auf deine Ausgangsgröße.</translation>
    </message>
    <message>
        <source>Mass(grams):</source>
        <translation>m (g):</translation>
    </message>
    <message>
        <source>Your goal is mass of %1</source>
        <translation>Dein Ziel ist die Masse von %1</translation>
    </message>
    <message>
        <source>Moles:</source>
        <translation>n (mol):</translation>
    </message>
    <message>
        <source>Your goal is moles of %1</source>
        <translation>Dein Ziel ist die Stoffmenge von %1</translation>
    </message>
    <message>
        <source>Volume(liters):</source>
        <translation>V (L):</translation>
    </message>
    <message>
        <source>Your goal is volume of %1</source>
        <translation>Dein Ziel ist das Volumen von %1</translation>
    </message>
    <message>
        <source>Conversion factors are in blue below:</source>
        <translation>Die Umrechnungsfaktoren stehen unten in Blau:</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>Click on the conversion factors you want to use.</source>
        <translation>Klicke auf die Umrechnungsfaktoren, die du verwenden willst.</translation>
    </message>
    <message>
        <source>not a gas</source>
        <translation>kein Gas</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Reaction: %1</source>
        <translation>Reaktion: %1</translation>
    </message>
    <message>
        <source>Card pair %1: upper %2, lower %3</source>
        <translation>Kartenpaar %1: oben %2, unten %3</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Ansatz:</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Placed %1 in %2 of %3</source>
        <translation>%1 eingetragen bei %2 von %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Ausgangsgröße: %1</translation>
    </message>
    <message>
        <source>Set-up line gained: %1</source>
        <translation>Neu im Ansatz: %1</translation>
    </message>
    <message>
        <source>Click %1, %2 or %3 and type a value.</source>
        <translation>Klicke auf %1, %2 oder %3 und gib einen Wert ein.</translation>
    </message>
    <message>
        <source>mass of %1</source>
        <translation>Masse von %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <translation>Stoffmenge von %1</translation>
    </message>
    <message>
        <source>volume of %1</source>
        <translation>Volumen von %1</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the volume to.</source>
        <extracomment>The prompt after New Vol.: the student clicks the formula that the volume typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Klicke mit der linken Maustaste auf die Formel des Stoffes,
dem du das Volumen geben willst.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the moles to.</source>
        <extracomment>The prompt after New Moles: the student clicks the formula that the amount in moles typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Klicke mit der linken Maustaste auf die Formel des Stoffes,
dem du die Stoffmenge geben willst.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the mass to.</source>
        <extracomment>The prompt after New Mass: the student clicks the formula that the mass typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Klicke mit der linken Maustaste auf die Formel des Stoffes,
dem du die Masse geben willst.</translation>
    </message>
</context>
<context>
    <name>Chemistry</name>
    <message>
        <source>yields</source>
        <translation>reagiert zu</translation>
    </message>
    <message>
        <source>not a gas at 0 °C and 1 atm</source>
        <translation>bei 0 °C und 1 atm kein Gas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>take this run&apos;s reactions from %1</source>
        <translation>die Reaktionen dieses Laufs aus %1 nehmen</translation>
    </message>
    <message>
        <source>Usage: tavik [--reactions %1]
       tavik --help | --version
A tutor for balancing chemical equations and for stoichiometry with conversion factors.
</source>
        <translation>Aufruf: tavik [--reactions %1]
        tavik --help | --version
Ein Trainer zum Ausgleichen von Reaktionsgleichungen und für die Stöchiometrie mit
Umrechnungsfaktoren.
</translation>
    </message>
    <message>
        <source>Without --help or --version it opens its window on the desktop&apos;s display; the standard Qt
options, such as -platform NAME, are understood. The keys are listed in tavik(1) and
in the help book (Help &gt; Index).
</source>
        <translation>Ohne --help oder --version öffnet es sein Fenster auf dem Bildschirm des Desktops; die
üblichen Qt-Optionen wie -platform NAME werden verstanden. Die Tasten stehen in tavik(1)
und im Hilfebuch (Hilfe &gt; Inhalt).
</translation>
    </message>
    <message>
        <source>Try &apos;tavik --help&apos; for more information.</source>
        <translation>„tavik --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option „%1“ verlangt ein Argument</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tavik developers
License GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The lines after &quot;tavik VERSION&quot; in the answer to --version: the copyright, the licence and the warranty, as GNU programs word them in the language. Keep the address as it is.</extracomment>
        <translation>Copyright (C) 2026 die Tavik-Entwickler
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start it on a desktop, or under xvfb-run)</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (auf einem Desktop starten oder unter xvfb-run)</translation>
    </message>
    <message>
        <source>no Qt platform plugin could be initialized</source>
        <translation>kein Qt-Plattform-Plugin konnte initialisiert werden</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>The one line said when the program finds no display to open its window on; %1 is why, in the program&apos;s words or, after a colon, in those of Qt&apos;s platform plugin.</extracomment>
        <translation>kann keinen Bildschirm öffnen: %1</translation>
    </message>
</context>
<context>
    <name>Congratulation</name>
    <message>
        <source>Ta Da !!!!!</source>
        <translation>Tadaa!!!!!</translation>
    </message>
    <message>
        <source>You are correct !!!</source>
        <translation>Richtig!!!</translation>
    </message>
    <message>
        <source>Don&apos;t forget to copy this equation.</source>
        <translation>Vergiss nicht, die Gleichung abzuschreiben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>New Mass</source>
        <translation>Neue Masse</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Neue Stoffmenge</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Neues Volumen</translation>
    </message>
</context>
<context>
    <name>ControlBarGlyph</name>
    <message>
        <source>New Mass</source>
        <translation>Neue Masse</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Neue Menge</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Neues Vol.</translation>
    </message>
</context>
<context>
    <name>EntryDialogs</name>
    <message>
        <source>After entering the value click on the</source>
        <translation>Klicke nach der Eingabe auf die</translation>
    </message>
    <message>
        <source>compound you want to give the value.</source>
        <translation>Formel, die den Wert bekommt.</translation>
    </message>
    <message>
        <source>Enter the value below :</source>
        <translation>Gib den Wert unten ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter Value</source>
        <translation>Wert eingeben</translation>
    </message>
    <message>
        <source>Use the calculator to find the answer.</source>
        <translation>Berechne das Ergebnis am Rechner.</translation>
    </message>
    <message>
        <source>Enter the answer to 3 significant figures.</source>
        <translation>Gib das Ergebnis mit 3 gültigen Ziffern an.</translation>
    </message>
    <message>
        <source>Correct Setup !!!</source>
        <translation>Richtiger Ansatz!!!</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>The set-up has %1 on top already: this card would not cancel them.</source>
        <extracomment>%1: what the set-up has on top (&quot;grams of Na&quot;).</extracomment>
        <translation>Im Ansatz stehen schon %1 oben: Diese Karte würde sie nicht kürzen.</translation>
    </message>
    <message>
        <source>This card has %1 below the line, and the set-up gives %2: they would not cancel.</source>
        <extracomment>%1: what the card has below its line (&quot;moles of Na&quot;, or &quot;liters&quot; alone); %2: what the set-up gives (&quot;grams of Na&quot;).</extracomment>
        <translation>Diese Karte hat %1 unter dem Bruchstrich, der Ansatz ergibt aber %2: Das kürzt sich nicht.</translation>
    </message>
    <message>
        <source>%1 is not a gas: 22.4 liters per mole holds for gases only.</source>
        <extracomment>%1: the formula of a substance that is not a gas (&quot;Na&quot;).</extracomment>
        <translation>%1 ist kein Gas: 22.4 Liter pro Mol gelten nur für Gase.</translation>
    </message>
    <message>
        <source>This card does not lead the set-up to its goal.</source>
        <translation>Diese Karte führt den Ansatz nicht zu seinem Ziel.</translation>
    </message>
    <message>
        <source>Round to three significant figures.</source>
        <translation>Runde auf drei gültige Ziffern.</translation>
    </message>
    <message>
        <source>Off by a power of ten: check the decimal point and the exponent.</source>
        <translation>Um eine Zehnerpotenz daneben: Prüfe den Dezimalpunkt und den Exponenten.</translation>
    </message>
    <message>
        <source>The factor %1 seems left out of your calculation.</source>
        <translation>Der Faktor %1 scheint in deiner Rechnung zu fehlen.</translation>
    </message>
    <message>
        <source>The factor %1 seems turned over: multiply by its top and divide by its bottom.</source>
        <translation>Der Faktor %1 scheint umgedreht: Multipliziere mit seinem Zähler und teile durch seinen Nenner.</translation>
    </message>
    <message>
        <source>Work the set-up again on the calculator.</source>
        <translation>Rechne den Ansatz noch einmal mit dem Rechner.</translation>
    </message>
    <message>
        <source>Start from %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Beginne mit %1: Die Koeffizienten der Gleichung rechnen sie in %2 um.</translation>
    </message>
    <message>
        <source>Start from %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;liters of H2&quot;); %2: a unit (&quot;moles&quot;).</extracomment>
        <translation>Beginne mit %1: 22.4 Liter pro Mol eines Gases rechnen sie in %2 um.</translation>
    </message>
    <message>
        <source>Start from %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a formula (&quot;Na&quot;); %3: a unit (&quot;moles&quot;).</extracomment>
        <translation>Beginne mit %1: Die molare Masse von %2 rechnet sie in %3 um.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Der Ansatz ergibt %1: Die Koeffizienten der Gleichung rechnen sie in %2 um.</translation>
    </message>
    <message>
        <source>The set-up gives %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of NH3&quot;); %2: a unit (&quot;liters&quot;).</extracomment>
        <translation>Der Ansatz ergibt %1: 22.4 Liter pro Mol eines Gases rechnen sie in %2 um.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of H2&quot;); %2: a formula (&quot;H2&quot;); %3: a unit (&quot;grams&quot;).</extracomment>
        <translation>Der Ansatz ergibt %1: Die molare Masse von %2 rechnet sie in %3 um.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a substance</comment>
        <extracomment>The card leads to another substance than the goal&apos;s. %1: what the card gives (&quot;grams of Na&quot;); %2: the goal&apos;s formula (&quot;H2&quot;).</extracomment>
        <translation>Diese Karte ergibt %1, gesucht ist aber %2.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a quantity</comment>
        <extracomment>The card leads to the goal&apos;s substance in another unit. %1: what the card gives (&quot;liters of H2&quot;); %2: the goal (&quot;grams of H2&quot;).</extracomment>
        <translation>Diese Karte ergibt %1, gesucht sind aber %2.</translation>
    </message>
    <message>
        <source>%1 is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here.</source>
        <translation>%1 ist als Gas geschrieben, ist aber bei 0 °C und 1 atm kein Gas: Hier hat der Stoff kein Volumen.</translation>
    </message>
    <message>
        <source>Round the last figure, do not cut it off: it goes up by one when the figure after it is 5 or more.</source>
        <translation>Runde die letzte Ziffer, statt sie abzuschneiden: Ist die Ziffer danach 5 oder mehr, steigt sie um eins.</translation>
    </message>
    <message>
        <source>Keep every figure on the calculator until the end: round only the answer.</source>
        <translation>Behalte jede Ziffer im Rechner bis zum Schluss: Runde nur die Antwort.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Right; with three significant figures it is %1</source>
        <translation>Richtig; mit drei gültigen Ziffern ist es %1</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Multipliziere %1 mit %2.</translation>
    </message>
    <message>
        <source>Divide %1 by %2.</source>
        <translation>Teile %1 durch %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then divide by %3.</source>
        <translation>Multipliziere %1 mit %2 und teile dann durch %3.</translation>
    </message>
    <message>
        <source>The keys, in order: %1</source>
        <translation>Die Tasten der Reihe nach: %1</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>a count over %1</source>
        <translation>eine Anzahl über %1</translation>
    </message>
    <message>
        <source>a count of 0</source>
        <translation>eine Anzahl von 0</translation>
    </message>
    <message>
        <source>a count that starts with 0 (the letter O typed as a zero?)</source>
        <translation>eine Anzahl, die mit 0 beginnt (der Buchstabe O als Null getippt?)</translation>
    </message>
    <message>
        <source>more than %1 atoms of one element</source>
        <translation>mehr als %1 Atome eines Elements</translation>
    </message>
    <message>
        <source>%1 is the old name of element %2: write %3</source>
        <translation>%1 ist der alte Name von Element %2: Schreib %3</translation>
    </message>
    <message>
        <source>unknown element %1</source>
        <translation>unbekanntes Element %1</translation>
    </message>
    <message>
        <source>groups nested more than %1 deep</source>
        <translation>Gruppen mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>unclosed parenthesis</source>
        <translation>nicht geschlossene Klammer</translation>
    </message>
    <message>
        <source>unclosed bracket</source>
        <translation>nicht geschlossene eckige Klammer</translation>
    </message>
    <message>
        <source>%1 closed by %2</source>
        <translation>%1 geschlossen mit %2</translation>
    </message>
    <message>
        <source>a closing parenthesis without its opening one</source>
        <translation>eine schließende Klammer ohne öffnende</translation>
    </message>
    <message>
        <source>a closing bracket without its opening one</source>
        <translation>eine schließende eckige Klammer ohne öffnende</translation>
    </message>
    <message>
        <source>a hydrate dot inside a group</source>
        <translation>ein Hydratpunkt innerhalb einer Gruppe</translation>
    </message>
    <message>
        <source>a count that follows no element or group</source>
        <translation>eine Anzahl, die auf kein Element und keine Gruppe folgt</translation>
    </message>
    <message>
        <source>an element symbol must begin with a capital letter</source>
        <translation>ein Elementsymbol muss mit einem Großbuchstaben beginnen</translation>
    </message>
    <message>
        <source>a blank inside the formula</source>
        <translation>ein Leerzeichen in der Formel</translation>
    </message>
    <message>
        <source>unexpected character %1</source>
        <translation>unerwartetes Zeichen %1</translation>
    </message>
    <message>
        <source>an empty group</source>
        <translation>eine leere Gruppe</translation>
    </message>
    <message>
        <source>no element where the formula should go on</source>
        <translation>kein Element, wo die Formel weitergehen sollte</translation>
    </message>
    <message>
        <source>a count before the formula</source>
        <translation>eine Anzahl vor der Formel</translation>
    </message>
    <message>
        <source>unknown state (%1): write (s), (l), (g) or (aq)</source>
        <translation>unbekannter Zustand (%1): Schreib (s), (l), (g) oder (aq)</translation>
    </message>
    <message>
        <source>something after the state</source>
        <translation>etwas nach dem Zustand</translation>
    </message>
    <message>
        <source>an empty formula</source>
        <translation>eine leere Formel</translation>
    </message>
    <message>
        <source>nothing after the hydrate dot</source>
        <translation>nichts nach dem Hydratpunkt</translation>
    </message>
    <message>
        <source>%1 at character %2 of &quot;%3&quot;</source>
        <translation>%1 bei Zeichen %2 von „%3“</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>dot</source>
        <comment>a hydrate&apos;s dot, as a screen reader says it</comment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>the state (s), as a screen reader says it</comment>
        <translation>fest</translation>
    </message>
    <message>
        <source>liquid</source>
        <comment>the state (l), as a screen reader says it</comment>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>gas</source>
        <comment>the state (g), as a screen reader says it</comment>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>aqueous</source>
        <comment>the state (aq), as a screen reader says it</comment>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>a no-break space (%1)</source>
        <translation>ein geschütztes Leerzeichen (%1)</translation>
    </message>
    <message>
        <source>a narrow no-break space (%1)</source>
        <translation>ein schmales geschütztes Leerzeichen (%1)</translation>
    </message>
    <message>
        <source>a zero-width space (%1)</source>
        <translation>ein Leerzeichen ohne Breite (%1)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (%1)</source>
        <translation>ein geschütztes Leerzeichen ohne Breite (%1)</translation>
    </message>
    <message>
        <source>a soft hyphen (%1)</source>
        <translation>ein weicher Trennstrich (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>ein unsichtbares Zeichen (%1)</translation>
    </message>
    <message>
        <source>%1, which does not show: delete it, or type a plain blank</source>
        <translation>%1, nicht sichtbar: Lösche dieses Zeichen oder tippe ein normales Leerzeichen</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Stoichiometry</source>
        <translation>Stöchiometrie</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tavik Help</source>
        <translation>Tavik-Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>Limiting</name>
    <message>
        <source>Watch how this one is worked: press Next step for each step.</source>
        <extracomment>The tutor begins a worked example.</extracomment>
        <translation>Sieh zu, wie diese Aufgabe gelöst wird: Drücke für jeden Schritt „Nächster Schritt“.</translation>
    </message>
    <message>
        <source>Now you: this problem has the same shape.</source>
        <extracomment>The worked example is over: the student&apos;s problem follows.</extracomment>
        <translation>Jetzt du: Diese Aufgabe ist genauso aufgebaut.</translation>
    </message>
    <message>
        <source>A set-up starts from %1.</source>
        <extracomment>The worked example: a set-up begins; %1 the given quantity.</extracomment>
        <translation>Ein Ansatz beginnt mit %1.</translation>
    </message>
    <message>
        <source>It ends in %1.</source>
        <extracomment>The worked example: %1 the goal of the set-up (&quot;grams of NaOH&quot;).</extracomment>
        <translation>Er führt zu %1.</translation>
    </message>
    <message>
        <source>On the calculator the set-up gives %1.</source>
        <extracomment>The worked example: %1 the answer of a set-up (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Auf dem Rechner ergibt der Ansatz %1.</translation>
    </message>
    <message>
        <source>Both make the same amount of product: they are in the exact ratio, and either may be taken as limiting. Nothing will be left over.</source>
        <extracomment>The two givens are in the exact ratio of the equation.</extracomment>
        <translation>Beide ergeben gleich viel Produkt: Die beiden stehen genau im Verhältnis der Gleichung, und jeder kann als limitierend gelten. Es bleibt nichts übrig.</translation>
    </message>
    <message>
        <source>%1 makes less product: it runs out first and is the limiting reactant.</source>
        <extracomment>The worked example: %1 the formula of the limiting reactant.</extracomment>
        <translation>%1 ergibt weniger Produkt: Dieser Reaktant ist zuerst verbraucht und damit der limitierende.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant makes: %1.</source>
        <extracomment>The worked example: %1 the theoretical yield (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Die theoretische Ausbeute ist, was der limitierende Reaktant ergibt: %1.</translation>
    </message>
    <message>
        <source>%1 less %2 used leaves %3.</source>
        <extracomment>The worked example: %1 the amount given, %2 the amount used, %3 what is left (each &quot;10.0 grams of H2O(l)&quot;).</extracomment>
        <translation>Gegeben %1, verbraucht %2, übrig bleiben %3.</translation>
    </message>
    <message>
        <source>%1 over %2, times 100, is a percent yield of %3 %.</source>
        <extracomment>The worked example: %1 the actual yield, %2 the theoretical yield, %3 the percent yield (a number).</extracomment>
        <translation>Ausbeute: %1 / %2 × 100 = %3 %.</translation>
    </message>
    <message>
        <source>%1 react with %2.</source>
        <extracomment>The givens of a problem: %1 and %2 the two quantities (&quot;10.0 grams of Na(s)&quot;).</extracomment>
        <translation>%1 reagieren mit %2.</translation>
    </message>
    <message>
        <source>How much %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem in Manual mode, where the student&apos;s goal cells give the unit: %1 the product&apos;s formula.</extracomment>
        <translation>Wie viel %1 kann entstehen, und wie viel vom Reaktanten im Überschuss bleibt übrig?</translation>
    </message>
    <message>
        <source>%1 were collected: what is the percent yield?</source>
        <extracomment>The actual yield of a problem: %1 the quantity of the product (&quot;4.10 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Gewonnen wurden %1: Wie hoch ist die prozentuale Ausbeute?</translation>
    </message>
    <message>
        <source>Start the next set-up from the given quantity of the limiting reactant.</source>
        <extracomment>Manual mode, the third set-up.</extracomment>
        <translation>Beginne den nächsten Ansatz mit der gegebenen Menge des limitierenden Reaktanten.</translation>
    </message>
    <message>
        <source>Choose a given quantity to start a set-up from.</source>
        <extracomment>Manual mode: the student clicks one of the two given quantities.</extracomment>
        <translation>Wähle eine gegebene Menge als Anfang eines Ansatzes.</translation>
    </message>
    <message>
        <source>Choose the goal: the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant (&quot;grams of H2O&quot;).</extracomment>
        <translation>Wähle das Ziel: die verbrauchten %1.</translation>
    </message>
    <message>
        <source>Choose the same goal as the first set-up: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Wähle dasselbe Ziel wie im ersten Ansatz: %1.</translation>
    </message>
    <message>
        <source>Choose the goal: the moles or grams of %1.</source>
        <extracomment>Manual mode: the goal of the first set-up; %1 the product&apos;s formula.</extracomment>
        <translation>Wähle das Ziel: Mol oder Gramm %1.</translation>
    </message>
    <message>
        <source>Pick the conversion factors.</source>
        <extracomment>While the cards of a set-up are picked.</extracomment>
        <translation>Wähle die Umrechnungsfaktoren.</translation>
    </message>
    <message>
        <source>Use the calculator and type the answer to 3 significant figures.</source>
        <extracomment>After the last card of a set-up.</extracomment>
        <translation>Rechne mit dem Rechner und gib die Antwort auf 3 gültige Ziffern ein.</translation>
    </message>
    <message>
        <source>Which reactant runs out first? Choose the limiting reactant.</source>
        <extracomment>Both set-ups are worked.</extracomment>
        <translation>Welcher Reaktant ist zuerst verbraucht? Wähle den limitierenden Reaktanten.</translation>
    </message>
    <message>
        <source>Type the percent yield to 3 significant figures.</source>
        <extracomment>The last step of a problem with an actual yield.</extracomment>
        <translation>Gib die prozentuale Ausbeute auf 3 gültige Ziffern ein.</translation>
    </message>
    <message>
        <source>Solved! Press Next problem for the next one.</source>
        <extracomment>A problem is solved.</extracomment>
        <translation>Gelöst! Drücke „Nächste Aufgabe“ für die nächste.</translation>
    </message>
    <message>
        <source>Your goal is %1.</source>
        <extracomment>The goal of a set-up: %1 the unit and formula (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Dein Ziel: %1.</translation>
    </message>
    <message>
        <source>The amount used is worked from the limiting reactant: start from its given quantity.</source>
        <extracomment>Manual mode, the third set-up started from the excess reactant.</extracomment>
        <translation>Die verbrauchte Menge wird vom limitierenden Reaktanten aus berechnet: Beginne mit seiner gegebenen Menge.</translation>
    </message>
    <message>
        <source>This quantity is worked already: start from the other one.</source>
        <extracomment>Manual mode: a given whose set-up is worked already.</extracomment>
        <translation>Diese Menge ist schon berechnet: Beginne mit der anderen.</translation>
    </message>
    <message>
        <source>What is left is subtracted from what was given: the goal is the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant as given (&quot;grams of H2O&quot;).</extracomment>
        <translation>Was übrig bleibt, wird vom Gegebenen abgezogen: Das Ziel sind die verbrauchten %1.</translation>
    </message>
    <message>
        <source>Both set-ups must end in the same quantity to be compared: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Beide Ansätze müssen bei derselben Größe enden, um sie zu vergleichen: %1.</translation>
    </message>
    <message>
        <source>The goal is an amount of %1, the product asked for.</source>
        <extracomment>Manual mode: a goal that is not the product asked (%1), or liters of what is no gas.</extracomment>
        <translation>Das Ziel ist eine Menge von %1, dem gefragten Produkt.</translation>
    </message>
    <message>
        <source>Type the number with a decimal point, not a comma.</source>
        <extracomment>A typed answer with a decimal comma.</extracomment>
        <translation>Gib die Zahl mit einem Dezimalpunkt ein, nicht mit einem Komma.</translation>
    </message>
    <message>
        <source>Type the number alone, without a unit.</source>
        <extracomment>A typed answer with a unit or other text after its number.</extracomment>
        <translation>Gib nur die Zahl ein, ohne Einheit.</translation>
    </message>
    <message>
        <source>You must enter a number.</source>
        <extracomment>A typed answer that is no number.</extracomment>
        <translation>Du musst eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>That much product would need more of the limiting reactant than there is: the yield is what the limiting reactant makes.</source>
        <extracomment>The theoretical yield typed is what the excess reactant could make.</extracomment>
        <translation>So viel Produkt bräuchte mehr vom limitierenden Reaktanten, als da ist: Die Ausbeute ist, was der limitierende Reaktant ergibt.</translation>
    </message>
    <message>
        <source>The theoretical yield is one of the two amounts of product your set-ups gave.</source>
        <extracomment>Another wrong theoretical yield.</extracomment>
        <translation>Die theoretische Ausbeute ist eine der beiden Produktmengen, die deine Ansätze ergeben haben.</translation>
    </message>
    <message>
        <source>That is the amount the reaction uses. What is left is what was given less what was used.</source>
        <extracomment>What is left over was asked, and the amount used was typed.</extracomment>
        <translation>Das ist die Menge, die die Reaktion verbraucht. Übrig bleibt das Gegebene minus das Verbrauchte.</translation>
    </message>
    <message>
        <source>Subtract the amount used from the amount given, and round to 3 significant figures.</source>
        <extracomment>Another wrong figure for what is left over.</extracomment>
        <translation>Ziehe die verbrauchte Menge von der gegebenen ab und runde auf 3 gültige Ziffern.</translation>
    </message>
    <message>
        <source>A yield cannot pass 100 %: divide the actual yield by the theoretical yield.</source>
        <extracomment>A percent yield over 100.</extracomment>
        <translation>Eine Ausbeute kann 100 % nicht übersteigen: Teile die tatsächliche Ausbeute durch die theoretische.</translation>
    </message>
    <message>
        <source>Divide the actual yield by the theoretical yield and multiply by 100.</source>
        <extracomment>Another wrong percent yield.</extracomment>
        <translation>Teile die tatsächliche Ausbeute durch die theoretische und multipliziere mit 100.</translation>
    </message>
    <message>
        <source>The smaller mass is not what runs out first: compare what each reactant can make, not what it weighs.</source>
        <extracomment>The reactant of the smaller mass was taken as limiting.</extracomment>
        <translation>Die kleinere Masse ist nicht unbedingt zuerst verbraucht: Vergleiche, was jeder Reaktant ergeben kann, nicht was er wiegt.</translation>
    </message>
    <message>
        <source>Fewer moles is not enough: the coefficients say how many moles of each the reaction takes.</source>
        <extracomment>The reactant of fewer moles was taken as limiting, without the coefficients.</extracomment>
        <translation>Weniger Mol reicht als Grund nicht: Die Koeffizienten sagen, wie viel Mol von jedem die Reaktion braucht.</translation>
    </message>
    <message>
        <source>This reactant makes the larger amount of product: the limiting one makes less.</source>
        <extracomment>The reactant that makes more product was taken as limiting.</extracomment>
        <translation>Dieser Reaktant ergibt die größere Produktmenge: Der limitierende ergibt weniger.</translation>
    </message>
    <message>
        <source>The amount used of the other reactant follows from the limiting reactant.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>Die verbrauchte Menge des anderen Reaktanten folgt aus dem limitierenden Reaktanten.</translation>
    </message>
    <message>
        <source>Each given quantity gets a set-up of its own, to the same amount of product.</source>
        <translation>Jede gegebene Menge bekommt einen eigenen Ansatz, bis zur selben Produktgröße.</translation>
    </message>
    <message>
        <source>A set-up ends in the quantity the step asks for: choose its cell in the chart.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>Ein Ansatz endet bei der Größe, nach der der Schritt fragt: Wähle ihre Zelle in der Tabelle.</translation>
    </message>
    <message>
        <source>Multiply by every number above a line and divide by every number below it, then round to 3 significant figures.</source>
        <extracomment>Hint on a set-up&apos;s answer.</extracomment>
        <translation>Multipliziere mit jeder Zahl über einem Bruchstrich, teile durch jede Zahl darunter und runde dann auf 3 gültige Ziffern.</translation>
    </message>
    <message>
        <source>The reactant that makes less product runs out first: compare the answers of your two set-ups.</source>
        <extracomment>Hint on the choice of the limiting reactant.</extracomment>
        <translation>Der Reaktant, der weniger Produkt ergibt, ist zuerst verbraucht: Vergleiche die Ergebnisse deiner beiden Ansätze.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant can make.</source>
        <extracomment>Hint on the theoretical yield.</extracomment>
        <translation>Die theoretische Ausbeute ist, was der limitierende Reaktant ergeben kann.</translation>
    </message>
    <message>
        <source>What is left is the amount given less the amount used.</source>
        <extracomment>Hint on what is left over.</extracomment>
        <translation>Übrig bleibt die gegebene Menge minus die verbrauchte.</translation>
    </message>
    <message>
        <source>Percent yield is the actual yield divided by the theoretical yield, times 100.</source>
        <extracomment>Hint on the percent yield.</extracomment>
        <translation>Die prozentuale Ausbeute ist die tatsächliche Ausbeute geteilt durch die theoretische, mal 100.</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <extracomment>The accessible name of the limiting-reactant pane.</extracomment>
        <translation>Limitierender Reaktant</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F5.</source>
        <extracomment>Every reaction of the set has had its problems.</extracomment>
        <translation>Du hast alle Reaktionen bearbeitet. Wenn du sie noch einmal machen möchtest, drücke F5.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Given</source>
        <extracomment>The columns of the table of moles: the quantity given, then before, change and after the reaction.</extracomment>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Before (mol)</source>
        <extracomment>The table of moles on the Work page: its columns.</extracomment>
        <translation>Vorher (mol)</translation>
    </message>
    <message>
        <source>Change (mol)</source>
        <translation>Änderung (mol)</translation>
    </message>
    <message>
        <source>After (mol)</source>
        <translation>Nachher (mol)</translation>
    </message>
    <message>
        <source>Moles before, change and after</source>
        <extracomment>The accessible name of the table of moles.</extracomment>
        <translation>Stoffmengen vorher, Änderung und nachher</translation>
    </message>
    <message>
        <source>None of the reactions chosen has two reactants. Choose others on the Reactions menu.</source>
        <extracomment>The reactions chosen on the Reactions menu have none with two reactants.</extracomment>
        <translation>Keine der gewählten Reaktionen hat zwei Edukte. Wähle andere im Menü Reaktionen.</translation>
    </message>
    <message>
        <source>yields</source>
        <extracomment>The arrow of a reaction, as a screen reader says it.</extracomment>
        <translation>reagiert zu</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Ansatz:</translation>
    </message>
    <message>
        <source>From %1%2</source>
        <extracomment>A set-up worked: %1 where it started (&quot;10.0 grams Na&quot;), %2 its result (&quot; = 17.4 grams NaOH&quot;).</extracomment>
        <translation>Von %1%2</translation>
    </message>
    <message>
        <source>Next &amp;step</source>
        <extracomment>The button that takes the worked example a step on.</extracomment>
        <translation>Nächster &amp;Schritt</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2; percent yield %3 %</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant, %3 the percent yield (a number).</extracomment>
        <translation>theoretische Ausbeute %1; übrig %2; prozentuale Ausbeute %3 %</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant.</extracomment>
        <translation>theoretische Ausbeute %1; übrig %2</translation>
    </message>
    <message>
        <source>How many %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem: %1 the unit and formula of the yield asked (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Wie viel %1 können entstehen, und wie viel vom Reaktanten im Überschuss bleibt übrig?</translation>
    </message>
    <message>
        <source>Type the theoretical yield: how many %1 can form?</source>
        <extracomment>%1 the unit and the product&apos;s formula (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Gib die theoretische Ausbeute ein: Wie viel %1 können entstehen?</translation>
    </message>
    <message>
        <source>Subtract on the calculator: how many %1 are left over?</source>
        <extracomment>%1 the unit and the formula of the excess reactant (&quot;grams of H2O(l)&quot;).</extracomment>
        <translation>Subtrahiere mit dem Rechner: Wie viel %1 bleiben übrig?</translation>
    </message>
    <message>
        <source>It is the card %1.</source>
        <extracomment>Hint on a set-up, the second: %1 the card that does what the first hint said (&quot;2 mole NaOH / 2 mole H2O&quot;).</extracomment>
        <translation>Es ist die Karte %1.</translation>
    </message>
    <message>
        <source>Next &amp;problem</source>
        <extracomment>The button that poses the next problem once one is solved.</extracomment>
        <translation>Nächste &amp;Aufgabe</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Stoichiometry</source>
        <translation>&amp;Stöchiometrie</translation>
    </message>
    <message>
        <source>&amp;Balancing reactions ... F2</source>
        <translation>Reaktionsgleichungen &amp;ausgleichen ... F2</translation>
    </message>
    <message>
        <source>Stoichiometry &amp;Problems ... F3</source>
        <translation>Stöchiometrie-&amp;Rechenaufgaben ... F3</translation>
    </message>
    <message>
        <source>E&amp;xit ... Alt-X</source>
        <translation>&amp;Beenden ... Alt+X</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Using help</source>
        <translation>Hilfe benutzen</translation>
    </message>
    <message>
        <source>&amp;Next Reaction</source>
        <translation>&amp;Nächste Reaktion</translation>
    </message>
    <message>
        <source>&amp;Quit Reactions</source>
        <translation>Reaktionen &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Random Value</source>
        <translation>&amp;Zufallswert</translation>
    </message>
    <message>
        <source>&amp;Reactions</source>
        <translation>&amp;Reaktionen</translation>
    </message>
    <message>
        <source>&amp;Built-in</source>
        <translation>&amp;Eingebaut</translation>
    </message>
    <message>
        <source>Level &amp;1</source>
        <translation>Stufe &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Stufe &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Stufe &amp;3</translation>
    </message>
    <message>
        <source>&amp;From file...</source>
        <translation>Aus &amp;Datei...</translation>
    </message>
    <message>
        <source>&amp;Work...</source>
        <translation>Arb&amp;eit...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>L&amp;imiting Reactant Problems ... F5</source>
        <translation>&amp;Limitierender Reaktant ... F5</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>&amp;Vormachen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F2.</source>
        <translation>Du hast alle Reaktionen geschafft. Wenn du sie noch einmal machen möchtest, drücke F2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You are incorrect!!!</source>
        <translation>Das ist falsch!!!</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Leider falsch</translation>
    </message>
    <message>
        <source>The value must be between 0.01 and 9999 !!</source>
        <translation>Der Wert muss zwischen 0.01 und 9999 liegen!!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>This substance is not a gas!!!!</source>
        <translation>Dieser Stoff ist kein Gas!!!!</translation>
    </message>
    <message>
        <source>A value must exist to start with!!</source>
        <translation>Als Ausgangsgröße brauchst du ein Feld mit Wert!</translation>
    </message>
    <message>
        <source>A goal value must be blank!!</source>
        <translation>Das Ziel muss ein leeres Feld sein!</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK</source>
        <translation>Richtig!!!!!  Schreib den Ansatz unbedingt in dein Heft ab.  Er verschwindet, wenn du auf OK klickst.</translation>
    </message>
    <message>
        <source>You must enter a number !!</source>
        <translation>Du musst eine Zahl eingeben!!</translation>
    </message>
    <message>
        <source>Use a decimal point, as in 2.5</source>
        <translation>Schreib Dezimalzahlen mit Punkt: 2.5 statt 2,5.</translation>
    </message>
    <message>
        <source>This is the incorrect conversion factor. The units will not work out!!</source>
        <translation>Das ist der falsche Umrechnungsfaktor. Die Einheiten kürzen sich so nicht!!</translation>
    </message>
    <message>
        <source>Sorry Charlie</source>
        <translation>Pech gehabt</translation>
    </message>
    <message>
        <source>You are incorrect!!!!!  Try again</source>
        <translation>Das ist falsch!!!!!  Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit Reactions to quit.</source>
        <translation>Du hast die Tabelle für diese Reaktion vollständig ausgefüllt. Schreib sie unbedingt ab und wähle dann „Nächste Reaktion“ oder, um aufzuhören, „Reaktionen beenden“.</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F3.</source>
        <translation>Du hast alle Reaktionen geschafft. Wenn du sie noch einmal machen möchtest, drücke F3.</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK</source>
        <translation>Richtig!!!!!  Schreib den Ansatz unbedingt in dein Heft ab. Er verschwindet, wenn du auf OK klickst.</translation>
    </message>
    <message>
        <source>Type the number only, without its unit, as in 4.05</source>
        <translation>Gib nur die Zahl ein, ohne ihre Einheit, etwa 4.05</translation>
    </message>
</context>
<context>
    <name>PaneParts</name>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Word problem</source>
        <translation>Textaufgabe</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>grams of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many grams of N2(g) react with 10.0 grams of Na ?&quot;. %1 is the formula.</extracomment>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many moles of H2 are needed to produce ...?&quot;. %1 is the formula.</extracomment>
        <translation>Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many liters of NH3(g) can be made from ...?&quot;. %1 is the formula.</extracomment>
        <translation>Liter %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has grams of Na on top already&quot;, &quot;This card has grams of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has moles of H2 on top already&quot;, &quot;This card has moles of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has liters of H2 on top already&quot;, &quot;This card has liters of H2 below the line&quot;. %1 is the formula.</extracomment>
        <translation>Liter %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has grams below the line&quot;.</extracomment>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has moles below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>Mol</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has liters below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>Liter</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives grams of Na&quot;, &quot;The set-up gives grams of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives moles of Na&quot;, &quot;The set-up gives moles of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives liters of H2&quot;, &quot;The set-up gives liters of H2: ...&quot;. %1 is the formula.</extracomment>
        <translation>Liter %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives liters of H2, and the goal is grams of H2.&quot; %1 is the formula.</extracomment>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of H2, and the goal is moles of H2.&quot; %1 is the formula.</extracomment>
        <translation>Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of NH3, and the goal is liters of NH3.&quot; %1 is the formula.</extracomment>
        <translation>Liter %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from grams of Na: the molar mass of Na turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>den Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from moles of H2: the coefficients ... turn them into moles of NH3.&quot; %1 is the formula.</extracomment>
        <translation>den Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from liters of H2: 22.4 liters per mole of a gas turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>den Litern %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into grams of H2&quot;. %1 is the formula.</extracomment>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into moles of H2&quot;. %1 is the formula.</extracomment>
        <translation>Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into liters of H2&quot;. %1 is the formula.</extracomment>
        <translation>Liter %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of H2 turns them into grams.&quot;</extracomment>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of Na turns them into moles.&quot;</extracomment>
        <translation>Mol</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;22.4 liters per mole of a gas turns them into liters.&quot;</extracomment>
        <translation>Liter</translation>
    </message>
    <message numerus="yes">
        <source>%1 grams of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 gram of Na&quot;, &quot;10.0 grams of Na&quot;. At the end of a question (&quot;... react with 10.0 grams of Na ?&quot;) and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 Gramm %2</numerusform>
            <numerusform>%1 Gramm %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moles of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 mole of H2&quot;, &quot;2.50 moles of H2&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 mol %2</numerusform>
            <numerusform>%1 mol %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 liters of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 liter of NH3(g)&quot;, &quot;22.4 liters of NH3(g)&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 Liter %2</numerusform>
            <numerusform>%1 Liter %2</numerusform>
        </translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;grams of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>Gramm %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;moles of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>Mol %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;liters of H2(g)&quot;. %1 is the formula.</extracomment>
        <translation>Liter %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How many %1 react with %2 ?</source>
        <extracomment>The goal and the start are both reactants. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of H2&quot;.</extracomment>
        <translation>Wie viel %1 reagieren mit %2?</translation>
    </message>
    <message>
        <source>How many %1 are needed to produce %2 ?</source>
        <extracomment>The goal is a reactant, the start a product. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of NH3&quot;.</extracomment>
        <translation>Wie viel %1 braucht man, um %2 herzustellen?</translation>
    </message>
    <message>
        <source>How many %1 can be made from %2 ?</source>
        <extracomment>The goal is a product, the start a reactant. %1: &quot;liters of NH3(g)&quot;; %2: &quot;1 gram of N2&quot;.</extracomment>
        <translation>Wie viel %1 lassen sich aus %2 herstellen?</translation>
    </message>
    <message>
        <source>How many %1 are produced along with %2 ?</source>
        <extracomment>The goal and the start are both products. %1: &quot;moles of NaOH(aq)&quot;; %2: &quot;2.50 moles of H2&quot;.</extracomment>
        <translation>Wie viel %1 entstehen zusammen mit %2?</translation>
    </message>
</context>
<context>
    <name>ReactionFile</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>larger than %1 MB: no list of reactions</source>
        <translation>größer als %1 MB: keine Liste von Reaktionen</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe, a device or a socket)</source>
        <translation>keine gewöhnliche Datei (eine benannte Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>%1 boils at %2 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no volume of it is asked</source>
        <translation>%1 siedet bei %2 °C und ist deshalb bei 0 °C und 1 atm kein Gas: Es behält sein (g), aber nach seinem Volumen wird nicht gefragt</translation>
    </message>
    <message>
        <source>not UTF-8 text, the first line that is not: save the file as UTF-8 (Unicode) text</source>
        <translation>kein UTF-8-Text, die erste solche Zeile: Speichere die Datei als UTF-8-Text (Unicode)</translation>
    </message>
    <message>
        <source>no substance is marked (g), so no volumes will be asked: write the states to have them, as in H2(g)</source>
        <translation>kein Stoff ist mit (g) markiert, also wird nach keinem Volumen gefragt: Schreibe die Zustände dazu, um sie zu bekommen, wie in H2(g)</translation>
    </message>
</context>
<context>
    <name>ReactionLine</name>
    <message>
        <source>a substance is missing beside a + or the arrow</source>
        <translation>neben einem + oder dem Pfeil fehlt ein Stoff</translation>
    </message>
    <message>
        <source>a coefficient of %1: coefficients start from 1</source>
        <translation>ein Koeffizient %1: Koeffizienten beginnen bei 1</translation>
    </message>
    <message>
        <source>a coefficient over %1</source>
        <translation>ein Koeffizient über %1</translation>
    </message>
    <message>
        <source>more than one arrow</source>
        <translation>mehr als ein Pfeil</translation>
    </message>
    <message>
        <source>no arrow (%1 or %2) between the sides</source>
        <translation>kein Pfeil (%1 oder %2) zwischen den Seiten</translation>
    </message>
    <message>
        <source>more than %1 substances</source>
        <translation>mehr als %1 Stoffe</translation>
    </message>
    <message>
        <source>%1 is on both sides of the arrow: a substance that only changes its state, or takes no part, is no reaction to balance</source>
        <translation>%1 steht auf beiden Seiten des Pfeils: Ein Stoff, der nur seinen Zustand ändert oder nicht mitreagiert, ist keine Reaktion zum Ausgleichen</translation>
    </message>
    <message>
        <source>%1 is written twice on one side: write it once, with its coefficient</source>
        <translation>%1 steht zweimal auf einer Seite: Schreibe es einmal, mit seinem Koeffizienten</translation>
    </message>
    <message>
        <source>%1 is a number alone: a number is no formula</source>
        <translation>%1 ist nur eine Zahl: Eine Zahl ist keine Formel</translation>
    </message>
    <message>
        <source>%1: did you mean %2, with the letter O?</source>
        <translation>%1: Meintest du %2, mit dem Buchstaben O?</translation>
    </message>
    <message>
        <source>%1 is no arrow the tutor reads: write %2 or %3 between the sides</source>
        <translation>%1 ist kein Pfeil, den das Programm liest: Schreibe %2 oder %3 zwischen die Seiten</translation>
    </message>
    <message>
        <source>charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-</source>
        <translation>Ladungen werden nicht angenommen: Schreibe die neutrale Verbindung, etwa NaCl für Na+ und Cl-</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <source>Reactions from a file</source>
        <translation>Reaktionen aus einer Datei</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The reactions cannot be read from %1
The reactions stay as they were.</source>
        <translation>Die Reaktionen lassen sich nicht lesen aus %1
Die Reaktionen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>%1 holds no reaction that can be used. The reactions stay as they were.</source>
        <translation>%1 enthält keine brauchbare Reaktion. Die Reaktionen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>... and %1 more lines (all of them on standard error)</source>
        <translation>... und %1 weitere Zeilen (alle stehen in der Standardfehlerausgabe)</translation>
    </message>
    <message>
        <source>None of the chosen reactions fits this exercise, so it uses the built-in reactions.</source>
        <translation>Keine der gewählten Reaktionen passt zu dieser Übung, deshalb nimmt sie die eingebauten Reaktionen.</translation>
    </message>
    <message>
        <source>These lines of %1 cannot be used; its other lines are posed:</source>
        <translation>Diese Zeilen von %1 sind nicht brauchbar; die übrigen Zeilen werden gestellt:</translation>
    </message>
    <message>
        <source>Left out of this exercise as too wide for it (more than %2 substances, or for balancing a coefficient over %3): %1 of the chosen reactions.</source>
        <translation>Für diese Übung zu breit (mehr als %2 Stoffe oder beim Ausgleichen ein Koeffizient über %3) und deshalb weggelassen: %1 der gewählten Reaktionen.</translation>
    </message>
    <message>
        <source>The Reactions menu is set back to Built-in: choose the file again with From file... once it can be read.</source>
        <translation>Das Menü Reaktionen steht wieder auf Eingebaut: Wähle die Datei mit Aus Datei... erneut, sobald sie sich lesen lässt.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The reactions of %1 are posed, with these notices:</source>
        <translation>Die Reaktionen von %1 werden gestellt, mit diesen Hinweisen:</translation>
    </message>
    <message>
        <source>Notices on lines that are posed:</source>
        <translation>Hinweise zu Zeilen, die gestellt werden:</translation>
    </message>
    <message>
        <source>... and %1 more notices (all of them on standard error)</source>
        <translation>... und %1 weitere Hinweise (alle stehen in der Standardfehlerausgabe)</translation>
    </message>
    <message>
        <source>... and %1 more reactions</source>
        <translation>... und %1 weitere Reaktionen</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Stoichiometry tutor</source>
        <translation>Stöchiometrie-Trainer</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Press F2 to balance chemical equations.</source>
        <translation>Drücke F2, um Reaktionsgleichungen auszugleichen.</translation>
    </message>
    <message>
        <source>Press F3 to do stoichiometry problems.</source>
        <translation>Drücke F3 für Stöchiometrie-Rechenaufgaben.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Press F5 to do limiting reactant problems.</source>
        <translation>Drücke F5 für Aufgaben zum limitierenden Reaktanten.</translation>
    </message>
</context>
<context>
    <name>Work</name>
    <message>
        <source>Balancing</source>
        <translation>Reaktionsgleichungen ausgleichen</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Mole ratio</source>
        <translation>Stoffmengenverhältnis</translation>
    </message>
    <message>
        <source>Molar volume</source>
        <translation>Molares Volumen</translation>
    </message>
    <message>
        <source>Significant figures</source>
        <translation>Gültige Ziffern</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Exercises done</source>
        <translation>Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Work - Tavik</source>
        <translation>Arbeit - Tavik</translation>
    </message>
    <message>
        <source>Student&apos;s &amp;name:</source>
        <translation>&amp;Name des Schülers:</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Name des Schülers</translation>
    </message>
    <message>
        <source>The work of this session</source>
        <translation>Die Arbeit dieser Sitzung</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Print the work</source>
        <translation>Die Arbeit drucken</translation>
    </message>
    <message>
        <source>Stoichiometry, Manual</source>
        <translation>Stöchiometrie, manuell</translation>
    </message>
    <message>
        <source>Stoichiometry, Auto (word problem)</source>
        <translation>Stöchiometrie, automatisch (Textaufgabe)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>in Arbeit</translation>
    </message>
    <message>
        <source>left unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>right after a correction</source>
        <translation>nach einer Korrektur richtig</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Ausgangsgröße:</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Karte:</translation>
    </message>
    <message>
        <source>Answer typed:</source>
        <translation>Eingegebene Antwort:</translation>
    </message>
    <message>
        <source>Coefficients checked:</source>
        <translation>Geprüfte Koeffizienten:</translation>
    </message>
    <message>
        <source>Answer cancelled</source>
        <translation>Antwort abgebrochen</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Erklärung:</translation>
    </message>
    <message>
        <source>The student&apos;s work with Tavik</source>
        <translation>Die Arbeit mit Tavik</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Schüler: %1</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(kein Name angegeben)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Time taken: %1; %2</source>
        <translation>Benötigte Zeit: %1; %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>No exercise yet.</source>
        <translation>Noch keine Aufgabe.</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Ansatz:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>The work could not be printed on %1.</source>
        <translation>Die Arbeit konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>Nothing is lost: the work is still here. Choose another folder or free some space, and try again.</source>
        <translation>Nichts ist verloren: Die Arbeit ist noch da. Wähle einen anderen Ordner oder schaffe Platz und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The work could not be saved as %1: %2</source>
        <translation>Die Arbeit konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>a decimal comma</source>
        <translation>ein Dezimalkomma</translation>
    </message>
    <message>
        <source>a unit after the number</source>
        <translation>eine Einheit nach der Zahl</translation>
    </message>
    <message>
        <source>Exercises left unfinished: %1</source>
        <translation>Nicht beendete Aufgaben: %1</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <translation>Limitierender Reaktant</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Ausbeute</translation>
    </message>
    <message>
        <source>right, but not to three significant figures</source>
        <translation>richtig, aber nicht auf drei gültige Ziffern</translation>
    </message>
</context>
</TS>
