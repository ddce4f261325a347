<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Balancer</name>
    <message>
        <source>cannot be balanced: %1 is only on the left</source>
        <translation>impossible à équilibrer&#xa0;: %1 n&apos;apparaît qu&apos;à gauche</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 is only on the right</source>
        <translation>impossible à équilibrer&#xa0;: %1 n&apos;apparaît qu&apos;à droite</translation>
    </message>
    <message>
        <source>cannot be balanced: its numbers are too large</source>
        <translation>impossible à équilibrer&#xa0;: les nombres deviennent trop grands</translation>
    </message>
    <message>
        <source>cannot be balanced: no coefficients make every element balance</source>
        <translation>impossible à équilibrer&#xa0;: aucun jeu de coefficients n&apos;équilibre tous les éléments</translation>
    </message>
    <message>
        <source>balances in more than one independent way: it mixes reactions that should be written apart</source>
        <translation>s&apos;équilibre de plusieurs façons indépendantes&#xa0;: on y a mélangé des réactions à écrire séparément</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would take no part in it</source>
        <translation>impossible à équilibrer&#xa0;: %1 ne participerait pas à la réaction</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would have to be on the other side</source>
        <translation>impossible à équilibrer&#xa0;: %1 devrait se trouver de l&apos;autre côté de la flèche</translation>
    </message>
    <message>
        <source>cannot be balanced with coefficients up to %1</source>
        <translation>impossible à équilibrer avec des coefficients ne dépassant pas %1</translation>
    </message>
    <message>
        <source>%1 does not balance: %2 on the left, %3 on the right</source>
        <translation>l&apos;élément %1 n&apos;est pas équilibré&#xa0;: %2 à gauche, %3 à droite</translation>
    </message>
    <message>
        <source>the coefficients are not the smallest whole numbers: each can be divided by %1</source>
        <translation>les coefficients ne sont pas les plus petits entiers possibles&#xa0;: tous sont divisibles par %1</translation>
    </message>
</context>
<context>
    <name>Balancing</name>
    <message>
        <source>Blank %1 of %2, before %3: %4</source>
        <translation>Case %1 sur %2, devant %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Use the tab key to move from compound to compound.</source>
        <translation>Passez d&apos;une formule à l&apos;autre avec la touche Tab.</translation>
    </message>
    <message>
        <source>When completed press the enter key.</source>
        <translation>Quand vous avez terminé, appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Type the number required to balance each compound.</source>
        <translation>Tapez devant chaque formule le coefficient qui équilibre l&apos;équation.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Équilibrage des équations</translation>
    </message>
    <message>
        <source>Reaction: %1</source>
        <translation>Réaction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coefficients typed:</source>
        <translation>Coefficients tapés&#xa0;:</translation>
    </message>
    <message>
        <source>Marked blank: %1 of %2, before %3</source>
        <translation>Case marquée&#xa0;: %1 sur %2, devant %3</translation>
    </message>
    <message>
        <source>Hint (F4)</source>
        <translation>Coup de pouce (F4)</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide every coefficient by %1</source>
        <translation>Équilibrée, mais pas simplifiée&#xa0;: divisez chaque coefficient par %1</translation>
    </message>
    <message>
        <source>Atoms left | right (* not balanced): %1</source>
        <translation>Atomes gauche | droite (* non équilibré)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Count the %1 atoms: %2 on the left, %3 on the right.</source>
        <translation>Comptez les atomes de %1&#xa0;: %2 à gauche, %3 à droite.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is not right yet.</source>
        <translation>Le coefficient devant %1 n&apos;est pas encore juste.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is %2.</source>
        <translation>Le coefficient devant %1 est %2.</translation>
    </message>
    <message>
        <source>%1 %2 and %3</source>
        <translation>%1 %2 et %3</translation>
    </message>
    <message>
        <source>%1 %2 and %3, not balanced</source>
        <translation>%1 %2 et %3, non équilibré</translation>
    </message>
    <message>
        <source>Atoms on the left and on the right: %1.</source>
        <translation>Atomes à gauche et à droite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Every coefficient of this reaction is 1: leave the blanks empty and press Enter.</source>
        <translation>Tous les coefficients de cette réaction valent 1&#xa0;: laissez les cases vides et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the %2 atoms as many on the left as on the right.</source>
        <translation>C&apos;est à vous de trouver le coefficient devant %1&#xa0;: faites qu&apos;il y ait autant d&apos;atomes de %2 à gauche qu&apos;à droite.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the atoms of every element as many on the left as on the right.</source>
        <translation>C&apos;est à vous de trouver le coefficient devant %1&#xa0;: faites qu&apos;il y ait autant d&apos;atomes de chaque élément à gauche qu&apos;à droite.</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>tout effacer</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>inverse sine</source>
        <translation>arc sinus</translation>
    </message>
    <message>
        <source>inverse cosine</source>
        <translation>arc cosinus</translation>
    </message>
    <message>
        <source>inverse tangent</source>
        <translation>arc tangente</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>effacer la saisie</translation>
    </message>
    <message>
        <source>exponent entry</source>
        <translation>saisir l&apos;exposant</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>changer de signe</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>display</source>
        <translation>affichage</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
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
        <translation>racine</translation>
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
            <numerusform>gramme</numerusform>
            <numerusform>grammes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>moles</source>
        <comment>read after a number</comment>
        <extracomment>The set-up line&apos;s &quot;moles&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;3.00 moles H 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>mole</numerusform>
            <numerusform>moles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mole</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s &quot;mole&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the card&apos;s number: in the plural form of that number, the form that follows a number (&quot;1 mole N 2 over 28.0 grams N 2&quot;, &quot;2 mole N H 3&quot;). A formula may follow, spelt out. English keeps the card&apos;s own word.</extracomment>
        <translation>
            <numerusform>mole</numerusform>
            <numerusform>moles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>liters</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;liters&quot; (written as the language writes it there, &quot;L&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;22.4 liters over 1 mole&quot;).</extracomment>
        <translation>
            <numerusform>litre</numerusform>
            <numerusform>litres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reaction: %1</source>
        <translation>Réaction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Placed %1 in %2 of %3</source>
        <translation>%1 placé dans %2 de %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Départ&#xa0;: %1</translation>
    </message>
    <message>
        <source>Set-up line gained: %1</source>
        <translation>Ajouté à la chaîne de calcul&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mass(grams):</source>
        <translation>m (g)&#xa0;:</translation>
    </message>
    <message>
        <source>Your goal is mass of %1</source>
        <translation>Votre objectif&#xa0;: la masse de %1</translation>
    </message>
    <message>
        <source>Moles:</source>
        <translation>n (mol)&#xa0;:</translation>
    </message>
    <message>
        <source>Your goal is moles of %1</source>
        <translation>Votre objectif&#xa0;: la quantité de matière de %1</translation>
    </message>
    <message>
        <source>Volume(liters):</source>
        <translation>V (L)&#xa0;:</translation>
    </message>
    <message>
        <source>Your goal is volume of %1</source>
        <translation>Votre objectif&#xa0;: le volume de %1</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Conversion factors are in blue below:</source>
        <translation>Les facteurs de conversion sont en bleu ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Click on the conversion factors you want to use.</source>
        <translation>Cliquez sur les facteurs de conversion que vous voulez utiliser.</translation>
    </message>
    <message>
        <source>Card pair %1: upper %2, lower %3</source>
        <translation>Paire de cartes %1&#xa0;: en haut %2, en bas %3</translation>
    </message>
    <message>
        <source>not a gas</source>
        <translation>pas un gaz</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Chaîne de calcul&#xa0;:</translation>
    </message>
    <message>
        <source>Stoichiometry chart</source>
        <translation>Tableau de stœchiométrie</translation>
    </message>
    <message>
        <source>Click the right mouse button on your goal.</source>
        <translation>Cliquez avec le bouton droit sur votre objectif.</translation>
    </message>
    <message>
        <source>Click the left mouse button on your starting quantity.</source>
        <translation>Cliquez avec le bouton gauche sur votre grandeur de départ.</translation>
    </message>
    <message>
        <source>Click %1, %2 or %3 and type a value.</source>
        <translation>Cliquez sur %1, %2 ou %3 et tapez une valeur.</translation>
    </message>
    <message>
        <source>mass of %1</source>
        <translation>masse de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <translation>quantité de matière de %1</translation>
    </message>
    <message>
        <source>volume of %1</source>
        <translation>volume de %1</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the volume to.</source>
        <extracomment>The prompt after New Vol.: the student clicks the formula that the volume typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Cliquez avec le bouton gauche sur la formule de l&apos;espèce
à laquelle vous voulez attribuer le volume.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the moles to.</source>
        <extracomment>The prompt after New Moles: the student clicks the formula that the amount in moles typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Cliquez avec le bouton gauche sur la formule de l&apos;espèce
à laquelle vous voulez attribuer la quantité de matière.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the mass to.</source>
        <extracomment>The prompt after New Mass: the student clicks the formula that the mass typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Cliquez avec le bouton gauche sur la formule de l&apos;espèce
à laquelle vous voulez attribuer la masse.</translation>
    </message>
</context>
<context>
    <name>Chemistry</name>
    <message>
        <source>yields</source>
        <translation>donne</translation>
    </message>
    <message>
        <source>not a gas at 0 °C and 1 atm</source>
        <translation>pas un gaz à 0 °C et 1 atm</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>take this run&apos;s reactions from %1</source>
        <translation>prend les réactions de cette séance dans %1</translation>
    </message>
    <message>
        <source>Usage: tavik [--reactions %1]
       tavik --help | --version
A tutor for balancing chemical equations and for stoichiometry with conversion factors.
</source>
        <translation>Usage : tavik [--reactions %1]
        tavik --help | --version
Un exerciseur pour équilibrer des équations chimiques et pour la stœchiométrie avec des
facteurs de conversion.
</translation>
    </message>
    <message>
        <source>Without --help or --version it opens its window on the desktop&apos;s display; the standard Qt
options, such as -platform NAME, are understood. The keys are listed in tavik(1) and
in the help book (Help &gt; Index).
</source>
        <translation>Sans --help ni --version, il ouvre sa fenêtre sur l&apos;écran du bureau ; les options
habituelles de Qt, comme -platform NOM, sont comprises. Les touches sont décrites dans
tavik(1) et dans le livre d&apos;aide (Aide &gt; Sommaire).
</translation>
    </message>
    <message>
        <source>Try &apos;tavik --help&apos; for more information.</source>
        <translation>Essayez « tavik --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option « %1 » demande un argument</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tavik developers
License GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The lines after &quot;tavik VERSION&quot; in the answer to --version: the copyright, the licence and the warranty, as GNU programs word them in the language. Keep the address as it is.</extracomment>
        <translation>Copyright (C) 2026 les développeurs de Tavik
Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start it on a desktop, or under xvfb-run)</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini (lancez-le sur un bureau, ou sous xvfb-run)</translation>
    </message>
    <message>
        <source>no Qt platform plugin could be initialized</source>
        <translation>aucun greffon de plateforme Qt n&apos;a pu être initialisé</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>The one line said when the program finds no display to open its window on; %1 is why, in the program&apos;s words or, after a colon, in those of Qt&apos;s platform plugin.</extracomment>
        <translation>impossible d&apos;ouvrir un écran : %1</translation>
    </message>
</context>
<context>
    <name>Congratulation</name>
    <message>
        <source>Ta Da !!!!!</source>
        <translation>Bravo&#xa0;!!!!!</translation>
    </message>
    <message>
        <source>You are correct !!!</source>
        <translation>C&apos;est juste&#xa0;!!!</translation>
    </message>
    <message>
        <source>Don&apos;t forget to copy this equation.</source>
        <translation>N&apos;oubliez pas de recopier cette équation.</translation>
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
        <translation>Nouvelle masse</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Nouvelle quantité de matière</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Nouveau volume</translation>
    </message>
</context>
<context>
    <name>ControlBarGlyph</name>
    <message>
        <source>New Mass</source>
        <translation>Nouv. masse</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Nouv. qté</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Nouv. vol.</translation>
    </message>
</context>
<context>
    <name>EntryDialogs</name>
    <message>
        <source>After entering the value click on the</source>
        <translation>Après la saisie, cliquez sur la</translation>
    </message>
    <message>
        <source>compound you want to give the value.</source>
        <translation>formule qui reçoit la valeur.</translation>
    </message>
    <message>
        <source>Enter the value below :</source>
        <translation>Saisissez la valeur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter Value</source>
        <translation>Saisir une valeur</translation>
    </message>
    <message>
        <source>Use the calculator to find the answer.</source>
        <translation>Faites le calcul à la calculatrice.</translation>
    </message>
    <message>
        <source>Enter the answer to 3 significant figures.</source>
        <translation>Résultat avec 3 chiffres significatifs.</translation>
    </message>
    <message>
        <source>Correct Setup !!!</source>
        <translation>Chaîne de calcul juste&#xa0;!!!</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>The set-up has %1 on top already: this card would not cancel them.</source>
        <extracomment>%1: what the set-up has on top (&quot;grams of Na&quot;).</extracomment>
        <translation>Le calcul a déjà %1 en haut&#xa0;: cette carte ne les simplifierait pas.</translation>
    </message>
    <message>
        <source>This card has %1 below the line, and the set-up gives %2: they would not cancel.</source>
        <extracomment>%1: what the card has below its line (&quot;moles of Na&quot;, or &quot;liters&quot; alone); %2: what the set-up gives (&quot;grams of Na&quot;).</extracomment>
        <translation>Cette carte a %1 sous la barre, et le calcul donne %2&#xa0;: les unités ne se simplifieraient pas.</translation>
    </message>
    <message>
        <source>%1 is not a gas: 22.4 liters per mole holds for gases only.</source>
        <extracomment>%1: the formula of a substance that is not a gas (&quot;Na&quot;).</extracomment>
        <translation>%1 n&apos;est pas un gaz&#xa0;: 22.4 litres par mole ne valent que pour les gaz.</translation>
    </message>
    <message>
        <source>This card does not lead the set-up to its goal.</source>
        <translation>Cette carte ne mène pas le calcul à son but.</translation>
    </message>
    <message>
        <source>Round to three significant figures.</source>
        <translation>Arrondissez à trois chiffres significatifs.</translation>
    </message>
    <message>
        <source>Off by a power of ten: check the decimal point and the exponent.</source>
        <translation>Décalé d&apos;une puissance de dix&#xa0;: vérifiez le point décimal et l&apos;exposant.</translation>
    </message>
    <message>
        <source>The factor %1 seems left out of your calculation.</source>
        <translation>Le facteur %1 semble manquer dans votre calcul.</translation>
    </message>
    <message>
        <source>The factor %1 seems turned over: multiply by its top and divide by its bottom.</source>
        <translation>Le facteur %1 semble retourné&#xa0;: multipliez par son numérateur et divisez par son dénominateur.</translation>
    </message>
    <message>
        <source>Work the set-up again on the calculator.</source>
        <translation>Refaites le calcul avec la calculatrice.</translation>
    </message>
    <message>
        <source>Start from %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Partez %1&#xa0;: les coefficients de l&apos;équation les convertissent en %2.</translation>
    </message>
    <message>
        <source>Start from %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;liters of H2&quot;); %2: a unit (&quot;moles&quot;).</extracomment>
        <translation>Partez %1&#xa0;: 22.4 litres par mole de gaz les convertissent en %2.</translation>
    </message>
    <message>
        <source>Start from %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a formula (&quot;Na&quot;); %3: a unit (&quot;moles&quot;).</extracomment>
        <translation>Partez %1&#xa0;: la masse molaire de %2 les convertit en %3.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Le calcul donne %1&#xa0;: les coefficients de l&apos;équation les convertissent en %2.</translation>
    </message>
    <message>
        <source>The set-up gives %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of NH3&quot;); %2: a unit (&quot;liters&quot;).</extracomment>
        <translation>Le calcul donne %1&#xa0;: 22.4 litres par mole de gaz les convertissent en %2.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of H2&quot;); %2: a formula (&quot;H2&quot;); %3: a unit (&quot;grams&quot;).</extracomment>
        <translation>Le calcul donne %1&#xa0;: la masse molaire de %2 les convertit en %3.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a substance</comment>
        <extracomment>The card leads to another substance than the goal&apos;s. %1: what the card gives (&quot;grams of Na&quot;); %2: the goal&apos;s formula (&quot;H2&quot;).</extracomment>
        <translation>Cette carte donne %1, mais la substance cherchée est %2.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a quantity</comment>
        <extracomment>The card leads to the goal&apos;s substance in another unit. %1: what the card gives (&quot;liters of H2&quot;); %2: the goal (&quot;grams of H2&quot;).</extracomment>
        <translation>Cette carte donne %1, mais le but est d&apos;obtenir %2.</translation>
    </message>
    <message>
        <source>%1 is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here.</source>
        <translation>%1 est écrit comme un gaz, mais ce n&apos;est pas un gaz à 0 °C et 1 atm&#xa0;: il n&apos;a pas de volume ici.</translation>
    </message>
    <message>
        <source>Round the last figure, do not cut it off: it goes up by one when the figure after it is 5 or more.</source>
        <translation>Arrondissez le dernier chiffre au lieu de le couper&#xa0;: il augmente d&apos;une unité quand le chiffre suivant est 5 ou plus.</translation>
    </message>
    <message>
        <source>Keep every figure on the calculator until the end: round only the answer.</source>
        <translation>Gardez tous les chiffres dans la calculatrice jusqu&apos;à la fin&#xa0;: n&apos;arrondissez que la réponse.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Right; with three significant figures it is %1</source>
        <translation>Juste&#xa0;; avec trois chiffres significatifs, c&apos;est %1</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Multipliez %1 par %2.</translation>
    </message>
    <message>
        <source>Divide %1 by %2.</source>
        <translation>Divisez %1 par %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then divide by %3.</source>
        <translation>Multipliez %1 par %2, puis divisez par %3.</translation>
    </message>
    <message>
        <source>The keys, in order: %1</source>
        <translation>Les touches, dans l&apos;ordre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>a count over %1</source>
        <translation>un indice supérieur à %1</translation>
    </message>
    <message>
        <source>a count of 0</source>
        <translation>un indice égal à 0</translation>
    </message>
    <message>
        <source>a count that starts with 0 (the letter O typed as a zero?)</source>
        <translation>un indice qui commence par 0 (la lettre O tapée comme un zéro&#xa0;?)</translation>
    </message>
    <message>
        <source>more than %1 atoms of one element</source>
        <translation>plus de %1 atomes d&apos;un même élément</translation>
    </message>
    <message>
        <source>%1 is the old name of element %2: write %3</source>
        <translation>%1 est l&apos;ancien nom de l&apos;élément %2&#xa0;: écrivez %3</translation>
    </message>
    <message>
        <source>unknown element %1</source>
        <translation>élément inconnu %1</translation>
    </message>
    <message>
        <source>groups nested more than %1 deep</source>
        <translation>groupes imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>unclosed parenthesis</source>
        <translation>parenthèse non fermée</translation>
    </message>
    <message>
        <source>unclosed bracket</source>
        <translation>crochet non fermé</translation>
    </message>
    <message>
        <source>%1 closed by %2</source>
        <translation>%1 fermé par %2</translation>
    </message>
    <message>
        <source>a closing parenthesis without its opening one</source>
        <translation>une parenthèse fermante sans parenthèse ouvrante</translation>
    </message>
    <message>
        <source>a closing bracket without its opening one</source>
        <translation>un crochet fermant sans crochet ouvrant</translation>
    </message>
    <message>
        <source>a hydrate dot inside a group</source>
        <translation>un point d&apos;hydratation à l&apos;intérieur d&apos;un groupe</translation>
    </message>
    <message>
        <source>a count that follows no element or group</source>
        <translation>un indice qui ne suit aucun élément ni aucun groupe</translation>
    </message>
    <message>
        <source>an element symbol must begin with a capital letter</source>
        <translation>un symbole d&apos;élément doit commencer par une majuscule</translation>
    </message>
    <message>
        <source>a blank inside the formula</source>
        <translation>un espace dans la formule</translation>
    </message>
    <message>
        <source>unexpected character %1</source>
        <translation>caractère inattendu %1</translation>
    </message>
    <message>
        <source>an empty group</source>
        <translation>un groupe vide</translation>
    </message>
    <message>
        <source>no element where the formula should go on</source>
        <translation>aucun élément là où la formule devrait continuer</translation>
    </message>
    <message>
        <source>a count before the formula</source>
        <translation>un nombre devant la formule</translation>
    </message>
    <message>
        <source>unknown state (%1): write (s), (l), (g) or (aq)</source>
        <translation>état physique inconnu (%1)&#xa0;: écrivez (s), (l), (g) ou (aq)</translation>
    </message>
    <message>
        <source>something after the state</source>
        <translation>quelque chose après l&apos;état physique</translation>
    </message>
    <message>
        <source>an empty formula</source>
        <translation>une formule vide</translation>
    </message>
    <message>
        <source>nothing after the hydrate dot</source>
        <translation>rien après le point d&apos;hydratation</translation>
    </message>
    <message>
        <source>%1 at character %2 of &quot;%3&quot;</source>
        <translation>%1 au caractère %2 de «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>dot</source>
        <comment>a hydrate&apos;s dot, as a screen reader says it</comment>
        <translation>point</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>the state (s), as a screen reader says it</comment>
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <comment>the state (l), as a screen reader says it</comment>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gas</source>
        <comment>the state (g), as a screen reader says it</comment>
        <translation>gaz</translation>
    </message>
    <message>
        <source>aqueous</source>
        <comment>the state (aq), as a screen reader says it</comment>
        <translation>aqueux</translation>
    </message>
    <message>
        <source>a no-break space (%1)</source>
        <translation>un espace insécable (%1)</translation>
    </message>
    <message>
        <source>a narrow no-break space (%1)</source>
        <translation>un espace fin insécable (%1)</translation>
    </message>
    <message>
        <source>a zero-width space (%1)</source>
        <translation>un espace de largeur nulle (%1)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (%1)</source>
        <translation>un espace insécable de largeur nulle (%1)</translation>
    </message>
    <message>
        <source>a soft hyphen (%1)</source>
        <translation>un trait d&apos;union conditionnel (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>un caractère invisible (%1)</translation>
    </message>
    <message>
        <source>%1, which does not show: delete it, or type a plain blank</source>
        <translation>%1, invisible&#xa0;: supprimez ce caractère ou tapez un espace ordinaire</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Stoichiometry</source>
        <translation>Stœchiométrie</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tavik Help</source>
        <translation>Aide de Tavik</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>Limiting</name>
    <message>
        <source>Watch how this one is worked: press Next step for each step.</source>
        <extracomment>The tutor begins a worked example.</extracomment>
        <translation>Regardez comment celui-ci est résolu&#xa0;: appuyez sur «&#xa0;Étape suivante&#xa0;» à chaque étape.</translation>
    </message>
    <message>
        <source>Now you: this problem has the same shape.</source>
        <extracomment>The worked example is over: the student&apos;s problem follows.</extracomment>
        <translation>À vous&#xa0;: ce problème a la même forme.</translation>
    </message>
    <message>
        <source>A set-up starts from %1.</source>
        <extracomment>The worked example: a set-up begins; %1 the given quantity.</extracomment>
        <translation>Un calcul part de %1.</translation>
    </message>
    <message>
        <source>It ends in %1.</source>
        <extracomment>The worked example: %1 the goal of the set-up (&quot;grams of NaOH&quot;).</extracomment>
        <translation>Il aboutit à %1.</translation>
    </message>
    <message>
        <source>On the calculator the set-up gives %1.</source>
        <extracomment>The worked example: %1 the answer of a set-up (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>À la calculatrice, le calcul donne %1.</translation>
    </message>
    <message>
        <source>Both make the same amount of product: they are in the exact ratio, and either may be taken as limiting. Nothing will be left over.</source>
        <extracomment>The two givens are in the exact ratio of the equation.</extracomment>
        <translation>Les deux donnent la même quantité de produit&#xa0;: ils sont dans les proportions exactes, et l&apos;un ou l&apos;autre peut être pris comme limitant. Il ne restera rien.</translation>
    </message>
    <message>
        <source>%1 makes less product: it runs out first and is the limiting reactant.</source>
        <extracomment>The worked example: %1 the formula of the limiting reactant.</extracomment>
        <translation>%1 donne moins de produit&#xa0;: il s&apos;épuise en premier, c&apos;est le réactif limitant.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant makes: %1.</source>
        <extracomment>The worked example: %1 the theoretical yield (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Le rendement théorique est ce que donne le réactif limitant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 less %2 used leaves %3.</source>
        <extracomment>The worked example: %1 the amount given, %2 the amount used, %3 what is left (each &quot;10.0 grams of H2O(l)&quot;).</extracomment>
        <translation>%1 donnés, %2 utilisés&#xa0;: il reste %3.</translation>
    </message>
    <message>
        <source>%1 over %2, times 100, is a percent yield of %3 %.</source>
        <extracomment>The worked example: %1 the actual yield, %2 the theoretical yield, %3 the percent yield (a number).</extracomment>
        <translation>Rendement&#xa0;: %1 / %2 × 100 = %3&#xa0;%.</translation>
    </message>
    <message>
        <source>%1 react with %2.</source>
        <extracomment>The givens of a problem: %1 and %2 the two quantities (&quot;10.0 grams of Na(s)&quot;).</extracomment>
        <translation>%1 réagissent avec %2.</translation>
    </message>
    <message>
        <source>How much %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem in Manual mode, where the student&apos;s goal cells give the unit: %1 the product&apos;s formula.</extracomment>
        <translation>Quelle quantité de %1 peut se former et combien reste-t-il du réactif en excès&#xa0;?</translation>
    </message>
    <message>
        <source>%1 were collected: what is the percent yield?</source>
        <extracomment>The actual yield of a problem: %1 the quantity of the product (&quot;4.10 grams of NaOH(aq)&quot;).</extracomment>
        <translation>On a recueilli %1&#xa0;: quel est le rendement&#xa0;?</translation>
    </message>
    <message>
        <source>Start the next set-up from the given quantity of the limiting reactant.</source>
        <extracomment>Manual mode, the third set-up.</extracomment>
        <translation>Commencez le calcul suivant par la quantité donnée du réactif limitant.</translation>
    </message>
    <message>
        <source>Choose a given quantity to start a set-up from.</source>
        <extracomment>Manual mode: the student clicks one of the two given quantities.</extracomment>
        <translation>Choisissez une quantité donnée pour commencer un calcul.</translation>
    </message>
    <message>
        <source>Choose the goal: the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant (&quot;grams of H2O&quot;).</extracomment>
        <translation>Choisissez le but&#xa0;: %1 utilisés.</translation>
    </message>
    <message>
        <source>Choose the same goal as the first set-up: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Choisissez le même but que pour le premier calcul&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Choose the goal: the moles or grams of %1.</source>
        <extracomment>Manual mode: the goal of the first set-up; %1 the product&apos;s formula.</extracomment>
        <translation>Choisissez le but&#xa0;: les moles ou les grammes de %1.</translation>
    </message>
    <message>
        <source>Pick the conversion factors.</source>
        <extracomment>While the cards of a set-up are picked.</extracomment>
        <translation>Choisissez les facteurs de conversion.</translation>
    </message>
    <message>
        <source>Use the calculator and type the answer to 3 significant figures.</source>
        <extracomment>After the last card of a set-up.</extracomment>
        <translation>Utilisez la calculatrice et tapez la réponse à 3 chiffres significatifs.</translation>
    </message>
    <message>
        <source>Which reactant runs out first? Choose the limiting reactant.</source>
        <extracomment>Both set-ups are worked.</extracomment>
        <translation>Quel réactif s&apos;épuise en premier&#xa0;? Choisissez le réactif limitant.</translation>
    </message>
    <message>
        <source>Type the percent yield to 3 significant figures.</source>
        <extracomment>The last step of a problem with an actual yield.</extracomment>
        <translation>Tapez le rendement en pourcentage à 3 chiffres significatifs.</translation>
    </message>
    <message>
        <source>Solved! Press Next problem for the next one.</source>
        <extracomment>A problem is solved.</extracomment>
        <translation>Résolu&#xa0;! Appuyez sur «&#xa0;Problème suivant&#xa0;» pour le suivant.</translation>
    </message>
    <message>
        <source>Your goal is %1.</source>
        <extracomment>The goal of a set-up: %1 the unit and formula (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Votre but&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The amount used is worked from the limiting reactant: start from its given quantity.</source>
        <extracomment>Manual mode, the third set-up started from the excess reactant.</extracomment>
        <translation>La quantité utilisée se calcule à partir du réactif limitant&#xa0;: partez de sa quantité donnée.</translation>
    </message>
    <message>
        <source>This quantity is worked already: start from the other one.</source>
        <extracomment>Manual mode: a given whose set-up is worked already.</extracomment>
        <translation>Cette quantité est déjà traitée&#xa0;: partez de l&apos;autre.</translation>
    </message>
    <message>
        <source>What is left is subtracted from what was given: the goal is the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant as given (&quot;grams of H2O&quot;).</extracomment>
        <translation>Ce qui reste se déduit de ce qui était donné&#xa0;: visez %1 utilisés.</translation>
    </message>
    <message>
        <source>Both set-ups must end in the same quantity to be compared: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Les deux calculs doivent aboutir à la même grandeur pour être comparés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The goal is an amount of %1, the product asked for.</source>
        <extracomment>Manual mode: a goal that is not the product asked (%1), or liters of what is no gas.</extracomment>
        <translation>Le but est une quantité de %1, le produit demandé.</translation>
    </message>
    <message>
        <source>Type the number with a decimal point, not a comma.</source>
        <extracomment>A typed answer with a decimal comma.</extracomment>
        <translation>Tapez le nombre avec un point décimal, pas une virgule.</translation>
    </message>
    <message>
        <source>Type the number alone, without a unit.</source>
        <extracomment>A typed answer with a unit or other text after its number.</extracomment>
        <translation>Tapez le nombre seul, sans unité.</translation>
    </message>
    <message>
        <source>You must enter a number.</source>
        <extracomment>A typed answer that is no number.</extracomment>
        <translation>Vous devez saisir un nombre.</translation>
    </message>
    <message>
        <source>That much product would need more of the limiting reactant than there is: the yield is what the limiting reactant makes.</source>
        <extracomment>The theoretical yield typed is what the excess reactant could make.</extracomment>
        <translation>Autant de produit demanderait plus de réactif limitant qu&apos;il n&apos;y en a&#xa0;: le rendement est ce que donne le réactif limitant.</translation>
    </message>
    <message>
        <source>The theoretical yield is one of the two amounts of product your set-ups gave.</source>
        <extracomment>Another wrong theoretical yield.</extracomment>
        <translation>Le rendement théorique est l&apos;une des deux quantités de produit que vos calculs ont données.</translation>
    </message>
    <message>
        <source>That is the amount the reaction uses. What is left is what was given less what was used.</source>
        <extracomment>What is left over was asked, and the amount used was typed.</extracomment>
        <translation>C&apos;est la quantité que la réaction utilise. Ce qui reste est ce qui était donné moins ce qui a été utilisé.</translation>
    </message>
    <message>
        <source>Subtract the amount used from the amount given, and round to 3 significant figures.</source>
        <extracomment>Another wrong figure for what is left over.</extracomment>
        <translation>Soustrayez la quantité utilisée de la quantité donnée et arrondissez à 3 chiffres significatifs.</translation>
    </message>
    <message>
        <source>A yield cannot pass 100 %: divide the actual yield by the theoretical yield.</source>
        <extracomment>A percent yield over 100.</extracomment>
        <translation>Un rendement ne peut pas dépasser 100&#xa0;%&#xa0;: divisez le rendement réel par le rendement théorique.</translation>
    </message>
    <message>
        <source>Divide the actual yield by the theoretical yield and multiply by 100.</source>
        <extracomment>Another wrong percent yield.</extracomment>
        <translation>Divisez le rendement réel par le rendement théorique et multipliez par 100.</translation>
    </message>
    <message>
        <source>The smaller mass is not what runs out first: compare what each reactant can make, not what it weighs.</source>
        <extracomment>The reactant of the smaller mass was taken as limiting.</extracomment>
        <translation>La plus petite masse n&apos;est pas forcément celle qui s&apos;épuise en premier&#xa0;: comparez ce que chaque réactif peut donner, pas ce qu&apos;il pèse.</translation>
    </message>
    <message>
        <source>Fewer moles is not enough: the coefficients say how many moles of each the reaction takes.</source>
        <extracomment>The reactant of fewer moles was taken as limiting, without the coefficients.</extracomment>
        <translation>Moins de moles ne suffit pas&#xa0;: les coefficients disent combien de moles de chacun la réaction consomme.</translation>
    </message>
    <message>
        <source>This reactant makes the larger amount of product: the limiting one makes less.</source>
        <extracomment>The reactant that makes more product was taken as limiting.</extracomment>
        <translation>Ce réactif donne la plus grande quantité de produit&#xa0;: le réactif limitant en donne moins.</translation>
    </message>
    <message>
        <source>The amount used of the other reactant follows from the limiting reactant.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>La quantité utilisée de l&apos;autre réactif découle du réactif limitant.</translation>
    </message>
    <message>
        <source>Each given quantity gets a set-up of its own, to the same amount of product.</source>
        <translation>Chaque quantité donnée a son propre calcul, jusqu&apos;à la même grandeur de produit.</translation>
    </message>
    <message>
        <source>A set-up ends in the quantity the step asks for: choose its cell in the chart.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>Un calcul aboutit à la grandeur que l&apos;étape demande&#xa0;: choisissez sa case dans le tableau.</translation>
    </message>
    <message>
        <source>Multiply by every number above a line and divide by every number below it, then round to 3 significant figures.</source>
        <extracomment>Hint on a set-up&apos;s answer.</extracomment>
        <translation>Multipliez par chaque nombre au-dessus d&apos;une barre et divisez par chaque nombre en dessous, puis arrondissez à 3 chiffres significatifs.</translation>
    </message>
    <message>
        <source>The reactant that makes less product runs out first: compare the answers of your two set-ups.</source>
        <extracomment>Hint on the choice of the limiting reactant.</extracomment>
        <translation>Le réactif qui donne le moins de produit s&apos;épuise en premier&#xa0;: comparez les réponses de vos deux calculs.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant can make.</source>
        <extracomment>Hint on the theoretical yield.</extracomment>
        <translation>Le rendement théorique est ce que le réactif limitant peut donner.</translation>
    </message>
    <message>
        <source>What is left is the amount given less the amount used.</source>
        <extracomment>Hint on what is left over.</extracomment>
        <translation>Ce qui reste est la quantité donnée moins la quantité utilisée.</translation>
    </message>
    <message>
        <source>Percent yield is the actual yield divided by the theoretical yield, times 100.</source>
        <extracomment>Hint on the percent yield.</extracomment>
        <translation>Le rendement en pourcentage est le rendement réel divisé par le rendement théorique, fois 100.</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <extracomment>The accessible name of the limiting-reactant pane.</extracomment>
        <translation>Réactif limitant</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F5.</source>
        <extracomment>Every reaction of the set has had its problems.</extracomment>
        <translation>Vous avez terminé toutes les réactions. Pour les refaire, appuyez sur F5.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Given</source>
        <extracomment>The columns of the table of moles: the quantity given, then before, change and after the reaction.</extracomment>
        <translation>Donné</translation>
    </message>
    <message>
        <source>Before (mol)</source>
        <extracomment>The table of moles on the Work page: its columns.</extracomment>
        <translation>Avant (mol)</translation>
    </message>
    <message>
        <source>Change (mol)</source>
        <translation>Variation (mol)</translation>
    </message>
    <message>
        <source>After (mol)</source>
        <translation>Après (mol)</translation>
    </message>
    <message>
        <source>Moles before, change and after</source>
        <extracomment>The accessible name of the table of moles.</extracomment>
        <translation>Moles avant, variation et après</translation>
    </message>
    <message>
        <source>None of the reactions chosen has two reactants. Choose others on the Reactions menu.</source>
        <extracomment>The reactions chosen on the Reactions menu have none with two reactants.</extracomment>
        <translation>Aucune des réactions choisies n&apos;a deux réactifs. Choisissez-en d&apos;autres dans le menu Réactions.</translation>
    </message>
    <message>
        <source>yields</source>
        <extracomment>The arrow of a reaction, as a screen reader says it.</extracomment>
        <translation>donne</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Chaîne de calcul&#xa0;:</translation>
    </message>
    <message>
        <source>From %1%2</source>
        <extracomment>A set-up worked: %1 where it started (&quot;10.0 grams Na&quot;), %2 its result (&quot; = 17.4 grams NaOH&quot;).</extracomment>
        <translation>De %1%2</translation>
    </message>
    <message>
        <source>Next &amp;step</source>
        <extracomment>The button that takes the worked example a step on.</extracomment>
        <translation>Étape suivant&amp;e</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2; percent yield %3 %</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant, %3 the percent yield (a number).</extracomment>
        <translation>rendement théorique %1&#xa0;; reste %2&#xa0;; rendement %3&#xa0;%</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant.</extracomment>
        <translation>rendement théorique %1&#xa0;; reste %2</translation>
    </message>
    <message>
        <source>How many %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem: %1 the unit and formula of the yield asked (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Combien de %1 peuvent se former, et combien reste-t-il du réactif en excès&#xa0;?</translation>
    </message>
    <message>
        <source>Type the theoretical yield: how many %1 can form?</source>
        <extracomment>%1 the unit and the product&apos;s formula (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Tapez le rendement théorique&#xa0;: combien de %1 peuvent se former&#xa0;?</translation>
    </message>
    <message>
        <source>Subtract on the calculator: how many %1 are left over?</source>
        <extracomment>%1 the unit and the formula of the excess reactant (&quot;grams of H2O(l)&quot;).</extracomment>
        <translation>Soustrayez à la calculatrice&#xa0;: combien de %1 reste-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>It is the card %1.</source>
        <extracomment>Hint on a set-up, the second: %1 the card that does what the first hint said (&quot;2 mole NaOH / 2 mole H2O&quot;).</extracomment>
        <translation>C&apos;est la carte %1.</translation>
    </message>
    <message>
        <source>Next &amp;problem</source>
        <extracomment>The button that poses the next problem once one is solved.</extracomment>
        <translation>&amp;Problème suivant</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Stoichiometry</source>
        <translation>&amp;Stœchiométrie</translation>
    </message>
    <message>
        <source>&amp;Balancing reactions ... F2</source>
        <translation>Équi&amp;librer des équations ... F2</translation>
    </message>
    <message>
        <source>Stoichiometry &amp;Problems ... F3</source>
        <translation>&amp;Problèmes de stœchiométrie ... F3</translation>
    </message>
    <message>
        <source>E&amp;xit ... Alt-X</source>
        <translation>&amp;Quitter ... Alt+X</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>Ma&amp;nuel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Using help</source>
        <translation>Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Next Reaction</source>
        <translation>Réaction &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Quit Reactions</source>
        <translation>&amp;Terminer les réactions</translation>
    </message>
    <message>
        <source>&amp;Random Value</source>
        <translation>&amp;Valeur aléatoire</translation>
    </message>
    <message>
        <source>&amp;Work...</source>
        <translation>T&amp;ravail...</translation>
    </message>
    <message>
        <source>&amp;Reactions</source>
        <translation>&amp;Réactions</translation>
    </message>
    <message>
        <source>&amp;Built-in</source>
        <translation>&amp;Intégrées</translation>
    </message>
    <message>
        <source>Level &amp;1</source>
        <translation>Niveau &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Niveau &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Niveau &amp;3</translation>
    </message>
    <message>
        <source>&amp;From file...</source>
        <translation>Depuis un &amp;fichier...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Coup de pouce</translation>
    </message>
    <message>
        <source>L&amp;imiting Reactant Problems ... F5</source>
        <translation>Problèmes de réactif l&amp;imitant ... F5</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>&amp;Montrez-moi</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F2.</source>
        <translation>Vous avez fait toutes les réactions. Pour les refaire, appuyez sur F2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>You are incorrect!!!</source>
        <translation>C&apos;est faux&#xa0;!!!</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Dommage</translation>
    </message>
    <message>
        <source>The value must be between 0.01 and 9999 !!</source>
        <translation>La valeur doit être comprise entre 0.01 et 9999&#xa0;!!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>This substance is not a gas!!!!</source>
        <translation>Cette espèce n&apos;est pas un gaz&#xa0;!!!!</translation>
    </message>
    <message>
        <source>A value must exist to start with!!</source>
        <translation>La grandeur de départ doit être une case remplie&#xa0;!</translation>
    </message>
    <message>
        <source>A goal value must be blank!!</source>
        <translation>L&apos;objectif doit être une case vide&#xa0;!</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK</source>
        <translation>C&apos;est juste&#xa0;!!!!!  Recopiez bien la chaîne de calcul sur votre feuille.  Elle disparaîtra quand vous cliquerez sur OK.</translation>
    </message>
    <message>
        <source>You must enter a number !!</source>
        <translation>Vous devez saisir un nombre&#xa0;!!</translation>
    </message>
    <message>
        <source>Use a decimal point, as in 2.5</source>
        <translation>Écrivez les nombres décimaux avec un point&#xa0;: 2.5 et non 2,5.</translation>
    </message>
    <message>
        <source>This is the incorrect conversion factor. The units will not work out!!</source>
        <translation>Ce n&apos;est pas le bon facteur de conversion. Les unités ne se simplifient pas&#xa0;!!</translation>
    </message>
    <message>
        <source>Sorry Charlie</source>
        <translation>Raté</translation>
    </message>
    <message>
        <source>You are incorrect!!!!!  Try again</source>
        <translation>C&apos;est faux&#xa0;!!!!!  Essayez encore.</translation>
    </message>
    <message>
        <source>You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit Reactions to quit.</source>
        <translation>Vous avez rempli le tableau de cette réaction. Recopiez-le, puis choisissez «&#xa0;Réaction suivante&#xa0;» ou, pour arrêter, «&#xa0;Terminer les réactions&#xa0;».</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F3.</source>
        <translation>Vous avez fait toutes les réactions. Pour les refaire, appuyez sur F3.</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK</source>
        <translation>C&apos;est juste&#xa0;!!!!!  Recopiez bien la chaîne de calcul sur votre feuille. Elle disparaîtra quand vous cliquerez sur OK.</translation>
    </message>
    <message>
        <source>Type the number only, without its unit, as in 4.05</source>
        <translation>Tapez seulement le nombre, sans son unité, comme 4.05</translation>
    </message>
</context>
<context>
    <name>PaneParts</name>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Word problem</source>
        <translation>Problème</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>grams of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many grams of N2(g) react with 10.0 grams of Na ?&quot;. %1 is the formula.</extracomment>
        <translation>grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many moles of H2 are needed to produce ...?&quot;. %1 is the formula.</extracomment>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many liters of NH3(g) can be made from ...?&quot;. %1 is the formula.</extracomment>
        <translation>litres de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has grams of Na on top already&quot;, &quot;This card has grams of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>des grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has moles of H2 on top already&quot;, &quot;This card has moles of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>des moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has liters of H2 on top already&quot;, &quot;This card has liters of H2 below the line&quot;. %1 is the formula.</extracomment>
        <translation>des litres de %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has grams below the line&quot;.</extracomment>
        <translation>des grammes</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has moles below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>des moles</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has liters below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>des litres</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives grams of Na&quot;, &quot;The set-up gives grams of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>des grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives moles of Na&quot;, &quot;The set-up gives moles of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>des moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives liters of H2&quot;, &quot;The set-up gives liters of H2: ...&quot;. %1 is the formula.</extracomment>
        <translation>des litres de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives liters of H2, and the goal is grams of H2.&quot; %1 is the formula.</extracomment>
        <translation>des grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of H2, and the goal is moles of H2.&quot; %1 is the formula.</extracomment>
        <translation>des moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of NH3, and the goal is liters of NH3.&quot; %1 is the formula.</extracomment>
        <translation>des litres de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from grams of Na: the molar mass of Na turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>des grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from moles of H2: the coefficients ... turn them into moles of NH3.&quot; %1 is the formula.</extracomment>
        <translation>des moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from liters of H2: 22.4 liters per mole of a gas turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>des litres de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into grams of H2&quot;. %1 is the formula.</extracomment>
        <translation>grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into moles of H2&quot;. %1 is the formula.</extracomment>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into liters of H2&quot;. %1 is the formula.</extracomment>
        <translation>litres de %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of H2 turns them into grams.&quot;</extracomment>
        <translation>grammes</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of Na turns them into moles.&quot;</extracomment>
        <translation>moles</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;22.4 liters per mole of a gas turns them into liters.&quot;</extracomment>
        <translation>litres</translation>
    </message>
    <message numerus="yes">
        <source>%1 grams of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 gram of Na&quot;, &quot;10.0 grams of Na&quot;. At the end of a question (&quot;... react with 10.0 grams of Na ?&quot;) and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 g de %2</numerusform>
            <numerusform>%1 g de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moles of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 mole of H2&quot;, &quot;2.50 moles of H2&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 mol de %2</numerusform>
            <numerusform>%1 mol de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 liters of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 liter of NH3(g)&quot;, &quot;22.4 liters of NH3(g)&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 L de %2</numerusform>
            <numerusform>%1 L de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;grams of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>grammes de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;moles of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;liters of H2(g)&quot;. %1 is the formula.</extracomment>
        <translation>litres de %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How many %1 react with %2 ?</source>
        <extracomment>The goal and the start are both reactants. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of H2&quot;.</extracomment>
        <translation>Combien de %1 réagissent avec %2&#xa0;?</translation>
    </message>
    <message>
        <source>How many %1 are needed to produce %2 ?</source>
        <extracomment>The goal is a reactant, the start a product. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of NH3&quot;.</extracomment>
        <translation>Combien de %1 faut-il pour produire %2&#xa0;?</translation>
    </message>
    <message>
        <source>How many %1 can be made from %2 ?</source>
        <extracomment>The goal is a product, the start a reactant. %1: &quot;liters of NH3(g)&quot;; %2: &quot;1 gram of N2&quot;.</extracomment>
        <translation>Combien de %1 peut-on obtenir à partir de %2&#xa0;?</translation>
    </message>
    <message>
        <source>How many %1 are produced along with %2 ?</source>
        <extracomment>The goal and the start are both products. %1: &quot;moles of NaOH(aq)&quot;; %2: &quot;2.50 moles of H2&quot;.</extracomment>
        <translation>Combien de %1 se forment en même temps que %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ReactionFile</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>larger than %1 MB: no list of reactions</source>
        <translation>plus de %1&#xa0;Mo&#xa0;: ce n&apos;est pas une liste de réactions</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe, a device or a socket)</source>
        <translation>pas un fichier ordinaire (un tube nommé, un périphérique ou un socket)</translation>
    </message>
    <message>
        <source>%1 boils at %2 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no volume of it is asked</source>
        <translation>%1 bout à %2 °C, ce n&apos;est donc pas un gaz à 0 °C et 1 atm&#xa0;: il garde son (g), mais son volume n&apos;est pas demandé</translation>
    </message>
    <message>
        <source>not UTF-8 text, the first line that is not: save the file as UTF-8 (Unicode) text</source>
        <translation>pas du texte UTF-8, la première ligne qui ne l&apos;est pas&#xa0;: enregistrez le fichier en texte UTF-8 (Unicode)</translation>
    </message>
    <message>
        <source>no substance is marked (g), so no volumes will be asked: write the states to have them, as in H2(g)</source>
        <translation>aucune substance n&apos;est marquée (g), donc aucun volume ne sera demandé&#xa0;: écrivez les états pour en avoir, comme dans H2(g)</translation>
    </message>
</context>
<context>
    <name>ReactionLine</name>
    <message>
        <source>a substance is missing beside a + or the arrow</source>
        <translation>il manque une espèce à côté d&apos;un + ou de la flèche</translation>
    </message>
    <message>
        <source>a coefficient of %1: coefficients start from 1</source>
        <translation>un coefficient égal à %1&#xa0;: les coefficients commencent à 1</translation>
    </message>
    <message>
        <source>a coefficient over %1</source>
        <translation>un coefficient supérieur à %1</translation>
    </message>
    <message>
        <source>no arrow (%1 or %2) between the sides</source>
        <translation>pas de flèche (%1 ou %2) entre les deux membres</translation>
    </message>
    <message>
        <source>more than one arrow</source>
        <translation>plus d&apos;une flèche</translation>
    </message>
    <message>
        <source>more than %1 substances</source>
        <translation>plus de %1 espèces</translation>
    </message>
    <message>
        <source>%1 is on both sides of the arrow: a substance that only changes its state, or takes no part, is no reaction to balance</source>
        <translation>%1 est dans les deux membres&#xa0;: une substance qui ne fait que changer d&apos;état, ou ne participe pas, n&apos;est pas une réaction à équilibrer</translation>
    </message>
    <message>
        <source>%1 is written twice on one side: write it once, with its coefficient</source>
        <translation>%1 est écrit deux fois dans un membre&#xa0;: écrivez-le une seule fois, avec son coefficient</translation>
    </message>
    <message>
        <source>%1 is a number alone: a number is no formula</source>
        <translation>%1 n&apos;est qu&apos;un nombre&#xa0;: un nombre n&apos;est pas une formule</translation>
    </message>
    <message>
        <source>%1: did you mean %2, with the letter O?</source>
        <translation>%1&#xa0;: vouliez-vous dire %2, avec la lettre O&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is no arrow the tutor reads: write %2 or %3 between the sides</source>
        <translation>%1 n&apos;est pas une flèche que le programme reconnaît&#xa0;: écrivez %2 ou %3 entre les deux membres</translation>
    </message>
    <message>
        <source>charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-</source>
        <translation>les charges ne sont pas acceptées&#xa0;: écrivez le composé neutre, comme NaCl pour Na+ et Cl-</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <source>Reactions from a file</source>
        <translation>Réactions depuis un fichier</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The reactions cannot be read from %1
The reactions stay as they were.</source>
        <translation>Impossible de lire les réactions de %1
Les réactions restent inchangées.</translation>
    </message>
    <message>
        <source>%1 holds no reaction that can be used. The reactions stay as they were.</source>
        <translation>%1 ne contient aucune réaction utilisable. Les réactions restent inchangées.</translation>
    </message>
    <message>
        <source>These lines of %1 cannot be used; its other lines are posed:</source>
        <translation>Les autres lignes de %1 seront proposées en exercice, mais celles-ci sont inutilisables&#xa0;:</translation>
    </message>
    <message>
        <source>... and %1 more lines (all of them on standard error)</source>
        <translation>... lignes non affichées ici&#xa0;: %1 (la liste complète est sur la sortie d&apos;erreur standard)</translation>
    </message>
    <message>
        <source>None of the chosen reactions fits this exercise, so it uses the built-in reactions.</source>
        <translation>Aucune des réactions choisies ne convient à cet exercice&#xa0;; il utilise donc les réactions intégrées.</translation>
    </message>
    <message>
        <source>Left out of this exercise as too wide for it (more than %2 substances, or for balancing a coefficient over %3): %1 of the chosen reactions.</source>
        <translation>Nombre de réactions choisies écartées de cet exercice parce que trop longues pour lui (plus de %2 espèces ou, pour l&apos;équilibrage, un coefficient supérieur à %3)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The Reactions menu is set back to Built-in: choose the file again with From file... once it can be read.</source>
        <translation>Le menu Réactions revient à Intégrées&#xa0;: choisissez de nouveau le fichier avec Depuis un fichier... dès qu&apos;il pourra être lu.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>The reactions of %1 are posed, with these notices:</source>
        <translation>Les réactions de %1 seront proposées en exercice, avec ces remarques&#xa0;:</translation>
    </message>
    <message>
        <source>Notices on lines that are posed:</source>
        <translation>Remarques sur des lignes proposées en exercice&#xa0;:</translation>
    </message>
    <message>
        <source>... and %1 more notices (all of them on standard error)</source>
        <translation>... remarques non affichées ici&#xa0;: %1 (la liste complète est sur la sortie d&apos;erreur standard)</translation>
    </message>
    <message>
        <source>... and %1 more reactions</source>
        <translation>... réactions non affichées ici&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Stoichiometry tutor</source>
        <translation>Stœchiométrie guidée</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Press F2 to balance chemical equations.</source>
        <translation>Appuyez sur F2 pour équilibrer des équations chimiques.</translation>
    </message>
    <message>
        <source>Press F3 to do stoichiometry problems.</source>
        <translation>Appuyez sur F3 pour faire des problèmes de stœchiométrie.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Press F5 to do limiting reactant problems.</source>
        <translation>Appuyez sur F5 pour faire des problèmes de réactif limitant.</translation>
    </message>
</context>
<context>
    <name>Work</name>
    <message>
        <source>Work - Tavik</source>
        <translation>Travail - Tavik</translation>
    </message>
    <message>
        <source>Student&apos;s &amp;name:</source>
        <translation>&amp;Nom de l&apos;élève&#xa0;:</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>The work of this session</source>
        <translation>Le travail de cette séance</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print the work</source>
        <translation>Imprimer le travail</translation>
    </message>
    <message>
        <source>The work could not be printed on %1.</source>
        <translation>Le travail n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>Nothing is lost: the work is still here. Choose another folder or free some space, and try again.</source>
        <translation>Rien n&apos;est perdu&#xa0;: le travail est toujours là. Choisissez un autre dossier ou libérez de la place, puis réessayez.</translation>
    </message>
    <message>
        <source>The work could not be saved as %1: %2</source>
        <translation>Le travail n&apos;a pas pu être enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Équilibrage des équations</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Mole ratio</source>
        <translation>Rapport des quantités de matière</translation>
    </message>
    <message>
        <source>Molar volume</source>
        <translation>Volume molaire</translation>
    </message>
    <message>
        <source>Significant figures</source>
        <translation>Chiffres significatifs</translation>
    </message>
    <message>
        <source>Stoichiometry, Manual</source>
        <translation>Stœchiométrie, mode Manuel</translation>
    </message>
    <message>
        <source>Stoichiometry, Auto (word problem)</source>
        <translation>Stœchiométrie, mode Automatique (problème)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>left unfinished</source>
        <translation>abandonné</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>juste du premier coup</translation>
    </message>
    <message>
        <source>right after a correction</source>
        <translation>juste après une correction</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Donnée&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Départ&#xa0;:</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Carte&#xa0;:</translation>
    </message>
    <message>
        <source>Answer typed:</source>
        <translation>Réponse tapée&#xa0;:</translation>
    </message>
    <message>
        <source>Coefficients checked:</source>
        <translation>Coefficients vérifiés&#xa0;:</translation>
    </message>
    <message>
        <source>Answer cancelled</source>
        <translation>Réponse annulée</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Coup de pouce&#xa0;:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Explication&#xa0;:</translation>
    </message>
    <message>
        <source>The student&apos;s work with Tavik</source>
        <translation>Le travail de l&apos;élève avec Tavik</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Élève&#xa0;: %1</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(nom non indiqué)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Tous les exercices</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Savoir-faire</translation>
    </message>
    <message>
        <source>Exercises done</source>
        <translation>Exercices faits</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Justes du premier coup</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Coups de pouce</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Time taken: %1; %2</source>
        <translation>Durée&#xa0;: %1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>No exercise yet.</source>
        <translation>Pas encore d&apos;exercice.</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Chaîne de calcul&#xa0;:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>a decimal comma</source>
        <translation>une virgule décimale</translation>
    </message>
    <message>
        <source>a unit after the number</source>
        <translation>une unité après le nombre</translation>
    </message>
    <message>
        <source>Exercises left unfinished: %1</source>
        <translation>Exercices laissés inachevés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <translation>Réactif limitant</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>right, but not to three significant figures</source>
        <translation>juste, mais pas à trois chiffres significatifs</translation>
    </message>
</context>
</TS>
