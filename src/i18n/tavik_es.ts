<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Balancer</name>
    <message>
        <source>cannot be balanced: %1 is only on the left</source>
        <translation>no se puede ajustar: %1 solo está a la izquierda</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 is only on the right</source>
        <translation>no se puede ajustar: %1 solo está a la derecha</translation>
    </message>
    <message>
        <source>cannot be balanced: its numbers are too large</source>
        <translation>no se puede ajustar: sus números son demasiado grandes</translation>
    </message>
    <message>
        <source>cannot be balanced: no coefficients make every element balance</source>
        <translation>no se puede ajustar: ningún coeficiente ajusta todos los elementos</translation>
    </message>
    <message>
        <source>balances in more than one independent way: it mixes reactions that should be written apart</source>
        <translation>se ajusta de más de una forma independiente: mezcla reacciones que deben escribirse por separado</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would take no part in it</source>
        <translation>no se puede ajustar: %1 no participaría</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would have to be on the other side</source>
        <translation>no se puede ajustar: %1 tendría que estar en el otro lado</translation>
    </message>
    <message>
        <source>cannot be balanced with coefficients up to %1</source>
        <translation>no se puede ajustar con coeficientes hasta %1</translation>
    </message>
    <message>
        <source>%1 does not balance: %2 on the left, %3 on the right</source>
        <translation>%1 no está ajustado: %2 a la izquierda, %3 a la derecha</translation>
    </message>
    <message>
        <source>the coefficients are not the smallest whole numbers: each can be divided by %1</source>
        <translation>los coeficientes no son los menores números enteros: todos se pueden dividir entre %1</translation>
    </message>
</context>
<context>
    <name>Balancing</name>
    <message>
        <source>Use the tab key to move from compound to compound.</source>
        <translation>Usa la tecla Tab para pasar de una fórmula a otra.</translation>
    </message>
    <message>
        <source>When completed press the enter key.</source>
        <translation>Cuando termines, pulsa la tecla Intro.</translation>
    </message>
    <message>
        <source>Type the number required to balance each compound.</source>
        <translation>Escribe delante de cada fórmula el coeficiente que ajusta la ecuación.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Ajuste de ecuaciones</translation>
    </message>
    <message>
        <source>Reaction: %1</source>
        <translation>Reacción: %1</translation>
    </message>
    <message>
        <source>Coefficients typed:</source>
        <translation>Coeficientes escritos:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Marked blank: %1 of %2, before %3</source>
        <translation>Hueco marcado: %1 de %2, delante de %3</translation>
    </message>
    <message>
        <source>Blank %1 of %2, before %3: %4</source>
        <translation>Hueco %1 de %2, delante de %3: %4</translation>
    </message>
    <message>
        <source>Hint (F4)</source>
        <translation>Pista (F4)</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide every coefficient by %1</source>
        <translation>Está ajustada, pero no simplificada: divide cada coeficiente entre %1</translation>
    </message>
    <message>
        <source>Atoms left | right (* not balanced): %1</source>
        <translation>Átomos izquierda | derecha (* sin ajustar): %1</translation>
    </message>
    <message>
        <source>Count the %1 atoms: %2 on the left, %3 on the right.</source>
        <translation>Cuenta los átomos de %1: %2 a la izquierda, %3 a la derecha.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is not right yet.</source>
        <translation>El coeficiente delante de %1 todavía no es correcto.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is %2.</source>
        <translation>El coeficiente delante de %1 es %2.</translation>
    </message>
    <message>
        <source>%1 %2 and %3</source>
        <translation>%1 %2 y %3</translation>
    </message>
    <message>
        <source>%1 %2 and %3, not balanced</source>
        <translation>%1 %2 y %3, sin ajustar</translation>
    </message>
    <message>
        <source>Atoms on the left and on the right: %1.</source>
        <translation>Átomos a la izquierda y a la derecha: %1.</translation>
    </message>
    <message>
        <source>Every coefficient of this reaction is 1: leave the blanks empty and press Enter.</source>
        <translation>Todos los coeficientes de esta reacción son 1: deja los huecos vacíos y pulsa Intro.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the %2 atoms as many on the left as on the right.</source>
        <translation>El coeficiente delante de %1 te toca a ti: haz que haya tantos átomos de %2 a la izquierda como a la derecha.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the atoms of every element as many on the left as on the right.</source>
        <translation>El coeficiente delante de %1 te toca a ti: haz que haya tantos átomos de cada elemento a la izquierda como a la derecha.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar todo</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>seno</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>coseno</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>inverse sine</source>
        <translation>arcoseno</translation>
    </message>
    <message>
        <source>inverse cosine</source>
        <translation>arcocoseno</translation>
    </message>
    <message>
        <source>inverse tangent</source>
        <translation>arcotangente</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>borrar entrada</translation>
    </message>
    <message>
        <source>exponent entry</source>
        <translation>introducir exponente</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>cambiar signo</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverso</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>display</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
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
        <translation>raíz</translation>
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
            <numerusform>gramo</numerusform>
            <numerusform>gramos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>moles</source>
        <comment>read after a number</comment>
        <extracomment>The set-up line&apos;s &quot;moles&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;3.00 moles H 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>mol</numerusform>
            <numerusform>moles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mole</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s &quot;mole&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the card&apos;s number: in the plural form of that number, the form that follows a number (&quot;1 mole N 2 over 28.0 grams N 2&quot;, &quot;2 mole N H 3&quot;). A formula may follow, spelt out. English keeps the card&apos;s own word.</extracomment>
        <translation>
            <numerusform>mol</numerusform>
            <numerusform>moles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>liters</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;liters&quot; (written as the language writes it there, &quot;L&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;22.4 liters over 1 mole&quot;).</extracomment>
        <translation>
            <numerusform>litro</numerusform>
            <numerusform>litros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Stoichiometry chart</source>
        <translation>Tabla de estequiometría</translation>
    </message>
    <message>
        <source>Click the right mouse button on your goal.</source>
        <translation>Haz clic con el botón derecho en tu objetivo.</translation>
    </message>
    <message>
        <source>Click the left mouse button on your starting quantity.</source>
        <translation>Haz clic con el botón izquierdo en tu cantidad inicial.</translation>
    </message>
    <message>
        <source>Mass(grams):</source>
        <translation>Masa (g):</translation>
    </message>
    <message>
        <source>Your goal is mass of %1</source>
        <translation>Tu objetivo es la masa de %1</translation>
    </message>
    <message>
        <source>Moles:</source>
        <translation>Moles (mol):</translation>
    </message>
    <message>
        <source>Your goal is moles of %1</source>
        <translation>Tu objetivo son los moles de %1</translation>
    </message>
    <message>
        <source>Volume(liters):</source>
        <translation>Volumen (L):</translation>
    </message>
    <message>
        <source>Your goal is volume of %1</source>
        <translation>Tu objetivo es el volumen de %1</translation>
    </message>
    <message>
        <source>Conversion factors are in blue below:</source>
        <translation>Los factores de conversión están abajo en azul:</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>Click on the conversion factors you want to use.</source>
        <translation>Haz clic en los factores de conversión que quieras usar.</translation>
    </message>
    <message>
        <source>not a gas</source>
        <translation>no es un gas</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Reaction: %1</source>
        <translation>Reacción: %1</translation>
    </message>
    <message>
        <source>Card pair %1: upper %2, lower %3</source>
        <translation>Par de tarjetas %1: arriba %2, abajo %3</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Planteamiento:</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>Placed %1 in %2 of %3</source>
        <translation>Colocado %1 en %2 de %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>Set-up line gained: %1</source>
        <translation>Nuevo en el planteamiento: %1</translation>
    </message>
    <message>
        <source>Click %1, %2 or %3 and type a value.</source>
        <translation>Haz clic en %1, %2 o %3 y escribe un valor.</translation>
    </message>
    <message>
        <source>mass of %1</source>
        <translation>masa de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>volume of %1</source>
        <translation>volumen de %1</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the volume to.</source>
        <extracomment>The prompt after New Vol.: the student clicks the formula that the volume typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Haz clic con el botón izquierdo en la fórmula de la sustancia
a la que quieres dar el volumen.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the moles to.</source>
        <extracomment>The prompt after New Moles: the student clicks the formula that the amount in moles typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Haz clic con el botón izquierdo en la fórmula de la sustancia
a la que quieres dar los moles.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the mass to.</source>
        <extracomment>The prompt after New Mass: the student clicks the formula that the mass typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Haz clic con el botón izquierdo en la fórmula de la sustancia
a la que quieres dar la masa.</translation>
    </message>
</context>
<context>
    <name>Chemistry</name>
    <message>
        <source>yields</source>
        <translation>produce</translation>
    </message>
    <message>
        <source>not a gas at 0 °C and 1 atm</source>
        <translation>no es un gas a 0 °C y 1 atm</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>take this run&apos;s reactions from %1</source>
        <translation>toma las reacciones de esta sesión de %1</translation>
    </message>
    <message>
        <source>Usage: tavik [--reactions %1]
       tavik --help | --version
A tutor for balancing chemical equations and for stoichiometry with conversion factors.
</source>
        <translation>Uso: tavik [--reactions %1]
     tavik --help | --version
Un tutor para ajustar ecuaciones químicas y para la estequiometría con factores de
conversión.
</translation>
    </message>
    <message>
        <source>Without --help or --version it opens its window on the desktop&apos;s display; the standard Qt
options, such as -platform NAME, are understood. The keys are listed in tavik(1) and
in the help book (Help &gt; Index).
</source>
        <translation>Sin --help ni --version abre su ventana en la pantalla del escritorio; entiende las opciones
habituales de Qt, como -platform NOMBRE. Las teclas se describen en tavik(1) y en el
libro de ayuda (Ayuda &gt; Índice).
</translation>
    </message>
    <message>
        <source>Try &apos;tavik --help&apos; for more information.</source>
        <translation>Pruebe «tavik --help» para más información.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción «%1» necesita un argumento</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tavik developers
License GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The lines after &quot;tavik VERSION&quot; in the answer to --version: the copyright, the licence and the warranty, as GNU programs word them in the language. Keep the address as it is.</extracomment>
        <translation>Copyright (C) 2026 los desarrolladores de Tavik
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start it on a desktop, or under xvfb-run)</source>
        <translation>no están definidas ni DISPLAY ni WAYLAND_DISPLAY (ábralo en un escritorio o con xvfb-run)</translation>
    </message>
    <message>
        <source>no Qt platform plugin could be initialized</source>
        <translation>no se pudo iniciar ningún complemento de plataforma de Qt</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>The one line said when the program finds no display to open its window on; %1 is why, in the program&apos;s words or, after a colon, in those of Qt&apos;s platform plugin.</extracomment>
        <translation>no se puede abrir una pantalla: %1</translation>
    </message>
</context>
<context>
    <name>Congratulation</name>
    <message>
        <source>Ta Da !!!!!</source>
        <translation>¡¡¡¡¡Tachán!!!!!</translation>
    </message>
    <message>
        <source>You are correct !!!</source>
        <translation>¡¡¡Correcto!!!</translation>
    </message>
    <message>
        <source>Don&apos;t forget to copy this equation.</source>
        <translation>No olvides copiar esta ecuación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>New Mass</source>
        <translation>Nueva masa</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Nuevos moles</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Nuevo volumen</translation>
    </message>
</context>
<context>
    <name>ControlBarGlyph</name>
    <message>
        <source>New Mass</source>
        <translation>Nueva masa</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Nuevos moles</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Nuevo vol.</translation>
    </message>
</context>
<context>
    <name>EntryDialogs</name>
    <message>
        <source>After entering the value click on the</source>
        <translation>Tras escribir el valor, haz clic en la</translation>
    </message>
    <message>
        <source>compound you want to give the value.</source>
        <translation>fórmula que debe recibirlo.</translation>
    </message>
    <message>
        <source>Enter the value below :</source>
        <translation>Escribe el valor abajo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter Value</source>
        <translation>Introducir valor</translation>
    </message>
    <message>
        <source>Use the calculator to find the answer.</source>
        <translation>Halla la respuesta con la calculadora.</translation>
    </message>
    <message>
        <source>Enter the answer to 3 significant figures.</source>
        <translation>Da el resultado con 3 cifras significativas.</translation>
    </message>
    <message>
        <source>Correct Setup !!!</source>
        <translation>¡¡¡Planteamiento correcto!!!</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>The set-up has %1 on top already: this card would not cancel them.</source>
        <extracomment>%1: what the set-up has on top (&quot;grams of Na&quot;).</extracomment>
        <translation>El planteamiento ya tiene %1 arriba: esta tarjeta no los simplificaría.</translation>
    </message>
    <message>
        <source>This card has %1 below the line, and the set-up gives %2: they would not cancel.</source>
        <extracomment>%1: what the card has below its line (&quot;moles of Na&quot;, or &quot;liters&quot; alone); %2: what the set-up gives (&quot;grams of Na&quot;).</extracomment>
        <translation>Esta tarjeta tiene %1 debajo de la línea, y el planteamiento da %2: no se simplificarían.</translation>
    </message>
    <message>
        <source>%1 is not a gas: 22.4 liters per mole holds for gases only.</source>
        <extracomment>%1: the formula of a substance that is not a gas (&quot;Na&quot;).</extracomment>
        <translation>%1 no es un gas: 22.4 litros por mol solo valen para los gases.</translation>
    </message>
    <message>
        <source>This card does not lead the set-up to its goal.</source>
        <translation>Esta tarjeta no lleva el planteamiento a su objetivo.</translation>
    </message>
    <message>
        <source>Round to three significant figures.</source>
        <translation>Redondea a tres cifras significativas.</translation>
    </message>
    <message>
        <source>Off by a power of ten: check the decimal point and the exponent.</source>
        <translation>Te has equivocado en una potencia de diez: revisa el punto decimal y el exponente.</translation>
    </message>
    <message>
        <source>The factor %1 seems left out of your calculation.</source>
        <translation>Parece que falta el factor %1 en tu cálculo.</translation>
    </message>
    <message>
        <source>The factor %1 seems turned over: multiply by its top and divide by its bottom.</source>
        <translation>Parece que el factor %1 está al revés: multiplica por su numerador y divide por su denominador.</translation>
    </message>
    <message>
        <source>Work the set-up again on the calculator.</source>
        <translation>Vuelve a calcular el planteamiento con la calculadora.</translation>
    </message>
    <message>
        <source>Start from %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Empieza por %1: los coeficientes de la ecuación los convierten en %2.</translation>
    </message>
    <message>
        <source>Start from %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;liters of H2&quot;); %2: a unit (&quot;moles&quot;).</extracomment>
        <translation>Empieza por %1: 22.4 litros por mol de un gas los convierten en %2.</translation>
    </message>
    <message>
        <source>Start from %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a formula (&quot;Na&quot;); %3: a unit (&quot;moles&quot;).</extracomment>
        <translation>Empieza por %1: la masa molar de %2 los convierte en %3.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>El planteamiento da %1: los coeficientes de la ecuación los convierten en %2.</translation>
    </message>
    <message>
        <source>The set-up gives %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of NH3&quot;); %2: a unit (&quot;liters&quot;).</extracomment>
        <translation>El planteamiento da %1: 22.4 litros por mol de un gas los convierten en %2.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of H2&quot;); %2: a formula (&quot;H2&quot;); %3: a unit (&quot;grams&quot;).</extracomment>
        <translation>El planteamiento da %1: la masa molar de %2 los convierte en %3.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a substance</comment>
        <extracomment>The card leads to another substance than the goal&apos;s. %1: what the card gives (&quot;grams of Na&quot;); %2: the goal&apos;s formula (&quot;H2&quot;).</extracomment>
        <translation>Esta tarjeta da %1, pero la sustancia buscada es %2.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a quantity</comment>
        <extracomment>The card leads to the goal&apos;s substance in another unit. %1: what the card gives (&quot;liters of H2&quot;); %2: the goal (&quot;grams of H2&quot;).</extracomment>
        <translation>Esta tarjeta da %1, pero el objetivo es obtener %2.</translation>
    </message>
    <message>
        <source>%1 is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here.</source>
        <translation>%1 está escrito como gas, pero no es un gas a 0 °C y 1 atm: aquí no tiene volumen.</translation>
    </message>
    <message>
        <source>Round the last figure, do not cut it off: it goes up by one when the figure after it is 5 or more.</source>
        <translation>Redondea la última cifra, no la cortes: sube una unidad si la cifra siguiente es 5 o más.</translation>
    </message>
    <message>
        <source>Keep every figure on the calculator until the end: round only the answer.</source>
        <translation>Conserva todas las cifras en la calculadora hasta el final: redondea solo la respuesta.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Right; with three significant figures it is %1</source>
        <translation>Correcto; con tres cifras significativas es %1</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Multiplica %1 por %2.</translation>
    </message>
    <message>
        <source>Divide %1 by %2.</source>
        <translation>Divide %1 entre %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then divide by %3.</source>
        <translation>Multiplica %1 por %2 y luego divide entre %3.</translation>
    </message>
    <message>
        <source>The keys, in order: %1</source>
        <translation>Las teclas, en orden: %1</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>a count over %1</source>
        <translation>un número mayor que %1</translation>
    </message>
    <message>
        <source>a count of 0</source>
        <translation>un número 0</translation>
    </message>
    <message>
        <source>a count that starts with 0 (the letter O typed as a zero?)</source>
        <translation>un número que empieza por 0 (¿escribiste un cero en lugar de la letra O?)</translation>
    </message>
    <message>
        <source>more than %1 atoms of one element</source>
        <translation>más de %1 átomos de un elemento</translation>
    </message>
    <message>
        <source>%1 is the old name of element %2: write %3</source>
        <translation>%1 es el nombre antiguo del elemento %2: escribe %3</translation>
    </message>
    <message>
        <source>unknown element %1</source>
        <translation>elemento desconocido %1</translation>
    </message>
    <message>
        <source>groups nested more than %1 deep</source>
        <translation>grupos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>unclosed parenthesis</source>
        <translation>paréntesis sin cerrar</translation>
    </message>
    <message>
        <source>unclosed bracket</source>
        <translation>corchete sin cerrar</translation>
    </message>
    <message>
        <source>%1 closed by %2</source>
        <translation>%1 cerrado con %2</translation>
    </message>
    <message>
        <source>a closing parenthesis without its opening one</source>
        <translation>un paréntesis de cierre sin el de apertura</translation>
    </message>
    <message>
        <source>a closing bracket without its opening one</source>
        <translation>un corchete de cierre sin el de apertura</translation>
    </message>
    <message>
        <source>a hydrate dot inside a group</source>
        <translation>un punto de hidrato dentro de un grupo</translation>
    </message>
    <message>
        <source>a count that follows no element or group</source>
        <translation>un número que no sigue a ningún elemento ni grupo</translation>
    </message>
    <message>
        <source>an element symbol must begin with a capital letter</source>
        <translation>un símbolo de elemento debe empezar con mayúscula</translation>
    </message>
    <message>
        <source>a blank inside the formula</source>
        <translation>un espacio dentro de la fórmula</translation>
    </message>
    <message>
        <source>unexpected character %1</source>
        <translation>carácter inesperado %1</translation>
    </message>
    <message>
        <source>an empty group</source>
        <translation>un grupo vacío</translation>
    </message>
    <message>
        <source>no element where the formula should go on</source>
        <translation>falta un elemento donde la fórmula debería seguir</translation>
    </message>
    <message>
        <source>a count before the formula</source>
        <translation>un número delante de la fórmula</translation>
    </message>
    <message>
        <source>unknown state (%1): write (s), (l), (g) or (aq)</source>
        <translation>estado desconocido (%1): escribe (s), (l), (g) o (aq)</translation>
    </message>
    <message>
        <source>something after the state</source>
        <translation>algo después del estado</translation>
    </message>
    <message>
        <source>an empty formula</source>
        <translation>una fórmula vacía</translation>
    </message>
    <message>
        <source>nothing after the hydrate dot</source>
        <translation>nada después del punto de hidrato</translation>
    </message>
    <message>
        <source>%1 at character %2 of &quot;%3&quot;</source>
        <translation>%1 en el carácter %2 de «%3»</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>abre paréntesis</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>cierra paréntesis</translation>
    </message>
    <message>
        <source>dot</source>
        <comment>a hydrate&apos;s dot, as a screen reader says it</comment>
        <translation>punto</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>the state (s), as a screen reader says it</comment>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <comment>the state (l), as a screen reader says it</comment>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <comment>the state (g), as a screen reader says it</comment>
        <translation>gas</translation>
    </message>
    <message>
        <source>aqueous</source>
        <comment>the state (aq), as a screen reader says it</comment>
        <translation>acuoso</translation>
    </message>
    <message>
        <source>a no-break space (%1)</source>
        <translation>un espacio de no separación (%1)</translation>
    </message>
    <message>
        <source>a narrow no-break space (%1)</source>
        <translation>un espacio estrecho de no separación (%1)</translation>
    </message>
    <message>
        <source>a zero-width space (%1)</source>
        <translation>un espacio de ancho cero (%1)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (%1)</source>
        <translation>un espacio de no separación de ancho cero (%1)</translation>
    </message>
    <message>
        <source>a soft hyphen (%1)</source>
        <translation>un guion suave (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>un carácter invisible (%1)</translation>
    </message>
    <message>
        <source>%1, which does not show: delete it, or type a plain blank</source>
        <translation>%1, que no se ve: bórralo o escribe un espacio normal</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Stoichiometry</source>
        <translation>Estequiometría</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tavik Help</source>
        <translation>Ayuda de Tavik</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>Limiting</name>
    <message>
        <source>Watch how this one is worked: press Next step for each step.</source>
        <extracomment>The tutor begins a worked example.</extracomment>
        <translation>Mira cómo se resuelve este: pulsa «Siguiente paso» en cada paso.</translation>
    </message>
    <message>
        <source>Now you: this problem has the same shape.</source>
        <extracomment>The worked example is over: the student&apos;s problem follows.</extracomment>
        <translation>Ahora tú: este problema tiene la misma forma.</translation>
    </message>
    <message>
        <source>A set-up starts from %1.</source>
        <extracomment>The worked example: a set-up begins; %1 the given quantity.</extracomment>
        <translation>Un planteamiento empieza por %1.</translation>
    </message>
    <message>
        <source>It ends in %1.</source>
        <extracomment>The worked example: %1 the goal of the set-up (&quot;grams of NaOH&quot;).</extracomment>
        <translation>Termina en %1.</translation>
    </message>
    <message>
        <source>On the calculator the set-up gives %1.</source>
        <extracomment>The worked example: %1 the answer of a set-up (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>En la calculadora, el planteamiento da %1.</translation>
    </message>
    <message>
        <source>Both make the same amount of product: they are in the exact ratio, and either may be taken as limiting. Nothing will be left over.</source>
        <extracomment>The two givens are in the exact ratio of the equation.</extracomment>
        <translation>Los dos dan la misma cantidad de producto: están en la proporción exacta y cualquiera puede tomarse como limitante. No sobrará nada.</translation>
    </message>
    <message>
        <source>%1 makes less product: it runs out first and is the limiting reactant.</source>
        <extracomment>The worked example: %1 the formula of the limiting reactant.</extracomment>
        <translation>%1 da menos producto: se agota primero y es el reactivo limitante.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant makes: %1.</source>
        <extracomment>The worked example: %1 the theoretical yield (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>El rendimiento teórico es lo que da el reactivo limitante: %1.</translation>
    </message>
    <message>
        <source>%1 less %2 used leaves %3.</source>
        <extracomment>The worked example: %1 the amount given, %2 the amount used, %3 what is left (each &quot;10.0 grams of H2O(l)&quot;).</extracomment>
        <translation>Se dieron %1 y se usaron %2: quedan %3.</translation>
    </message>
    <message>
        <source>%1 over %2, times 100, is a percent yield of %3 %.</source>
        <extracomment>The worked example: %1 the actual yield, %2 the theoretical yield, %3 the percent yield (a number).</extracomment>
        <translation>Rendimiento: %1 / %2 × 100 = %3 %.</translation>
    </message>
    <message>
        <source>%1 react with %2.</source>
        <extracomment>The givens of a problem: %1 and %2 the two quantities (&quot;10.0 grams of Na(s)&quot;).</extracomment>
        <translation>%1 reaccionan con %2.</translation>
    </message>
    <message>
        <source>How much %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem in Manual mode, where the student&apos;s goal cells give the unit: %1 the product&apos;s formula.</extracomment>
        <translation>¿Cuánto %1 se puede formar y cuánto sobra del reactivo en exceso?</translation>
    </message>
    <message>
        <source>%1 were collected: what is the percent yield?</source>
        <extracomment>The actual yield of a problem: %1 the quantity of the product (&quot;4.10 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Se obtuvieron %1: ¿cuál es el rendimiento porcentual?</translation>
    </message>
    <message>
        <source>Start the next set-up from the given quantity of the limiting reactant.</source>
        <extracomment>Manual mode, the third set-up.</extracomment>
        <translation>Empieza el siguiente planteamiento por la cantidad dada del reactivo limitante.</translation>
    </message>
    <message>
        <source>Choose a given quantity to start a set-up from.</source>
        <extracomment>Manual mode: the student clicks one of the two given quantities.</extracomment>
        <translation>Elige una cantidad dada para empezar un planteamiento.</translation>
    </message>
    <message>
        <source>Choose the goal: the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant (&quot;grams of H2O&quot;).</extracomment>
        <translation>Elige el objetivo: los %1 usados.</translation>
    </message>
    <message>
        <source>Choose the same goal as the first set-up: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Elige el mismo objetivo que en el primer planteamiento: %1.</translation>
    </message>
    <message>
        <source>Choose the goal: the moles or grams of %1.</source>
        <extracomment>Manual mode: the goal of the first set-up; %1 the product&apos;s formula.</extracomment>
        <translation>Elige el objetivo: los moles o los gramos de %1.</translation>
    </message>
    <message>
        <source>Pick the conversion factors.</source>
        <extracomment>While the cards of a set-up are picked.</extracomment>
        <translation>Elige los factores de conversión.</translation>
    </message>
    <message>
        <source>Use the calculator and type the answer to 3 significant figures.</source>
        <extracomment>After the last card of a set-up.</extracomment>
        <translation>Usa la calculadora y escribe la respuesta con 3 cifras significativas.</translation>
    </message>
    <message>
        <source>Which reactant runs out first? Choose the limiting reactant.</source>
        <extracomment>Both set-ups are worked.</extracomment>
        <translation>¿Qué reactivo se agota primero? Elige el reactivo limitante.</translation>
    </message>
    <message>
        <source>Type the percent yield to 3 significant figures.</source>
        <extracomment>The last step of a problem with an actual yield.</extracomment>
        <translation>Escribe el rendimiento porcentual con 3 cifras significativas.</translation>
    </message>
    <message>
        <source>Solved! Press Next problem for the next one.</source>
        <extracomment>A problem is solved.</extracomment>
        <translation>¡Resuelto! Pulsa «Siguiente problema» para el siguiente.</translation>
    </message>
    <message>
        <source>Your goal is %1.</source>
        <extracomment>The goal of a set-up: %1 the unit and formula (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Tu objetivo: %1.</translation>
    </message>
    <message>
        <source>The amount used is worked from the limiting reactant: start from its given quantity.</source>
        <extracomment>Manual mode, the third set-up started from the excess reactant.</extracomment>
        <translation>La cantidad usada se calcula a partir del reactivo limitante: empieza por su cantidad dada.</translation>
    </message>
    <message>
        <source>This quantity is worked already: start from the other one.</source>
        <extracomment>Manual mode: a given whose set-up is worked already.</extracomment>
        <translation>Esta cantidad ya está calculada: empieza por la otra.</translation>
    </message>
    <message>
        <source>What is left is subtracted from what was given: the goal is the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant as given (&quot;grams of H2O&quot;).</extracomment>
        <translation>Lo que sobra se resta de lo dado: el objetivo son los %1 usados.</translation>
    </message>
    <message>
        <source>Both set-ups must end in the same quantity to be compared: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Los dos planteamientos deben terminar en la misma magnitud para compararlos: %1.</translation>
    </message>
    <message>
        <source>The goal is an amount of %1, the product asked for.</source>
        <extracomment>Manual mode: a goal that is not the product asked (%1), or liters of what is no gas.</extracomment>
        <translation>El objetivo es una cantidad de %1, el producto que se pide.</translation>
    </message>
    <message>
        <source>Type the number with a decimal point, not a comma.</source>
        <extracomment>A typed answer with a decimal comma.</extracomment>
        <translation>Escribe el número con punto decimal, no con coma.</translation>
    </message>
    <message>
        <source>Type the number alone, without a unit.</source>
        <extracomment>A typed answer with a unit or other text after its number.</extracomment>
        <translation>Escribe solo el número, sin unidad.</translation>
    </message>
    <message>
        <source>You must enter a number.</source>
        <extracomment>A typed answer that is no number.</extracomment>
        <translation>Debes escribir un número.</translation>
    </message>
    <message>
        <source>That much product would need more of the limiting reactant than there is: the yield is what the limiting reactant makes.</source>
        <extracomment>The theoretical yield typed is what the excess reactant could make.</extracomment>
        <translation>Tanto producto necesitaría más reactivo limitante del que hay: el rendimiento es lo que da el reactivo limitante.</translation>
    </message>
    <message>
        <source>The theoretical yield is one of the two amounts of product your set-ups gave.</source>
        <extracomment>Another wrong theoretical yield.</extracomment>
        <translation>El rendimiento teórico es una de las dos cantidades de producto que dieron tus planteamientos.</translation>
    </message>
    <message>
        <source>That is the amount the reaction uses. What is left is what was given less what was used.</source>
        <extracomment>What is left over was asked, and the amount used was typed.</extracomment>
        <translation>Esa es la cantidad que usa la reacción. Lo que sobra es lo dado menos lo usado.</translation>
    </message>
    <message>
        <source>Subtract the amount used from the amount given, and round to 3 significant figures.</source>
        <extracomment>Another wrong figure for what is left over.</extracomment>
        <translation>Resta la cantidad usada de la cantidad dada y redondea a 3 cifras significativas.</translation>
    </message>
    <message>
        <source>A yield cannot pass 100 %: divide the actual yield by the theoretical yield.</source>
        <extracomment>A percent yield over 100.</extracomment>
        <translation>Un rendimiento no puede pasar del 100 %: divide el rendimiento real entre el teórico.</translation>
    </message>
    <message>
        <source>Divide the actual yield by the theoretical yield and multiply by 100.</source>
        <extracomment>Another wrong percent yield.</extracomment>
        <translation>Divide el rendimiento real entre el teórico y multiplica por 100.</translation>
    </message>
    <message>
        <source>The smaller mass is not what runs out first: compare what each reactant can make, not what it weighs.</source>
        <extracomment>The reactant of the smaller mass was taken as limiting.</extracomment>
        <translation>La masa menor no es la que se agota primero: compara lo que puede dar cada reactivo, no lo que pesa.</translation>
    </message>
    <message>
        <source>Fewer moles is not enough: the coefficients say how many moles of each the reaction takes.</source>
        <extracomment>The reactant of fewer moles was taken as limiting, without the coefficients.</extracomment>
        <translation>Tener menos moles no basta: los coeficientes dicen cuántos moles de cada uno usa la reacción.</translation>
    </message>
    <message>
        <source>This reactant makes the larger amount of product: the limiting one makes less.</source>
        <extracomment>The reactant that makes more product was taken as limiting.</extracomment>
        <translation>Este reactivo da la mayor cantidad de producto: el limitante da menos.</translation>
    </message>
    <message>
        <source>The amount used of the other reactant follows from the limiting reactant.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>La cantidad usada del otro reactivo se deduce del reactivo limitante.</translation>
    </message>
    <message>
        <source>Each given quantity gets a set-up of its own, to the same amount of product.</source>
        <translation>Cada cantidad dada tiene su propio planteamiento, hasta la misma magnitud de producto.</translation>
    </message>
    <message>
        <source>A set-up ends in the quantity the step asks for: choose its cell in the chart.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>Un planteamiento termina en la magnitud que pide el paso: elige su celda en la tabla.</translation>
    </message>
    <message>
        <source>Multiply by every number above a line and divide by every number below it, then round to 3 significant figures.</source>
        <extracomment>Hint on a set-up&apos;s answer.</extracomment>
        <translation>Multiplica por cada número de encima de una línea y divide entre cada número de debajo; luego redondea a 3 cifras significativas.</translation>
    </message>
    <message>
        <source>The reactant that makes less product runs out first: compare the answers of your two set-ups.</source>
        <extracomment>Hint on the choice of the limiting reactant.</extracomment>
        <translation>El reactivo que da menos producto se agota primero: compara las respuestas de tus dos planteamientos.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant can make.</source>
        <extracomment>Hint on the theoretical yield.</extracomment>
        <translation>El rendimiento teórico es lo que puede dar el reactivo limitante.</translation>
    </message>
    <message>
        <source>What is left is the amount given less the amount used.</source>
        <extracomment>Hint on what is left over.</extracomment>
        <translation>Lo que sobra es la cantidad dada menos la usada.</translation>
    </message>
    <message>
        <source>Percent yield is the actual yield divided by the theoretical yield, times 100.</source>
        <extracomment>Hint on the percent yield.</extracomment>
        <translation>El rendimiento porcentual es el rendimiento real entre el teórico, por 100.</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <extracomment>The accessible name of the limiting-reactant pane.</extracomment>
        <translation>Reactivo limitante</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F5.</source>
        <extracomment>Every reaction of the set has had its problems.</extracomment>
        <translation>Has completado todas las reacciones. Si quieres hacerlas otra vez, pulsa F5.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Given</source>
        <extracomment>The columns of the table of moles: the quantity given, then before, change and after the reaction.</extracomment>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Before (mol)</source>
        <extracomment>The table of moles on the Work page: its columns.</extracomment>
        <translation>Antes (mol)</translation>
    </message>
    <message>
        <source>Change (mol)</source>
        <translation>Cambio (mol)</translation>
    </message>
    <message>
        <source>After (mol)</source>
        <translation>Después (mol)</translation>
    </message>
    <message>
        <source>Moles before, change and after</source>
        <extracomment>The accessible name of the table of moles.</extracomment>
        <translation>Moles antes, cambio y después</translation>
    </message>
    <message>
        <source>None of the reactions chosen has two reactants. Choose others on the Reactions menu.</source>
        <extracomment>The reactions chosen on the Reactions menu have none with two reactants.</extracomment>
        <translation>Ninguna de las reacciones elegidas tiene dos reactivos. Elige otras en el menú Reacciones.</translation>
    </message>
    <message>
        <source>yields</source>
        <extracomment>The arrow of a reaction, as a screen reader says it.</extracomment>
        <translation>produce</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Planteamiento:</translation>
    </message>
    <message>
        <source>From %1%2</source>
        <extracomment>A set-up worked: %1 where it started (&quot;10.0 grams Na&quot;), %2 its result (&quot; = 17.4 grams NaOH&quot;).</extracomment>
        <translation>Desde %1%2</translation>
    </message>
    <message>
        <source>Next &amp;step</source>
        <extracomment>The button that takes the worked example a step on.</extracomment>
        <translation>Siguiente pas&amp;o</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2; percent yield %3 %</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant, %3 the percent yield (a number).</extracomment>
        <translation>rendimiento teórico %1; sobrante %2; rendimiento porcentual %3 %</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant.</extracomment>
        <translation>rendimiento teórico %1; sobrante %2</translation>
    </message>
    <message>
        <source>How many %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem: %1 the unit and formula of the yield asked (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>¿Cuántos %1 se pueden formar, y cuánto sobra del reactivo en exceso?</translation>
    </message>
    <message>
        <source>Type the theoretical yield: how many %1 can form?</source>
        <extracomment>%1 the unit and the product&apos;s formula (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Escribe el rendimiento teórico: ¿cuántos %1 se pueden formar?</translation>
    </message>
    <message>
        <source>Subtract on the calculator: how many %1 are left over?</source>
        <extracomment>%1 the unit and the formula of the excess reactant (&quot;grams of H2O(l)&quot;).</extracomment>
        <translation>Resta con la calculadora: ¿cuántos %1 sobran?</translation>
    </message>
    <message>
        <source>It is the card %1.</source>
        <extracomment>Hint on a set-up, the second: %1 the card that does what the first hint said (&quot;2 mole NaOH / 2 mole H2O&quot;).</extracomment>
        <translation>Es la tarjeta %1.</translation>
    </message>
    <message>
        <source>Next &amp;problem</source>
        <extracomment>The button that poses the next problem once one is solved.</extracomment>
        <translation>Siguiente p&amp;roblema</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Stoichiometry</source>
        <translation>&amp;Estequiometría</translation>
    </message>
    <message>
        <source>&amp;Balancing reactions ... F2</source>
        <translation>&amp;Ajustar ecuaciones ... F2</translation>
    </message>
    <message>
        <source>Stoichiometry &amp;Problems ... F3</source>
        <translation>&amp;Problemas de estequiometría ... F3</translation>
    </message>
    <message>
        <source>E&amp;xit ... Alt-X</source>
        <translation>&amp;Salir ... Alt+X</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>Ma&amp;nual</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Using help</source>
        <translation>Cómo usar la ayuda</translation>
    </message>
    <message>
        <source>&amp;Next Reaction</source>
        <translation>&amp;Siguiente reacción</translation>
    </message>
    <message>
        <source>&amp;Quit Reactions</source>
        <translation>&amp;Terminar reacciones</translation>
    </message>
    <message>
        <source>&amp;Random Value</source>
        <translation>Valor &amp;aleatorio</translation>
    </message>
    <message>
        <source>&amp;Reactions</source>
        <translation>&amp;Reacciones</translation>
    </message>
    <message>
        <source>&amp;Built-in</source>
        <translation>&amp;Incluidas</translation>
    </message>
    <message>
        <source>Level &amp;1</source>
        <translation>Nivel &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Nivel &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Nivel &amp;3</translation>
    </message>
    <message>
        <source>&amp;From file...</source>
        <translation>Desde &amp;archivo...</translation>
    </message>
    <message>
        <source>&amp;Work...</source>
        <translation>Tra&amp;bajo...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>L&amp;imiting Reactant Problems ... F5</source>
        <translation>Problemas de reactivo &amp;limitante ... F5</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>&amp;Muéstrame</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F2.</source>
        <translation>Has completado todas las reacciones. Si quieres hacerlas otra vez, pulsa F2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>You are incorrect!!!</source>
        <translation>¡¡¡No es correcto!!!</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Lo siento</translation>
    </message>
    <message>
        <source>The value must be between 0.01 and 9999 !!</source>
        <translation>¡¡El valor debe estar entre 0.01 y 9999!!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>This substance is not a gas!!!!</source>
        <translation>¡¡¡¡Esta sustancia no es un gas!!!!</translation>
    </message>
    <message>
        <source>A value must exist to start with!!</source>
        <translation>¡¡Para empezar tiene que haber un valor!!</translation>
    </message>
    <message>
        <source>A goal value must be blank!!</source>
        <translation>¡¡El valor objetivo tiene que estar vacío!!</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK</source>
        <translation>¡¡¡¡¡Correcto!!!!!  Copia el planteamiento en tu cuaderno.  Desaparecerá cuando hagas clic en Aceptar.</translation>
    </message>
    <message>
        <source>You must enter a number !!</source>
        <translation>¡¡Tienes que escribir un número!!</translation>
    </message>
    <message>
        <source>Use a decimal point, as in 2.5</source>
        <translation>Escribe los decimales con punto: 2.5 en lugar de 2,5.</translation>
    </message>
    <message>
        <source>This is the incorrect conversion factor. The units will not work out!!</source>
        <translation>Este no es el factor de conversión correcto. ¡¡Las unidades no se simplifican!!</translation>
    </message>
    <message>
        <source>Sorry Charlie</source>
        <translation>Mala suerte</translation>
    </message>
    <message>
        <source>You are incorrect!!!!!  Try again</source>
        <translation>¡¡¡¡¡No es correcto!!!!!  Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit Reactions to quit.</source>
        <translation>Has completado la tabla de esta reacción. Cópiala y elige «Siguiente reacción» o, para terminar, «Terminar reacciones».</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F3.</source>
        <translation>Has completado todas las reacciones. Si quieres hacerlas otra vez, pulsa F3.</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK</source>
        <translation>¡¡¡¡¡Correcto!!!!!  Copia el planteamiento en tu cuaderno. Desaparecerá cuando hagas clic en Aceptar.</translation>
    </message>
    <message>
        <source>Type the number only, without its unit, as in 4.05</source>
        <translation>Escribe solo el número, sin su unidad, como en 4.05</translation>
    </message>
</context>
<context>
    <name>PaneParts</name>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Word problem</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>grams of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many grams of N2(g) react with 10.0 grams of Na ?&quot;. %1 is the formula.</extracomment>
        <translation>gramos de %1</translation>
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
        <translation>litros de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has grams of Na on top already&quot;, &quot;This card has grams of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>gramos de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has moles of H2 on top already&quot;, &quot;This card has moles of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has liters of H2 on top already&quot;, &quot;This card has liters of H2 below the line&quot;. %1 is the formula.</extracomment>
        <translation>litros de %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has grams below the line&quot;.</extracomment>
        <translation>gramos</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has moles below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>moles</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has liters below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>litros</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives grams of Na&quot;, &quot;The set-up gives grams of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>gramos de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives moles of Na&quot;, &quot;The set-up gives moles of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives liters of H2&quot;, &quot;The set-up gives liters of H2: ...&quot;. %1 is the formula.</extracomment>
        <translation>litros de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives liters of H2, and the goal is grams of H2.&quot; %1 is the formula.</extracomment>
        <translation>gramos de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of H2, and the goal is moles of H2.&quot; %1 is the formula.</extracomment>
        <translation>moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of NH3, and the goal is liters of NH3.&quot; %1 is the formula.</extracomment>
        <translation>litros de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from grams of Na: the molar mass of Na turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>los gramos de %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from moles of H2: the coefficients ... turn them into moles of NH3.&quot; %1 is the formula.</extracomment>
        <translation>los moles de %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from liters of H2: 22.4 liters per mole of a gas turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>los litros de %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into grams of H2&quot;. %1 is the formula.</extracomment>
        <translation>gramos de %1</translation>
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
        <translation>litros de %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of H2 turns them into grams.&quot;</extracomment>
        <translation>gramos</translation>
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
        <translation>litros</translation>
    </message>
    <message numerus="yes">
        <source>%1 grams of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 gram of Na&quot;, &quot;10.0 grams of Na&quot;. At the end of a question (&quot;... react with 10.0 grams of Na ?&quot;) and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 gramo de %2</numerusform>
            <numerusform>%1 gramos de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moles of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 mole of H2&quot;, &quot;2.50 moles of H2&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 mol de %2</numerusform>
            <numerusform>%1 moles de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 liters of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 liter of NH3(g)&quot;, &quot;22.4 liters of NH3(g)&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 litro de %2</numerusform>
            <numerusform>%1 litros de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;grams of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>gramos de %1</translation>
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
        <translation>litros de %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How many %1 react with %2 ?</source>
        <extracomment>The goal and the start are both reactants. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of H2&quot;.</extracomment>
        <translation>¿Cuántos %1 reaccionan con %2?</translation>
    </message>
    <message>
        <source>How many %1 are needed to produce %2 ?</source>
        <extracomment>The goal is a reactant, the start a product. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of NH3&quot;.</extracomment>
        <translation>¿Cuántos %1 se necesitan para producir %2?</translation>
    </message>
    <message>
        <source>How many %1 can be made from %2 ?</source>
        <extracomment>The goal is a product, the start a reactant. %1: &quot;liters of NH3(g)&quot;; %2: &quot;1 gram of N2&quot;.</extracomment>
        <translation>¿Cuántos %1 se pueden obtener a partir de %2?</translation>
    </message>
    <message>
        <source>How many %1 are produced along with %2 ?</source>
        <extracomment>The goal and the start are both products. %1: &quot;moles of NaOH(aq)&quot;; %2: &quot;2.50 moles of H2&quot;.</extracomment>
        <translation>¿Cuántos %1 se producen junto con %2?</translation>
    </message>
</context>
<context>
    <name>ReactionFile</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>larger than %1 MB: no list of reactions</source>
        <translation>mayor de %1 MB: no es una lista de reacciones</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe, a device or a socket)</source>
        <translation>no es un archivo normal (es una tubería con nombre, un dispositivo o un socket)</translation>
    </message>
    <message>
        <source>%1 boils at %2 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no volume of it is asked</source>
        <translation>%1 hierve a %2 °C, así que no es un gas a 0 °C y 1 atm: conserva su (g), pero no se pregunta su volumen</translation>
    </message>
    <message>
        <source>not UTF-8 text, the first line that is not: save the file as UTF-8 (Unicode) text</source>
        <translation>no es texto UTF-8, la primera línea que no lo es: guarda el archivo como texto UTF-8 (Unicode)</translation>
    </message>
    <message>
        <source>no substance is marked (g), so no volumes will be asked: write the states to have them, as in H2(g)</source>
        <translation>ninguna sustancia está marcada con (g), así que no se preguntarán volúmenes: escribe los estados para tenerlos, como en H2(g)</translation>
    </message>
</context>
<context>
    <name>ReactionLine</name>
    <message>
        <source>a substance is missing beside a + or the arrow</source>
        <translation>falta una sustancia junto a un + o a la flecha</translation>
    </message>
    <message>
        <source>a coefficient of %1: coefficients start from 1</source>
        <translation>un coeficiente %1: los coeficientes empiezan en 1</translation>
    </message>
    <message>
        <source>a coefficient over %1</source>
        <translation>un coeficiente mayor que %1</translation>
    </message>
    <message>
        <source>more than one arrow</source>
        <translation>más de una flecha</translation>
    </message>
    <message>
        <source>no arrow (%1 or %2) between the sides</source>
        <translation>no hay flecha (%1 o %2) entre los lados</translation>
    </message>
    <message>
        <source>more than %1 substances</source>
        <translation>más de %1 sustancias</translation>
    </message>
    <message>
        <source>%1 is on both sides of the arrow: a substance that only changes its state, or takes no part, is no reaction to balance</source>
        <translation>%1 está a ambos lados de la flecha: una sustancia que solo cambia de estado, o no participa, no es una reacción que ajustar</translation>
    </message>
    <message>
        <source>%1 is written twice on one side: write it once, with its coefficient</source>
        <translation>%1 está escrito dos veces en un lado: escríbelo una vez, con su coeficiente</translation>
    </message>
    <message>
        <source>%1 is a number alone: a number is no formula</source>
        <translation>%1 es solo un número: un número no es una fórmula</translation>
    </message>
    <message>
        <source>%1: did you mean %2, with the letter O?</source>
        <translation>%1: ¿querías decir %2, con la letra O?</translation>
    </message>
    <message>
        <source>%1 is no arrow the tutor reads: write %2 or %3 between the sides</source>
        <translation>%1 no es una flecha que el programa entienda: escribe %2 o %3 entre los lados</translation>
    </message>
    <message>
        <source>charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-</source>
        <translation>no se admiten cargas: escribe el compuesto neutro, como NaCl para Na+ y Cl-</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <source>Reactions from a file</source>
        <translation>Reacciones desde un archivo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The reactions cannot be read from %1
The reactions stay as they were.</source>
        <translation>No se pueden leer las reacciones de %1
Las reacciones siguen como estaban.</translation>
    </message>
    <message>
        <source>%1 holds no reaction that can be used. The reactions stay as they were.</source>
        <translation>%1 no contiene ninguna reacción utilizable. Las reacciones siguen como estaban.</translation>
    </message>
    <message>
        <source>... and %1 more lines (all of them on standard error)</source>
        <translation>... y %1 líneas más (todas en la salida de errores estándar)</translation>
    </message>
    <message>
        <source>None of the chosen reactions fits this exercise, so it uses the built-in reactions.</source>
        <translation>Ninguna de las reacciones elegidas sirve para este ejercicio, así que usa las reacciones incluidas.</translation>
    </message>
    <message>
        <source>These lines of %1 cannot be used; its other lines are posed:</source>
        <translation>Estas líneas de %1 no se pueden usar; se plantean sus otras líneas:</translation>
    </message>
    <message>
        <source>Left out of this exercise as too wide for it (more than %2 substances, or for balancing a coefficient over %3): %1 of the chosen reactions.</source>
        <translation>Omitidas en este ejercicio por ser demasiado anchas (más de %2 sustancias o, al ajustar, un coeficiente mayor que %3): %1 de las reacciones elegidas.</translation>
    </message>
    <message>
        <source>The Reactions menu is set back to Built-in: choose the file again with From file... once it can be read.</source>
        <translation>El menú Reacciones vuelve a Incluidas: elige el archivo de nuevo con Desde archivo... cuando se pueda leer.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>The reactions of %1 are posed, with these notices:</source>
        <translation>Se plantean las reacciones de %1, con estos avisos:</translation>
    </message>
    <message>
        <source>Notices on lines that are posed:</source>
        <translation>Avisos sobre líneas que se plantean:</translation>
    </message>
    <message>
        <source>... and %1 more notices (all of them on standard error)</source>
        <translation>... y %1 avisos más (todos en la salida de errores estándar)</translation>
    </message>
    <message>
        <source>... and %1 more reactions</source>
        <translation>... y %1 reacciones más</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Stoichiometry tutor</source>
        <translation>Tutor de estequiometría</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Press F2 to balance chemical equations.</source>
        <translation>Pulsa F2 para ajustar ecuaciones químicas.</translation>
    </message>
    <message>
        <source>Press F3 to do stoichiometry problems.</source>
        <translation>Pulsa F3 para resolver problemas de estequiometría.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Press F5 to do limiting reactant problems.</source>
        <translation>Pulsa F5 para resolver problemas de reactivo limitante.</translation>
    </message>
</context>
<context>
    <name>Work</name>
    <message>
        <source>Balancing</source>
        <translation>Ajuste de ecuaciones</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Mole ratio</source>
        <translation>Relación molar</translation>
    </message>
    <message>
        <source>Molar volume</source>
        <translation>Volumen molar</translation>
    </message>
    <message>
        <source>Significant figures</source>
        <translation>Cifras significativas</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>Exercises done</source>
        <translation>Ejercicios hechos</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Correctos al primer intento</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Work - Tavik</source>
        <translation>Trabajo - Tavik</translation>
    </message>
    <message>
        <source>Student&apos;s &amp;name:</source>
        <translation>&amp;Nombre del estudiante:</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nombre del estudiante</translation>
    </message>
    <message>
        <source>The work of this session</source>
        <translation>El trabajo de esta sesión</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print the work</source>
        <translation>Imprimir el trabajo</translation>
    </message>
    <message>
        <source>Stoichiometry, Manual</source>
        <translation>Estequiometría, manual</translation>
    </message>
    <message>
        <source>Stoichiometry, Auto (word problem)</source>
        <translation>Estequiometría, automático (problema)</translation>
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
        <translation>en curso</translation>
    </message>
    <message>
        <source>left unfinished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>correcto al primer intento</translation>
    </message>
    <message>
        <source>right after a correction</source>
        <translation>correcto tras una corrección</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Tarjeta:</translation>
    </message>
    <message>
        <source>Answer typed:</source>
        <translation>Respuesta escrita:</translation>
    </message>
    <message>
        <source>Coefficients checked:</source>
        <translation>Coeficientes comprobados:</translation>
    </message>
    <message>
        <source>Answer cancelled</source>
        <translation>Respuesta cancelada</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Explicación:</translation>
    </message>
    <message>
        <source>The student&apos;s work with Tavik</source>
        <translation>El trabajo con Tavik</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Estudiante: %1</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Todos los ejercicios</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Time taken: %1; %2</source>
        <translation>Tiempo empleado: %1; %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>No exercise yet.</source>
        <translation>Todavía ningún ejercicio.</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Planteamiento:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>The work could not be printed on %1.</source>
        <translation>No se pudo imprimir el trabajo en %1.</translation>
    </message>
    <message>
        <source>Nothing is lost: the work is still here. Choose another folder or free some space, and try again.</source>
        <translation>No se ha perdido nada: el trabajo sigue aquí. Elige otra carpeta o libera espacio, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The work could not be saved as %1: %2</source>
        <translation>No se pudo guardar el trabajo como %1: %2</translation>
    </message>
    <message>
        <source>a decimal comma</source>
        <translation>una coma decimal</translation>
    </message>
    <message>
        <source>a unit after the number</source>
        <translation>una unidad tras el número</translation>
    </message>
    <message>
        <source>Exercises left unfinished: %1</source>
        <translation>Ejercicios sin terminar: %1</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <translation>Reactivo limitante</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>right, but not to three significant figures</source>
        <translation>correcto, pero no con tres cifras significativas</translation>
    </message>
</context>
</TS>
